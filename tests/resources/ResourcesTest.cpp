// The built-in resources: the ball pictures (sizes, the transparency rule, the body colours, at both
// densities), the icons and the help topics.
#include "ResourceNames.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <array>
#include <cmath>

namespace orbalo {

namespace {

constexpr QRgb PureWhite = 0xFFFFFFFFu;

struct TBody {
  QRgb Small;
  QRgb Big;
};

// The colour in the middle of each ball, in picture-index order.
constexpr std::array<TBody, PictureCount> Bodies{{
    {0xFDFDFD, 0xFDFDFD},
    {0xFDFD00, 0xFDFD00},
    {0xFD7F01, 0xFD7F01},
    {0xFD0000, 0xFD0000},
    {0x8B3E31, 0x8B3E31},
    {0xD6FD01, 0xD6FD01},
    {0x00FD00, 0x00FD00},
    {0x228115, 0x228115},
    {0x00FDFD, 0x00FDFD},
    {0x3BC6E9, 0x3BC6E9},
    {0x7698C0, 0x7698C0},
    {0x0000FD, 0x0000E1},
    {0xFD00FD, 0xFD00FD},
    {0x863A83, 0x863A83},
    {0x808080, 0x808080},
    {0x202020, 0x000000},
}};

// The disc in logical pixels: columns 2..19 and rows 3..19 small, columns 2..30 and rows 3..31 big; the
// highlight is up and to the left of the middle; the shadow lies just below the disc and fades out two pixels
// further down.
struct TDisc {
  int Size;
  double CentreX, CentreY, Radius;
  double HighlightX, HighlightY;
  double ShadowY, FringeY;
};
constexpr TDisc SmallDisc{24, 11.0, 11.5, 9.0, 8.0, 9.0, 20.5, 22.5};
constexpr TDisc BigDisc{36, 16.5, 17.5, 14.5, 12.0, 13.5, 32.5, 34.5};

int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The pixel whose square holds the logical point (x, y).
QRgb At(const QImage& image, int scale, double x, double y) {
  return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

}  // namespace

class TResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void ballPicture_data();
  void ballPicture();
  void icon_data();
  void icon();
  void helpTopics_data();
  void helpTopics();
};

void TResourcesTest::ballPicture_data() {
  QTest::addColumn<bool>("big");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("scale");
  for (const bool big : {false, true}) {
    for (int index = 0; index < PictureCount; ++index) {
      for (const int scale : {1, 2}) {
        QTest::addRow("%s %02d x%d", big ? "big" : "small", index, scale) << big << index << scale;
      }
    }
  }
}

void TResourcesTest::ballPicture() {
  QFETCH(bool, big);
  QFETCH(int, index);
  QFETCH(int, scale);
  const TDisc& disc = big ? BigDisc : SmallDisc;
  const QImage stored(BallPictureName(big, index, scale == 2));
  QVERIFY2(!stored.isNull(), qPrintable(BallPictureName(big, index, scale == 2)));
  QCOMPARE(stored.size(), QSize(disc.Size * scale, disc.Size * scale));
  // Transparency is the pure white colour alone, never an alpha channel.
  QVERIFY(!stored.hasAlphaChannel());
  const QImage image = stored.convertToFormat(QImage::Format_RGB32);

  const int last = image.width() - 1;
  for (int i = 0; i <= last; ++i) {
    for (const QPoint p : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)}) {
      QCOMPARE(image.pixel(p), PureWhite);
    }
  }

  const QRgb body = big ? Bodies[static_cast<std::size_t>(index)].Big : Bodies[static_cast<std::size_t>(index)].Small;
  const QRgb middle = At(image, scale, disc.CentreX, disc.CentreY);
  QVERIFY2(Distance(middle, body) <= 4, qPrintable(QStringLiteral("middle %1").arg(middle, 8, 16)));

  // Inside the disc only the white ball's highlight may be pure white, and there it has to be.
  int pureWhiteInside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double lx = (x + 0.5) / scale - disc.CentreX;
      const double ly = (y + 0.5) / scale - disc.CentreY;
      if (std::hypot(lx, ly) < disc.Radius - 1.0 && image.pixel(x, y) == PureWhite) {
        ++pureWhiteInside;
        const double fromHighlight =
            std::hypot((x + 0.5) / scale - disc.HighlightX, (y + 0.5) / scale - disc.HighlightY);
        QVERIFY2(fromHighlight < 5.0, "a transparent pixel away from the highlight");
      }
    }
  }
  if (index == 0) {
    QVERIFY(pureWhiteInside >= 20 * scale * scale);
    QVERIFY(pureWhiteInside <= 64 * scale * scale);
  } else {
    QCOMPARE(pureWhiteInside, 0);
  }

  // The shadow under the ball is a neutral grey that fades toward white but stays opaque.
  const QRgb shadow = At(image, scale, disc.CentreX + 1.0, disc.ShadowY);
  const QRgb fringe = At(image, scale, disc.CentreX + 1.0, disc.FringeY);
  QVERIFY2(Distance(shadow, qRgb(qGray(shadow), qGray(shadow), qGray(shadow))) <= 1,
           qPrintable(QStringLiteral("shadow %1").arg(shadow, 8, 16)));
  QVERIFY2(qGray(shadow) < 0x90, qPrintable(QStringLiteral("shadow %1").arg(shadow, 8, 16)));
  QVERIFY(qGray(fringe) > qGray(shadow) + 0x40);
  QVERIFY(fringe != PureWhite);
}

void TResourcesTest::icon_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("size");
  const auto twin = [](const char* name) {
    return QString::fromLatin1(name).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
  };
  QTest::newRow("copy") << QString::fromLatin1(CopyIconName) << 24;
  QTest::newRow("copy x2") << twin(CopyIconName) << 48;
  QTest::newRow("help") << QString::fromLatin1(HelpIconName) << 24;
  QTest::newRow("help x2") << twin(HelpIconName) << 48;
  QTest::newRow("exit") << QString::fromLatin1(ExitIconName) << 24;
  QTest::newRow("exit x2") << twin(ExitIconName) << 48;
  QTest::newRow("program") << QString::fromLatin1(ProgramIconName) << 64;
}

// Icons sit on toolbars and title bars of any colour: transparent around the drawing, opaque inside it.
void TResourcesTest::icon() {
  QFETCH(QString, name);
  QFETCH(int, size);
  const QImage image = QImage(name).convertToFormat(QImage::Format_ARGB32);
  QVERIFY2(!image.isNull(), qPrintable(name));
  QCOMPARE(image.size(), QSize(size, size));
  const int last = size - 1;
  for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
    QCOMPARE(qAlpha(image.pixel(corner)), 0);
  }
  QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void TResourcesTest::helpTopics_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("page");
  QTest::newRow("English") << QString() << QStringLiteral("/help/orbalo.html");
  for (const char* language : {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"})
    QTest::newRow(language) << QString::fromLatin1(language) << QStringLiteral("/help/orbalo_%1.html").arg(language);
  QTest::newRow("a language without a page") << QStringLiteral("eo") << QStringLiteral("/help/orbalo.html");
}

// The help viewer opens a topic by scrolling to its anchor; in every language every topic and every link inside
// the page must land on an anchor the text browser knows.
void TResourcesTest::helpTopics() {
  QFETCH(QString, language);
  QFETCH(QString, page);
  QCOMPARE(HelpContextUrl(0, language).path(), page);
  QFile file(QLatin1Char(':') + page);
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
  const QString html = QString::fromUtf8(file.readAll());

  QTextDocument document;
  document.setHtml(html);
  QSet<QString> anchors;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      for (const QString& name : fragment.fragment().charFormat().anchorNames()) anchors.insert(name);
    }
  }

  for (const int context : {0, 1000, 2000, 3000, 4000}) {
    const QUrl topic = HelpContextUrl(context, language);
    QCOMPARE(topic.path(), page);
    QVERIFY2(anchors.contains(topic.fragment()), qPrintable(topic.toString()));
  }
  // The topics the contents lead to without a help context of their own.
  for (const char* topic : {"keyboard", "accessibility"}) QVERIFY2(anchors.contains(QLatin1String(topic)), topic);
  const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
  int links = 0;
  for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
    ++links;
    QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
  }
  QVERIFY(links >= 4);
}

}  // namespace orbalo

QTEST_MAIN(orbalo::TResourcesTest)
#include "ResourcesTest.moc"
