// The ball symbols on the pictures: sixteen different shapes, one to a picture, centred on the ball, in a colour
// that stands out from it, at both sizes and both densities, on the pale pictures too, and gone again when off.
#include "BallPictures.h"
#include "BallSymbols.h"
#include "PictureMatch.h"
#include "ResourceNames.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace orbalo;

namespace {

// A pixel belongs to the symbol when the symbol changed it by more than this in some channel: about half a
// pixel's coverage, far above the rounding of painting.
constexpr int SymbolStep = 48;

struct TPictureSize {
  bool Big;
  bool Dense;
  int Scale() const { return Dense ? 2 : 1; }
  int Pixels() const { return (Big ? BigBallSize : SmallBallSize) * Scale(); }
  // The ball's disc in logical pixels, as the pictures are drawn.
  QPointF DiscCentre() const { return Big ? QPointF(16.5, 17.5) : QPointF(11.0, 11.5); }
  double DiscRadius() const { return Big ? 14.5 : 9.0; }
};

}  // namespace

Q_DECLARE_METATYPE(TPictureSize)

namespace {

// A picture as its file holds it, at its pixel size, with or without its symbol.
QImage Picture(TPictureSize size, int index, bool symbol) {
  QImage image(BallPictureName(size.Big, index, size.Dense));
  image = image.convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(size.Scale());
  if (symbol) DrawBallSymbol(image, index, size.Big);
  image.setDevicePixelRatio(1);
  return image;
}

// A cell as the board paints it: white, then the ball drawn by a picture list.
QImage Cell(const TBallPictures& pictures, int index, bool big, bool pale) {
  const int size = big ? BigBallSize : SmallBallSize;
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  pictures.DrawBall(painter, 0, 0, index, big, pale);
  return image;
}

int Step(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The pixels the symbol changed, as a set of indexes y * width + x.
QSet<int> SymbolPixels(const QImage& withSymbol, const QImage& plain, int step = SymbolStep) {
  QSet<int> pixels;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (Step(withSymbol.pixel(x, y), plain.pixel(x, y)) > step) pixels.insert(y * plain.width() + x);
  return pixels;
}

// How much two symbols differ: the pixels in only one of them, as a share of the pixels in either.
double Unlike(const QSet<int>& a, const QSet<int>& b) {
  const qsizetype both = QSet<int>(a).intersect(b).size();
  const qsizetype either = a.size() + b.size() - both;
  return either == 0 ? 0.0 : static_cast<double>(either - both) / static_cast<double>(either);
}

// WCAG's contrast ratio.
double Contrast(QRgb a, QRgb b) {
  const auto luminance = [](QRgb c) {
    const auto linear = [](int channel) {
      const double v = channel / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb MeanColour(const QImage& image, const QSet<int>& pixels) {
  double r = 0, g = 0, b = 0;
  for (const int i : pixels) {
    const QRgb p = image.pixel(i % image.width(), i / image.width());
    r += qRed(p);
    g += qGreen(p);
    b += qBlue(p);
  }
  const double n = static_cast<double>(pixels.size());
  return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

QRgb CommonestColour(const QImage& image, const QSet<int>& pixels) {
  std::map<QRgb, int> counts;
  for (const int i : pixels) ++counts[image.pixel(i % image.width(), i / image.width()) | 0xFF000000u];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

void AddSizes() {
  QTest::addColumn<TPictureSize>("size");
  QTest::newRow("small") << TPictureSize{false, false};
  QTest::newRow("big") << TPictureSize{true, false};
  QTest::newRow("small, double density") << TPictureSize{false, true};
  QTest::newRow("big, double density") << TPictureSize{true, true};
}

}  // namespace

class TBallSymbolsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureHasAShapeOfItsOwn_data() { AddSizes(); }
  void everyPictureHasAShapeOfItsOwn();
  void symbolSitsInTheMiddleOfTheBall_data() { AddSizes(); }
  void symbolSitsInTheMiddleOfTheBall();
  void symbolStandsOutFromItsBall_data() { AddSizes(); }
  void symbolStandsOutFromItsBall();
  void picturesDrawTheSymbolsOnlyWhileOn();
  void palePicturesCarryTheSymbols();
};

// Judged by the pixels each symbol covers, so that two shapes that only differ in colour would count as one.
void TBallSymbolsTest::everyPictureHasAShapeOfItsOwn() {
  QFETCH(TPictureSize, size);
  QSet<int> symbols;
  QList<QSet<int>> shapes;
  for (int index = 0; index < PictureCount; ++index) {
    symbols.insert(static_cast<int>(SymbolOfPicture(index)));
    shapes.append(SymbolPixels(Picture(size, index, true), Picture(size, index, false)));
    const double share = static_cast<double>(shapes.last().size()) / (size.Pixels() * size.Pixels());
    QVERIFY2(share > 0.04, qPrintable(QStringLiteral("picture %1 shows almost no symbol").arg(index)));
  }
  QCOMPARE(symbols.size(), PictureCount);
  for (int a = 0; a < PictureCount; ++a)
    for (int b = a + 1; b < PictureCount; ++b)
      QVERIFY2(Unlike(shapes[a], shapes[b]) > 0.2,
               qPrintable(QStringLiteral("pictures %1 and %2 carry nearly the same shape").arg(a).arg(b)));
}

void TBallSymbolsTest::symbolSitsInTheMiddleOfTheBall() {
  QFETCH(TPictureSize, size);
  const QPointF centre = size.DiscCentre() * size.Scale();
  const double radius = size.DiscRadius() * size.Scale();
  for (int index = 0; index < PictureCount; ++index) {
    const QImage plain = Picture(size, index, false);
    QRect box;
    for (const int i : SymbolPixels(Picture(size, index, true), plain)) {
      const QPoint pixel(i % plain.width(), i / plain.width());
      box |= QRect(pixel, QSize(1, 1));
      const QPointF offset = QPointF(pixel) + QPointF(0.5, 0.5) - centre;
      QVERIFY2(std::hypot(offset.x(), offset.y()) < radius * 0.8,
               qPrintable(QStringLiteral("picture %1: symbol pixel (%2, %3) near the rim")
                              .arg(index)
                              .arg(pixel.x())
                              .arg(pixel.y())));
    }
    const QPointF shift = QRectF(box).center() - centre;
    QVERIFY2(std::abs(shift.x()) <= radius * 0.2 && std::abs(shift.y()) <= radius * 0.2,
             qPrintable(QStringLiteral("picture %1: symbol off the middle by (%2, %3)")
                            .arg(index)
                            .arg(shift.x())
                            .arg(shift.y())));
  }
}

// Against the ball's own pixels under the symbol, with light and shade, and with the pure white pixels that are
// transparent on the board left as they were.
void TBallSymbolsTest::symbolStandsOutFromItsBall() {
  QFETCH(TPictureSize, size);
  for (int index = 0; index < PictureCount; ++index) {
    const QImage plain = Picture(size, index, false);
    const QImage marked = Picture(size, index, true);
    const QSet<int> symbol = SymbolPixels(marked, plain);
    const QRgb colour = CommonestColour(marked, symbol);
    const double contrast = Contrast(colour, MeanColour(plain, symbol));
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("picture %1: symbol contrast %2").arg(index).arg(contrast)));
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x)
        if ((marked.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu)
          QVERIFY2((plain.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu,
                   qPrintable(QStringLiteral("picture %1: symbol pixel (%2, %3) is pure white, so transparent")
                                  .arg(index)
                                  .arg(x)
                                  .arg(y)));
  }
}

void TBallSymbolsTest::picturesDrawTheSymbolsOnlyWhileOn() {
  const QColor window = QApplication::palette().color(QPalette::Base);
  const TBallPictures plain(window);
  TBallPictures pictures(window);
  QVERIFY(!pictures.Symbols());
  for (const bool big : {false, true}) {
    const TPictureSize size{big, false};
    for (int index = 0; index < PictureCount; ++index) {
      QVERIFY(PicturesMatch(Cell(pictures, index, big, false), Cell(plain, index, big, false)));
      pictures.SetSymbols(true);
      QImage expected(size.Pixels(), size.Pixels(), QImage::Format_RGB32);
      expected.fill(Qt::white);
      QPainter(&expected).drawImage(0, 0, Picture(size, index, true));
      const QString difference = PictureDifference(Cell(pictures, index, big, false), expected);
      QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("picture %1: %2").arg(index).arg(difference)));
      pictures.SetSymbols(false);
      QVERIFY(PicturesMatch(Cell(pictures, index, big, false), Cell(plain, index, big, false)));
    }
  }
}

// The pale look halves every difference, so the pale symbol is found with half the step.
void TBallSymbolsTest::palePicturesCarryTheSymbols() {
  const QColor window = QApplication::palette().color(QPalette::Base);
  const TBallPictures plain(window);
  TBallPictures pictures(window);
  pictures.SetSymbols(true);
  for (const bool big : {false, true}) {
    for (int index = 0; index < PictureCount; ++index) {
      const QSet<int> symbol = SymbolPixels(Cell(pictures, index, big, false), Cell(plain, index, big, false));
      const QSet<int> pale =
          SymbolPixels(Cell(pictures, index, big, true), Cell(plain, index, big, true), SymbolStep / 2);
      QVERIFY2(Unlike(symbol, pale) < 0.2, qPrintable(QStringLiteral("picture %1, big %2").arg(index).arg(big)));
    }
  }
}

QTEST_MAIN(TBallSymbolsTest)
#include "BallSymbolsTest.moc"
