// Where windows go on a screen's free area: a grown window pulled back onto it, a saved placement brought back onto
// the screens there are now, a help window set beside the window that asked, a dialog centred on its owner.
#include "WindowPlacement.h"

#include <QTest>

#include <cstdint>
#include <limits>

using namespace orbalo;

// Registers TScreenArea with Qt's meta-type system, which QTest needs before a data column can
// hold a QList<TScreenArea>.
Q_DECLARE_METATYPE(TScreenArea)

namespace {

// A default QRect is null, so leaving out available makes the whole screen free, with no panel
// taking room.
TScreenArea Screen(const QRect& geometry, const QRect& available = {}) {
  return {geometry, available.isNull() ? geometry : available};
}

// A screen of width x height device pixels at a scale factor, as the toolkit reports it: the size in logical
// pixels, the corner where it is in device pixels.
TScreenArea Scaled(int x, int y, int width, int height, double scale) {
  // 1280 x 1024 at scale 1.5 gives 853 x 683 logical pixels, and at scale 2 gives 640 x 512, while
  // the corner keeps its device position.
  return Screen(QRect(x, y, qRound(width / scale), qRound(height / scale)));
}

}  // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the rows for its
// namesake. Because the class lives in a .cpp, the .moc include at the end lets moc see it.
class TWindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void KeptWithinMovesUpAndLeftOnlyAsFarAsNeeded_data();
  void KeptWithinMovesUpAndLeftOnlyAsFarAsNeeded();
  void BesideTakesTheSideWithRoom_data();
  void BesideTakesTheSideWithRoom();
  void SavedFrameIsTheSavedRectangleWithinReason_data();
  void SavedFrameIsTheSavedRectangleWithinReason();
  void SavedPlacementComesBackWhollyOnAScreen_data();
  void SavedPlacementComesBackWhollyOnAScreen();
  void DialogIsCentredOnItsOwner_data();
  void DialogIsCentredOnItsOwner();
};

// A free area that does not start at (0, 0), as beside a panel or on a second monitor.
const QRect Area(100, 30, 1000, 700);

// Area spans x 100..1100 and y 30..730. A 400-wide frame at x 900 ends at 1300, so it moves left
// to 1100 - 400 = 700 and keeps its y. A frame taller or wider than the area keeps to the area's
// top or left edge instead.
void TWindowPlacementTest::KeptWithinMovesUpAndLeftOnlyAsFarAsNeeded_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QPoint>("place");
  QTest::newRow("inside stays") << QRect(300, 200, 400, 300) << QPoint(300, 200);
  QTest::newRow("touching the corner stays") << QRect(700, 430, 400, 300) << QPoint(700, 430);
  QTest::newRow("over the right edge") << QRect(900, 200, 400, 300) << QPoint(700, 200);
  QTest::newRow("over the bottom edge") << QRect(300, 600, 400, 300) << QPoint(300, 430);
  QTest::newRow("over both") << QRect(1000, 700, 400, 300) << QPoint(700, 430);
  QTest::newRow("taller than the area keeps to its top") << QRect(300, 200, 400, 900) << QPoint(300, 30);
  QTest::newRow("wider than the area keeps to its left") << QRect(300, 200, 1200, 300) << QPoint(100, 200);
  QTest::newRow("above and left of the area comes in") << QRect(0, 0, 400, 300) << QPoint(100, 30);
}

void TWindowPlacementTest::KeptWithinMovesUpAndLeftOnlyAsFarAsNeeded() {
  QFETCH(QRect, frame);
  QFETCH(QPoint, place);
  QCOMPARE(KeptWithin(frame, Area), place);
}

void TWindowPlacementTest::BesideTakesTheSideWithRoom_data() {
  QTest::addColumn<QRect>("asker");
  QTest::addColumn<QRect>("place");
  // The window asked for is 400 x 400 and may narrow to 250; the gap between the two is 8.
  QTest::newRow("room on the right") << QRect(200, 100, 300, 250) << QRect(508, 100, 400, 400);
  // The asker spans 650..950, so the right side offers only 1100 - 958 = 142, below the least
  // width 250. The left gives 650 - 8 - 400 = 242, which is still inside the area's left edge at
  // 100.
  QTest::newRow("room only on the left") << QRect(650, 100, 300, 250) << QRect(242, 100, 400, 400);
  // Both sides fit 400 here, since 658 + 400 = 1058 and 550 - 8 - 400 = 142, and the right side is
  // expected.
  QTest::newRow("right first when both have room") << QRect(550, 100, 100, 250) << QRect(658, 100, 400, 400);
  // The help would end at 600 + 400 = 1000, below the area's bottom at 730, so it is lifted to 730
  // - 400 = 330.
  QTest::newRow("a low asker's help is lifted into the area") << QRect(200, 600, 300, 100)
                                                              << QRect(508, 330, 400, 400);
  // Right of the asker lies 788..1100, which is 312 wide: at least 250 but under 400, so the
  // window narrows to it. The left offers only 300 - 8 - 100 = 192.
  QTest::newRow("narrowed to the room on the right") << QRect(300, 100, 480, 250) << QRect(788, 100, 312, 400);
  QTest::newRow("narrowed to the room on the left") << QRect(420, 100, 480, 250) << QRect(100, 100, 312, 400);
  // Neither side reaches 250 (192 on the right, 92 on the left). The window therefore keeps width
  // 250 against the right edge at 850, covering 50 of the asker, where the left side would cover
  // 150.
  QTest::newRow("too little room overlaps as little as it can") << QRect(200, 100, 700, 250)
                                                                << QRect(850, 100, 250, 400);
}

void TWindowPlacementTest::BesideTakesTheSideWithRoom() {
  QFETCH(QRect, asker);
  QFETCH(QRect, place);
  QCOMPARE(Beside(asker, QSize(400, 400), 250, Area), place);
}

void TWindowPlacementTest::SavedFrameIsTheSavedRectangleWithinReason_data() {
  QTest::addColumn<QList<std::int32_t>>("saved");  // left, top, right, bottom as the file holds them
  QTest::addColumn<QRect>("frame");
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
  // Right and bottom act as exclusive edges: 1126 - 526 = 600 and 1023 - 333 = 690.
  QTest::newRow("as saved") << QList<std::int32_t>{526, 333, 1126, 1023} << QRect(526, 333, 600, 690);
  // Right and bottom below left and top would give a negative size, so the window's own 595 x 667
  // is expected.
  QTest::newRow("smaller than the window: the window") << QList<std::int32_t>{30, 40, 0, 0} << QRect(30, 40, 595, 667);
  QTest::newRow("more than twice the window: twice") << QList<std::int32_t>{30, 40, 99999, 99999}
                                                     << QRect(30, 40, 1190, 1334);
  // The corner is expected to be held to ±2^22. The width, whose true difference overflows 32
  // bits, becomes twice the window's, and the negative height becomes the window's.
  QTest::newRow("beyond any screen: drawn in without overflow")
      << QList<std::int32_t>{least, most, most, least} << QRect(-(1 << 22), 1 << 22, 1190, 667);
}

void TWindowPlacementTest::SavedFrameIsTheSavedRectangleWithinReason() {
  QFETCH(QList<std::int32_t>, saved);
  QFETCH(QRect, frame);
  TWindowPlacement placement;
  placement.Left = saved[0];
  placement.Top = saved[1];
  placement.Right = saved[2];
  placement.Bottom = saved[3];
  QCOMPARE(SavedFrame(placement, QSize(595, 667)), frame);
}

void TWindowPlacementTest::SavedPlacementComesBackWhollyOnAScreen_data() {
  QTest::addColumn<QList<TScreenArea>>("screens");
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QPoint>("place");
  // The frame of the 16 x 16 board at Big Size, and of the 9 x 9 board at the small size.
  const QSize big(600, 690);
  const QSize small(230, 315);
  const QList<TScreenArea> large{Screen({0, 0, 1280, 1024})};
  const QList<TScreenArea> shrunk{Screen({0, 0, 1024, 768})};
  const QList<TScreenArea> twoLarge{Screen({0, 0, 1280, 1024}), Screen({1280, 0, 1280, 1024})};

  QTest::newRow("wholly on the screen: stays") << large << QRect({340, 167}, big) << QPoint(340, 167);
  // A 600 x 690 frame at (526, 333) overruns 1024 x 768, so it moves to 1024 - 600 = 424 and 768 -
  // 690 = 78.
  QTest::newRow("screen shrunk: up and left as little as needed") << shrunk << QRect({526, 333}, big)
                                                                   << QPoint(424, 78);
  // The free area ends at 740, so the top goes to 740 - 690 = 50.
  QTest::newRow("screen shrunk, a panel at its foot: above the panel")
      << QList<TScreenArea>{Screen({0, 0, 1024, 768}, {0, 0, 1024, 740})} << QRect({526, 333}, big)
      << QPoint(424, 50);
  QTest::newRow("beside a panel on the left: comes out from under it")
      << QList<TScreenArea>{Screen({0, 0, 1024, 768}, {48, 0, 976, 768})} << QRect({0, 0}, small) << QPoint(48, 0);
  QTest::newRow("above and left of the screen: comes in") << shrunk << QRect({-50, -30}, small) << QPoint(0, 0);
  // A frame touching no screen goes to the first one in the list, kept within it: 1024 - 230 = 794
  // and 768 - 315 = 453.
  QTest::newRow("on no screen: onto the primary one") << shrunk << QRect({3000, 3000}, small) << QPoint(794, 453);
  QTest::newRow("second screen there: stays") << twoLarge << QRect({1500, 100}, big) << QPoint(1500, 100);
  QTest::newRow("second screen gone: onto the primary one") << large << QRect({1500, 100}, big) << QPoint(680, 100);
  // Of the frame's span 1100..1700, 180 pixels lie on the first screen and 420 on the second. It
  // therefore goes to the second, in from its left edge at 1280.
  QTest::newRow("across two screens: onto the one it mostly lies on") << twoLarge << QRect({1100, 300}, big)
                                                                      << QPoint(1280, 300);
  // The screen is 853 x 683 logical pixels, so the frame moves to 853 - 230 = 623 and 683 - 315 =
  // 368.
  QTest::newRow("scale 1.5: saved on 1920 x 1200, now on 1280 x 1024")
      << QList<TScreenArea>{Scaled(0, 0, 1280, 1024, 1.5)} << QRect({900, 500}, small) << QPoint(623, 368);
  // The frame is 690 tall, more than the screen's 683, so its top goes to 0. Its x is centred at
  // (853 - 600) / 2 = 126 rather than the 253 that moving left as far as needed would give.
  QTest::newRow("scale 1.5: taller than the screen, centred but from its top")
      << QList<TScreenArea>{Scaled(0, 0, 1280, 1024, 1.5)} << QRect({526, 333}, big) << QPoint(126, 0);
  // The screens keep their device corners, so at scale 2 a gap opens between two screens side by side.
  const QList<TScreenArea> twoAtScale2{Scaled(0, 0, 1280, 1024, 2), Scaled(1280, 0, 1280, 1024, 2)};
  // The second screen spans x 1280..1920 and y 0..512, and 1300 + 230 = 1530 and 100 + 315 = 415
  // both fit within it.
  QTest::newRow("scale 2: on the second screen, stays") << twoAtScale2 << QRect({1300, 100}, small)
                                                        << QPoint(1300, 100);
  // The span x 700..930 lies in the gap 640..1280, so the frame goes to the first screen at 640 -
  // 230 = 410.
  QTest::newRow("scale 2: in the gap between the screens, onto the primary one")
      << twoAtScale2 << QRect({700, 100}, small) << QPoint(410, 100);
  QTest::newRow("scale 2: second screen gone") << QList<TScreenArea>{Scaled(0, 0, 1280, 1024, 2)}
                                               << QRect({1300, 100}, small) << QPoint(410, 100);
}

void TWindowPlacementTest::SavedPlacementComesBackWhollyOnAScreen() {
  QFETCH(QList<TScreenArea>, screens);
  QFETCH(QRect, frame);
  QFETCH(QPoint, place);
  QCOMPARE(OnScreen(frame, screens), place);
}

void TWindowPlacementTest::DialogIsCentredOnItsOwner_data() {
  QTest::addColumn<QRect>("owner");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QPoint>("place");
  // The owner's centre is (451, 410.5) and the dialog's half-size is (101, 60.5), which gives
  // (350, 350).
  QTest::newRow("smaller than the owner") << QRect(300, 200, 302, 421) << QSize(202, 121) << QPoint(350, 350);
  // 300 + (230 - 441) / 2 = 194.5 is expected as 195, and 200 + (315 - 299) / 2 = 208.
  QTest::newRow("wider than the owner") << QRect(300, 200, 230, 315) << QSize(441, 299) << QPoint(195, 208);
  // Centring would put x at 844.5, with the right edge past 1100, so x comes back to 1100 - 441 =
  // 659.
  QTest::newRow("owner at the right edge: kept within the area") << QRect(950, 200, 230, 315) << QSize(441, 299)
                                                                  << QPoint(659, 208);
}

void TWindowPlacementTest::DialogIsCentredOnItsOwner() {
  QFETCH(QRect, owner);
  QFETCH(QSize, size);
  QFETCH(QPoint, place);
  QCOMPARE(CentredOn(owner, size, Area), place);
}

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(TWindowPlacementTest)
#include "WindowPlacementTest.moc"
