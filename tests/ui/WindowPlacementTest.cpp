// Where windows go on a screen's free area: a grown window pulled back onto it, a help window set beside the
// window that asked.
#include "WindowPlacement.h"

#include <QTest>

using namespace orbalo;

class TWindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void KeptWithinMovesUpAndLeftOnlyAsFarAsNeeded_data();
  void KeptWithinMovesUpAndLeftOnlyAsFarAsNeeded();
  void BesideTakesTheSideWithRoom_data();
  void BesideTakesTheSideWithRoom();
};

// A free area that does not start at (0, 0), as beside a panel or on a second monitor.
const QRect Area(100, 30, 1000, 700);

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
  QTest::newRow("room only on the left") << QRect(650, 100, 300, 250) << QRect(242, 100, 400, 400);
  QTest::newRow("right first when both have room") << QRect(550, 100, 100, 250) << QRect(658, 100, 400, 400);
  QTest::newRow("a low asker's help is lifted into the area") << QRect(200, 600, 300, 100)
                                                              << QRect(508, 330, 400, 400);
  QTest::newRow("narrowed to the room on the right") << QRect(300, 100, 480, 250) << QRect(788, 100, 312, 400);
  QTest::newRow("narrowed to the room on the left") << QRect(420, 100, 480, 250) << QRect(100, 100, 312, 400);
  QTest::newRow("too little room overlaps as little as it can") << QRect(200, 100, 700, 250)
                                                                << QRect(850, 100, 250, 400);
}

void TWindowPlacementTest::BesideTakesTheSideWithRoom() {
  QFETCH(QRect, asker);
  QFETCH(QRect, place);
  QCOMPARE(Beside(asker, QSize(400, 400), 250, Area), place);
}

QTEST_MAIN(TWindowPlacementTest)
#include "WindowPlacementTest.moc"
