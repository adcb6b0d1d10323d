// What assistive technology reads of the main window and hears from it: the board as a table of named cells, the
// cursor as the focus, the changes of a move, the score, the preview and the status line.
#include "AccessibleEvents.h"
#include "Controls.h"
#include "MainWindowStart.h"
#include "uMain.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTest>

#include <utility>

using namespace orbalo;

namespace {

using TCell = std::pair<int, int>;  // (row, column)

TBoardView* Board(const QWidget& window) { return Child<TBoardView>(window, "dgGame"); }

QString CellName(const QWidget& window, TCell cell) {
  return AccessibleOf(Board(window))->tableInterface()->cellAt(cell.first, cell.second)->text(QAccessible::Name);
}

void Put(TGame& game, TCell cell, int colour) {
  game.State.Board[static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)] = colour;
}

// A game whose board holds only what the test puts on it, told to assistive technology as the program tells it.
void ClearBoard(TfmOrbaloMain& window) {
  Trigger(window, "NewGame1");
  window.Game().State.Board = TBoard{};
  window.Game().State.FreeCells = 81;
  window.RedrawBoard();
}

// A main window on screen and active, so that keys reach the board as a player's do. Accessibility comes on
// after the window is made, as it does for a screen reader started after the program.
struct TAccessFixture : TWindowFixture {
  explicit TAccessFixture(const QString& settingsText = {}) : TWindowFixture(settingsText) {
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) qFatal("the main window did not become active");
    // The board has the focus, and then its cursor's cell.
    const auto cellFocused = [this] {
      const QStringList focus = events.Told({QAccessible::Focus});
      return !focus.isEmpty() && focus.last().startsWith(QLatin1String("focus: Row 1, column 1"));
    };
    if (!QTest::qWaitFor(cellFocused)) qFatal("the cursor's cell did not get the focus");
  }

  void Press(Qt::Key key) const { QTest::keyClick(window->windowHandle(), key); }

  void Steer(TCell to) const {
    while (Board(*window)->Cursor().Row() < to.first) Press(Qt::Key_Down);
    while (Board(*window)->Cursor().Row() > to.first) Press(Qt::Key_Up);
    while (Board(*window)->Cursor().Col() < to.second) Press(Qt::Key_Right);
    while (Board(*window)->Cursor().Col() > to.second) Press(Qt::Key_Left);
  }

  TAccessibleEvents events;
};

}  // namespace

class TMainWindowAccessTest : public QObject {
  Q_OBJECT

 private slots:
  void boardIsATableOfItsCells();
  void cellsNameWhatTheyShow_data();
  void cellsNameWhatTheyShow();
  void cursorIsTheFocus();
  void aMoveThatCompletesARunIsTold();
  void changedLookRenamesTheBalls();
  void boardOfAnotherSizeIsANewTable();
  void scoreIsAValue();
  void previewTellsTheNextColours();
  void statusLineIsReadable();
};

void TMainWindowAccessTest::boardIsATableOfItsCells() {
  TAccessFixture fixture;
  QAccessibleInterface* board = AccessibleOf(Board(*fixture.window));
  QCOMPARE(board->role(), QAccessible::Table);
  QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
  QAccessibleTableInterface* table = board->tableInterface();
  QVERIFY(table != nullptr);
  QCOMPARE(table->rowCount(), 9);
  QCOMPARE(table->columnCount(), 9);
  QCOMPARE(board->childCount(), 81);
  for (const TCell& cell : {TCell{0, 0}, TCell{3, 7}, TCell{8, 8}}) {
    QAccessibleInterface* element = table->cellAt(cell.first, cell.second);
    QCOMPARE(element, board->child(cell.first * 9 + cell.second));
    QCOMPARE(board->indexOfChild(element), cell.first * 9 + cell.second);
    QCOMPARE(element->role(), QAccessible::Cell);
    QCOMPARE(element->parent(), board);
    QAccessibleTableCellInterface* place = element->tableCellInterface();
    QVERIFY(place != nullptr);
    QCOMPARE(std::pair(place->rowIndex(), place->columnIndex()), cell);
    QCOMPARE(place->table(), board);
    // Where the cell is drawn on the screen, and what lies under a point of it.
    const QRect drawn = Board(*fixture.window)->CellRect(cell.second, cell.first);
    QCOMPARE(element->rect(), QRect(Board(*fixture.window)->mapToGlobal(drawn.topLeft()), drawn.size()));
    QCOMPARE(board->childAt(element->rect().center().x(), element->rect().center().y()), element);
  }
  // Before the first game every cell is blank.
  QCOMPARE(CellName(*fixture.window, {4, 4}), QStringLiteral("Row 5, column 5: empty"));
}

void TMainWindowAccessTest::cellsNameWhatTheyShow_data() {
  QTest::addColumn<bool>("reorder");
  QTest::addColumn<bool>("symbols");
  QTest::addColumn<bool>("pick");
  QTest::addColumn<QStringList>("names");
  // Colour 1 at (3, 3), colour 4 at (1, 9), nothing at (5, 5).
  QTest::newRow("plain") << false << false << false
                         << QStringList{"Row 3, column 3: white ball", "Row 1, column 9: red ball",
                                        "Row 5, column 5: empty"};
  QTest::newRow("picked") << false << false << true
                          << QStringList{"Row 3, column 3: white ball, picked", "Row 1, column 9: red ball",
                                         "Row 5, column 5: empty"};
  QTest::newRow("symbols") << false << true << true
                           << QStringList{"Row 3, column 3: white ball, star, picked",
                                          "Row 1, column 9: red ball, plus", "Row 5, column 5: empty"};
  // The colour order decides the picture of a colour, and with it the name and the symbol.
  QTest::newRow("another colour order") << true << true << false
                                        << QStringList{"Row 3, column 3: steel blue ball, checker",
                                                       "Row 1, column 9: black ball, arrow",
                                                       "Row 5, column 5: empty"};
}

void TMainWindowAccessTest::cellsNameWhatTheyShow() {
  QFETCH(bool, reorder);
  QFETCH(bool, symbols);
  QFETCH(bool, pick);
  QFETCH(QStringList, names);
  TAccessFixture fixture;
  TfmOrbaloMain& window = *fixture.window;
  if (reorder) window.Settings().ColorOrder = {10, 1, 2, 15, 4, 5, 6, 7, 8, 9, 0, 11, 12, 13, 14, 3};
  if (symbols) Trigger(window, "Ballsymbols1");
  ClearBoard(window);
  Put(window.Game(), {2, 2}, 1);
  Put(window.Game(), {0, 8}, 4);
  window.RedrawBoard();
  if (pick) window.Game().HandleCellClick(2, 2);
  QCOMPARE((QStringList{CellName(window, {2, 2}), CellName(window, {0, 8}), CellName(window, {4, 4})}), names);
}

void TMainWindowAccessTest::cursorIsTheFocus() {
  TAccessFixture fixture;
  TfmOrbaloMain& window = *fixture.window;
  ClearBoard(window);
  QAccessibleInterface* board = AccessibleOf(Board(window));
  fixture.events.Clear();
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) fixture.Press(key);
  // Against the top edge the cursor stays, and so does the focus.
  QCOMPARE(fixture.events.Told({QAccessible::Focus}),
           (QStringList{"focus: Row 1, column 2: empty", "focus: Row 1, column 3: empty",
                        "focus: Row 2, column 3: empty", "focus: Row 1, column 3: empty"}));
  QAccessibleInterface* focused = board->focusChild();
  QCOMPARE(focused, board->tableInterface()->cellAt(0, 2));
  QVERIFY(focused->state().focused);
  QVERIFY(!board->tableInterface()->cellAt(0, 1)->state().focused);

  // A press with the mouse moves the cursor, and the focus with it.
  fixture.events.Clear();
  QTest::mousePress(Board(window), Qt::LeftButton, {}, Board(window)->CellRect(6, 4).center());
  QCOMPARE(fixture.events.Told({QAccessible::Focus}), QStringList{"focus: Row 5, column 7: empty"});

  // When the board gets the focus back, its cursor's cell has it after the board.
  Board(window)->clearFocus();
  fixture.events.Clear();
  Board(window)->setFocus();
  QTRY_COMPARE(fixture.events.Told({QAccessible::Focus}).size(), 2);
  QCOMPARE(fixture.events.Told({QAccessible::Focus}), (QStringList{"focus: Board", "focus: Row 5, column 7: empty"}));

  // A new game puts the cursor back at the top left, and the focus with it.
  fixture.events.Clear();
  Trigger(window, "NewGame1");
  QCOMPARE(fixture.events.Told({QAccessible::Focus}).value(0), QStringLiteral("focus: Row 1, column 1: ") +
                                                                   CellName(window, {0, 0}).section(": ", 1));
}

void TMainWindowAccessTest::aMoveThatCompletesARunIsTold() {
  TAccessFixture fixture(QStringLiteral("[Sounds]\nUse=0\n"));
  TfmOrbaloMain& window = *fixture.window;
  ClearBoard(window);
  // Four white balls at the bottom left and a fifth that completes their run when it moves to (9, 5).
  for (int col = 0; col < 4; ++col) Put(window.Game(), {8, col}, 1);
  Put(window.Game(), {6, 4}, 1);
  Put(window.Game(), {0, 0}, 3);
  window.Game().State.FreeCells = 81 - 6;
  window.RedrawBoard();
  window.UpdateStatus();
  fixture.Steer({6, 3});
  fixture.events.Clear();

  fixture.Press(Qt::Key_Right);
  fixture.Press(Qt::Key_Space);
  fixture.Press(Qt::Key_Down);
  fixture.Press(Qt::Key_Down);
  fixture.Press(Qt::Key_Return);
  QCOMPARE(window.Game().State.Score, 10);
  QCOMPARE(fixture.events.Told(), (QStringList{
                                      "focus: Row 7, column 5: white ball",
                                      "name: Row 7, column 5: white ball, picked",
                                      "focus: Row 8, column 5: empty",
                                      "focus: Row 9, column 5: empty",
                                      "value: Score = 10",
                                      "name: 7 colors - 9 x 9 (1%)",
                                      "name: Row 7, column 5: empty",
                                      "name: Row 9, column 1: empty",
                                      "name: Row 9, column 2: empty",
                                      "name: Row 9, column 3: empty",
                                      "name: Row 9, column 4: empty",
                                  }));
  qInfo("A move that completes a run, as a screen reader is told it:\n  %s",
        qPrintable(fixture.events.Told().join(QStringLiteral("\n  "))));
}

void TMainWindowAccessTest::changedLookRenamesTheBalls() {
  TAccessFixture fixture;
  TfmOrbaloMain& window = *fixture.window;
  ClearBoard(window);
  Put(window.Game(), {1, 1}, 2);
  Put(window.Game(), {7, 3}, 4);
  window.RedrawBoard();
  fixture.events.Clear();
  Trigger(window, "Ballsymbols1");
  // Only the balls change their look; the empty cells read as before.
  QCOMPARE(fixture.events.Told({QAccessible::NameChanged}),
           (QStringList{"name: Row 2, column 2: yellow ball, triangle", "name: Row 8, column 4: red ball, plus"}));
}

void TMainWindowAccessTest::boardOfAnotherSizeIsANewTable() {
  TAccessFixture fixture;
  TfmOrbaloMain& window = *fixture.window;
  QAccessibleInterface* board = AccessibleOf(Board(window));
  QAccessibleInterface* before = board->child(80);
  QCOMPARE(before->text(QAccessible::Name), QStringLiteral("Row 9, column 9: empty"));
  fixture.events.Clear();
  window.Settings().GridSize = 12;
  Board(window)->UpdateLayout();
  QCOMPARE(fixture.events.Told({QAccessible::TableModelChanged}).size(), 1);
  QCOMPARE(board->childCount(), 144);
  QCOMPARE(board->tableInterface()->columnCount(), 12);
  // The same index stands for another place on a board of another width.
  QCOMPARE(board->child(80)->text(QAccessible::Name), QStringLiteral("Row 7, column 9: empty"));
  QCOMPARE(board->child(143)->text(QAccessible::Name), QStringLiteral("Row 12, column 12: empty"));
}

void TMainWindowAccessTest::scoreIsAValue() {
  TAccessFixture fixture;
  TfmOrbaloMain& window = *fixture.window;
  QAccessibleInterface* score = AccessibleOf(Child<TLedDisplay>(window, "ldscore"));
  QCOMPARE(score->text(QAccessible::Name), QStringLiteral("Score"));
  QCOMPARE(score->text(QAccessible::Value), QStringLiteral("0"));
  QVERIFY(score->valueInterface() != nullptr);
  fixture.events.Clear();
  window.ShowScore("  10");
  window.ShowScore("  10");
  // The display shows "1234" of a score of 12345; the value is the whole score.
  window.ShowScore("12345");
  QCOMPARE(fixture.events.Told({QAccessible::ValueChanged}),
           (QStringList{"value: Score = 10", "value: Score = 12345"}));
  QCOMPARE(score->valueInterface()->currentValue().toInt(), 12345);
}

void TMainWindowAccessTest::previewTellsTheNextColours() {
  TAccessFixture fixture;
  TfmOrbaloMain& window = *fixture.window;
  QAccessibleInterface* preview = AccessibleOf(Child<TDrawGrid>(window, "dgNext"));
  QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Next balls"));
  QCOMPARE(preview->childCount(), 0);
  // Before the first game the preview is blank.
  QCOMPARE(preview->text(QAccessible::Value), QString());
  Trigger(window, "NewGame1");
  window.Settings().ColorOrder = {0, 1, 2, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3};
  window.Game().State.NextColors = {4, 1, 7};
  fixture.events.Clear();
  window.RedrawPreview();
  Trigger(window, "Shownextballs1");
  Trigger(window, "Shownextballs1");
  QCOMPARE(fixture.events.Told({QAccessible::DescriptionChanged}),
           (QStringList{"description: Next balls = black, white, green", "description: Next balls = hidden",
                        "description: Next balls = black, white, green"}));
  QCOMPARE(preview->text(QAccessible::Value), QStringLiteral("black, white, green"));
  QCOMPARE(preview->text(QAccessible::Description), QStringLiteral("black, white, green"));
}

void TMainWindowAccessTest::statusLineIsReadable() {
  TAccessFixture fixture;
  TfmOrbaloMain& window = *fixture.window;
  auto* status = Child<QLabel>(window, "Status");
  QCOMPARE(AccessibleOf(status)->text(QAccessible::Name), QStringLiteral("7 colors - 9 x 9"));
  fixture.events.Clear();
  Trigger(window, "NewGame1");
  QCOMPARE(AccessibleOf(status)->text(QAccessible::Name), status->text());
  QVERIFY(fixture.events.Told({QAccessible::NameChanged}).contains(QStringLiteral("name: ") + status->text()));
}

QTEST_MAIN(TMainWindowAccessTest)
#include "MainWindowAccessTest.moc"
