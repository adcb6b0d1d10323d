// The owner-drawn grid and assistive technology: names worked out only while a screen reader listens, and from
// the moment it starts, every change told.
#include "AccessibleEvents.h"
#include "DrawGrid.h"

#include <QTest>

#include <optional>

using namespace orbalo;

class TGridAccessTest : public QObject {
  Q_OBJECT

 private slots:
  void changesAreToldFromWhenAScreenReaderListens();
};

void TGridAccessTest::changesAreToldFromWhenAScreenReaderListens() {
  TDrawGrid grid;
  grid.SetGrid(4, 1, 24, 24);
  QStringList names{"a", "b", "c", "d"};
  int asked = 0;
  grid.SetCellNames(TGridRole::List, [&names, &asked](int col, int) {
    ++asked;
    return names[col];
  });
  // Nobody listens: a change costs nothing.
  names[1] = QStringLiteral("B");
  grid.TellChanges();
  QCOMPARE(asked, 0);

  std::optional<TAccessibleEvents> events(std::in_place);
  // What the screen reader found when it started is what later changes are measured against.
  names[2] = QStringLiteral("C");
  grid.TellChanges();
  QCOMPARE(events->Told({QAccessible::NameChanged}), QStringList{"name: C"});
  QCOMPARE(events->Events.back().Child, 2);

  events.reset();
  asked = 0;
  names[3] = QStringLiteral("D");
  grid.TellChanges();
  QCOMPARE(asked, 0);
}

QTEST_MAIN(TGridAccessTest)
#include "GridAccessTest.moc"
