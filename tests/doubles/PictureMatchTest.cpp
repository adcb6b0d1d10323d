// The tolerant picture comparison: it forgives the rounding of another processor and nothing more.
#include "PictureMatch.h"
#include "ResourceNames.h"
#include "BallPictures.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <algorithm>

using namespace orbalo;

namespace {

// A board cell as the window paints it: white, then a ball.
QImage BallCell(int picture, bool pale, QColor windowColour = Qt::white) {
  // RGB32 has no alpha, so every pixel of the cell ends up opaque. The white fill is what shows
  // where the ball leaves pixels undrawn.
  QImage image(SmallBallSize, SmallBallSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // windowColour goes only to TBallPictures. The "8 levels off" row of rejectsRealFaults shows
  // that it changes the pale picture.
  TBallPictures(windowColour).DrawBall(painter, 0, 0, picture, false, pale);
  return image;
}

// The result is clamped to a valid channel, so 254 + 2 gives 255 and 1 - 2 gives 0.
int Shifted(int channel, int delta) { return std::clamp(channel + delta, 0, 255); }

// Adds delta to every channel of every pixel whose alpha is at most maxAlpha; an opaque pixel stays opaque, as
// rounding keeps it.
QImage ShiftChannels(const QImage& picture, int delta, int maxAlpha) {
  // The picture is converted to straight ARGB32, so the delta is added to unscaled channels.
  // PictureDifference premultiplies afterwards, which shrinks the shift on a faint pixel.
  QImage shifted = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < shifted.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shifted.scanLine(y));
    for (int x = 0; x < shifted.width(); ++x) {
      const QRgb p = line[x];
      // Pixels more opaque than maxAlpha are left exactly as they are.
      if (qAlpha(p) > maxAlpha) continue;
      line[x] = qRgba(Shifted(qRed(p), delta), Shifted(qGreen(p), delta), Shifted(qBlue(p), delta),
                      qAlpha(p) == 255 ? 255 : Shifted(qAlpha(p), delta));
    }
  }
  return shifted;
}

// LowAlpha limits the shift to nearly transparent pixels. AnyAlpha shifts every pixel.
constexpr int LowAlpha = 64;
constexpr int AnyAlpha = 255;

}  // namespace

class TPictureMatchTest : public QObject {
  Q_OBJECT

 private slots:
  // This checks that the icon loads and has at least one pixel with alpha from 1 to 63. Without
  // such a pixel, the icon rows of acceptsRounding would never test partial transparency.
  void initTestCase() {
    const QImage icon = QImage(QString::fromLatin1(HelpIconName)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!icon.isNull());
    bool lowAlphaSeen = false;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x) lowAlphaSeen |= qAlpha(icon.pixel(x, y)) > 0 && qAlpha(icon.pixel(x, y)) < LowAlpha;
    QVERIFY2(lowAlphaSeen, "the icon has no nearly transparent edge to try the comparison on");
  }

  void acceptsRounding_data() {
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("maxAlpha");
    const QImage icon(QString::fromLatin1(HelpIconName));
    const QImage ball = BallCell(5, false);
    const QImage pale = BallCell(5, true);
    // Deltas of ±1 and ±2 stay within the default PictureTolerance of 2. The ball cells are
    // opaque, so ShiftChannels keeps their alpha at 255.
    for (const int delta : {1, -1, 2, -2}) {
      QTest::addRow("icon, low-alpha pixels %+d", delta) << icon << delta << LowAlpha;
      QTest::addRow("ball cell, every pixel %+d", delta) << ball << delta << AnyAlpha;
      QTest::addRow("pale ball cell, every pixel %+d", delta) << pale << delta << AnyAlpha;
    }
    QTest::addRow("icon unchanged") << icon << 0 << AnyAlpha;
  }

  void acceptsRounding() {
    QFETCH(QImage, expected);
    QFETCH(int, delta);
    QFETCH(int, maxAlpha);
    // The shifted copy is compared with its source at the default tolerance. Any difference text
    // becomes the failure message.
    const QString difference = PictureDifference(ShiftChannels(expected, delta, maxAlpha), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void rejectsRealFaults_data() {
    QTest::addColumn<QImage>("actual");
    QTest::addColumn<QImage>("expected");
    QTest::newRow("wrong ball picture") << BallCell(4, false) << BallCell(5, false);
    QTest::newRow("wrong icon") << QImage(QString::fromLatin1(ExitIconName)) << QImage(QString::fromLatin1(HelpIconName));
    QTest::newRow("wrong colour: red and blue swapped") << BallCell(5, false).rgbSwapped() << BallCell(5, false);
    QTest::newRow("missing pale mix") << BallCell(5, false) << BallCell(5, true);
    QTest::newRow("pale mixed with a window colour 8 levels off")
        << BallCell(5, true, QColor(247, 247, 247)) << BallCell(5, true);
    // A shift of 3 is one past PictureTolerance, so a uniform shift of 3 must fail where 2 passed.
    QTest::newRow("every channel 3 off") << ShiftChannels(BallCell(5, false), 3, AnyAlpha) << BallCell(5, false);
    // The cropped copy differs in size from the full cell, so PictureDifference rejects it before
    // comparing any pixels.
    QTest::newRow("one size smaller") << BallCell(5, false).copy(0, 0, 23, 24) << BallCell(5, false);
  }

  void rejectsRealFaults() {
    QFETCH(QImage, actual);
    QFETCH(QImage, expected);
    // PicturesMatch is used at its default tolerance, the same one acceptsRounding relies on.
    QVERIFY(!PicturesMatch(actual, expected));
  }
};

QTEST_MAIN(TPictureMatchTest)
#include "PictureMatchTest.moc"
