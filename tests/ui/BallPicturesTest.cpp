// The balls as drawn, against the rule stated from the picture files themselves: a pure white pixel is background,
// every other pixel is drawn as it is, and a picked ball is drawn whole, each of its pixels half-way to the
// window colour.
#include "BallPictures.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdlib>

using namespace orbalo;

namespace {

// Colours no ball picture is made of, so that a pixel drawn from the wrong source shows.
const QColor Canvas{200, 0, 200};
const QColor WindowColour{30, 90, 160};
constexpr int Tolerance = 2;

QImage PictureFile(bool big, int index) {
  const QString path = QStringLiteral(ORBALO_BALLS_DIR "/%1_%2.png")
                           .arg(big ? QStringLiteral("big") : QStringLiteral("small"))
                           .arg(index, 2, 10, QLatin1Char('0'));
  QImage picture(path);
  if (picture.isNull()) qFatal("cannot read %s", qPrintable(path));
  return picture.convertToFormat(QImage::Format_RGB32);
}

QRgb Expected(QRgb pixel, bool picked) {
  const bool white = qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
  if (!picked) return white ? Canvas.rgb() : pixel;
  if (white) return pixel;
  return qRgb((qRed(pixel) + WindowColour.red()) / 2, (qGreen(pixel) + WindowColour.green()) / 2,
              (qBlue(pixel) + WindowColour.blue()) / 2);
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= Tolerance && std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

}  // namespace

class TBallPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void drawnAsThePictureFileSays_data() {
    QTest::addColumn<bool>("big");
    QTest::addColumn<bool>("picked");
    QTest::newRow("small") << false << false;
    QTest::newRow("small, picked") << false << true;
    QTest::newRow("big") << true << false;
    QTest::newRow("big, picked") << true << true;
  }

  void drawnAsThePictureFileSays() {
    QFETCH(bool, big);
    QFETCH(bool, picked);
    const TBallPictures pictures(WindowColour);
    for (int index = 0; index < PictureCount; ++index) {
      const QImage file = PictureFile(big, index);
      QImage drawn(file.size(), QImage::Format_RGB32);
      drawn.fill(Canvas);
      {
        QPainter painter(&drawn);
        pictures.DrawBall(painter, 0, 0, index, big, picked);
      }
      int whitePixels = 0;
      for (int y = 0; y < file.height(); ++y) {
        for (int x = 0; x < file.width(); ++x) {
          const QRgb expected = Expected(file.pixel(x, y), picked);
          whitePixels += file.pixel(x, y) == qRgb(255, 255, 255);
          QVERIFY2(Near(drawn.pixel(x, y), expected),
                   qPrintable(QStringLiteral("picture %1 at (%2, %3): %4 drawn, %5 expected")
                                  .arg(index)
                                  .arg(x)
                                  .arg(y)
                                  .arg(QColor(drawn.pixel(x, y)).name(), QColor(expected).name())));
        }
      }
      // Every picture has a background around its ball, so the rule for white is tested on each.
      QVERIFY2(whitePixels > 0, qPrintable(QStringLiteral("picture %1 has no background").arg(index)));
    }
  }
};

QTEST_MAIN(TBallPicturesTest)
#include "BallPicturesTest.moc"
