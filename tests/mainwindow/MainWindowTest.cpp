// The main window: its size for every board, the status line, the score display and how both look, drawing,
// board presses, the menu, and the saved window state.
#include "BallCells.h"
#include "Controls.h"
#include "EndingSignals.h"
#include "HighScoreFile.h"
#include "HelpViewer.h"
#include "IniFile.h"
#include "MainWindowStart.h"
#include "ModalScript.h"
#include "PictureMatch.h"
#include "ProgramFiles.h"
#include "RecordingChannel.h"
#include "uAbout.h"
#include "uConfig.h"
#include "uConfirm.h"
#include "uHigh.h"
#include "uNewRecord.h"
#include "uMain.h"
#include "uSound.h"

#include <QAction>
#include <QApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <csignal>
#include <memory>
#include <optional>

using namespace orbalo;

namespace {

TDrawGrid* Board(const QWidget& window) { return Child<TDrawGrid>(window, "dgGame"); }
TDrawGrid* Preview(const QWidget& window) { return Child<TDrawGrid>(window, "dgNext"); }
TLedDisplay* ScoreDisplay(const QWidget& window) { return Child<TLedDisplay>(window, "ldscore"); }
QString StatusText(const QWidget& window) { return Child<QLabel>(window, "Status")->text(); }

// A board cell as painted.
QImage CellImage(const TfmOrbaloMain& window, int row, int col) {
  // Grid cells are addressed column first, so the row and column are swapped when passed to
  // CellRect; the grab is the whole board, cut down to that one cell's rectangle.
  return GrabWidget(Board(window)).copy(Board(window)->CellRect(col, row));
}

// Scans row by row, then column by column, and returns the first cell holding a ball, or (-1, -1)
// when the board is empty; callers use it only after New Game has put balls on the board.
std::pair<int, int> FirstBall(TfmOrbaloMain& window) {
  const auto& board = window.Game().State.Board;
  for (int row = 0; row < window.Settings().GridSize; ++row)
    for (int col = 0; col < window.Settings().GridSize; ++col)
      if (board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] > 0) return {row, col};
  return {-1, -1};
}

// Centre of a cell in board coordinates, ready for a mouse event; CellRect again takes the column
// first.
QPoint CellCentre(const TfmOrbaloMain& window, int row, int col) { return Board(window)->CellRect(col, row).center(); }

// Shown at the left of the screen, so that even a small screen has room beside a dialog, which centres on the
// window. False when the window did not show.
bool ShowAtTheLeft(TfmOrbaloMain& window) {
  // ShowPlaced applies the saved placement first, so the move below overrides whatever position it
  // chose.
  window.ShowPlaced();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  // The top-left of the available area, not of the whole screen, so a panel at the left or top
  // does not cover the window.
  window.move(window.screen()->availableGeometry().topLeft());
  return true;
}

// Everything under the menu bar: the tool bar, the board and the status bar, as LayoutFitsTheBoard
// adds them up.
int AreaBelowMenuHeight(const TfmOrbaloMain& window) { return window.height() - window.menuBar()->height(); }

}  // namespace

// Each slot builds its own TWindowFixture, so windows, settings and score files do not carry over
// from one test to the next.
class TMainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void LayoutFitsTheBoard_data();
  void LayoutFitsTheBoard();
  void StatusLineFollowsTheGame();
  void ScoreDisplayShowsFirstFourCharacters_data();
  void ScoreDisplayShowsFirstFourCharacters();
  void StatusLineHasNoItemFrame_data();
  void StatusLineHasNoItemFrame();
  void BoardAndPreviewAreBlankBeforeTheFirstGame();
  void PickedBallIsTheOnlyPaleOne();
  void BigSizeDrawsBigBallsOnTheBoardOnly();
  void AnyButtonAndGridLinePressesPick_data();
  void AnyButtonAndGridLinePressesPick();
  void MenuHasItsCaptionsAndShortcuts_data();
  void MenuHasItsCaptionsAndShortcuts();
  void BigSizeTogglesSizeAndKeepsTheGame();
  void GrowingWindowStaysOnTheScreen_data();
  void GrowingWindowStaysOnTheScreen();
  void ShowNextBallsHidesOnlyThePreview();
  void FailedSettingsWriteIsReportedAndScoresAreSaved();
  void SavedPlacementDecidesWhereTheWindowStarts_data();
  void SavedPlacementDecidesWhereTheWindowStarts();
  void ClosingSavesThePlacement();
  void HelpItemsOpenTheirContexts_data();
  void HelpItemsOpenTheirContexts();
  void HelpFromADialogOpensBesideItAndOutlivesIt();
  void HelpOpensWithItsTopicsHeadingAtTheTop();
  void ConfigureBeforeTheFirstGameResizesAndStartsNothing();
  void ConfigureDuringAGameAsksAndRestarts();
  void DefaultSettingsWithoutAGameAskNothing();
  void HiddenAboutTriggerMakesTurnsDropTwoBalls();
  void EndingSignalsCloseTheDialogsAndSaveLikeExit_data();
  void EndingSignalsCloseTheDialogsAndSaveLikeExit();
  void UnattendedSavesReportFailuresOnlyInTheLog_data();
  void UnattendedSavesReportFailuresOnlyInTheLog();
  void RecordIsStoredBeforeTheHighScoresShow();
  void AccentedNameIsStoredShownAndOfferedAgain();
  void SoundListKeepsToTheFilesCodePage();
};

void TMainWindowTest::LayoutFitsTheBoard_data() {
  QTest::addColumn<int>("grid");
  QTest::addColumn<bool>("big");
  QTest::addColumn<int>("board");
  // Board side is grid times cell plus 3: 9 x 25 + 3 = 228 for small cells and 9 x 37 + 3 = 336
  // for big ones.
  QTest::newRow("9 small") << 9 << false << 228;
  QTest::newRow("9 big") << 9 << true << 336;
  // 16 x 25 + 3 = 403 and 16 x 37 + 3 = 595; the big rows show that the cell size, not the grid,
  // changes with Big.
  QTest::newRow("16 small") << 16 << false << 403;
  QTest::newRow("16 big") << 16 << true << 595;
}

void TMainWindowTest::LayoutFitsTheBoard() {
  QFETCH(int, grid);
  QFETCH(bool, big);
  QFETCH(int, board);
  // The fixture starts the window from this settings text, so Grid and Big decide the layout
  // before anything is shown.
  TWindowFixture fixture(QStringLiteral("[General]\nGrid=%1\nBig=%2\n").arg(grid).arg(big ? 1 : 0));
  auto& window = *fixture.window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(Board(window)->size(), QSize(board, board));
  // The window is exactly as wide as the board, with no margin.
  QCOMPARE(window.width(), board);
  // For 9 small: 228 + 37 + 19 = 284 pixels below the menu bar.
  QCOMPARE(AreaBelowMenuHeight(window), board + 37 + 19);
  QCOMPARE(Child<QToolBar>(window, "oxDockBar1")->height(), 37);
  QCOMPARE(window.statusBar()->height(), 19);
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  QCOMPARE(window.minimumSize(), window.maximumSize());
}

void TMainWindowTest::StatusLineFollowsTheGame() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  // Before any game the line names only colours and grid, without a percentage.
  QCOMPARE(StatusText(window), QStringLiteral("7 colors - 9 x 9"));
  Trigger(window, "NewGame1");
  // After New Game, 4 of the 81 cells hold balls (see ConfigureDuringAGameAsksAndRestarts), about
  // 4.9%, and the line reads 5%.
  QCOMPARE(StatusText(window), QStringLiteral("7 colors - 9 x 9 (5%)"));

  // Mode=1 is the setting that shows as "(Easy mode)" in the status line.
  TWindowFixture easy(QStringLiteral("[General]\nMode=1\nGrid=16\nColors=9\n"));
  Trigger(*easy.window, "NewGame1");
  // On 16 x 16 the same 4 balls are 4 of 256 cells, about 1.6%, and the line reads 2%.
  QCOMPARE(StatusText(*easy.window), QStringLiteral("9 colors - 16 x 16 (Easy mode) (2%)"));
}

void TMainWindowTest::ScoreDisplayShowsFirstFourCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("design text") << QStringLiteral("   0") << QStringLiteral("   0");
  QTest::newRow("ten") << QStringLiteral("  10") << QStringLiteral("  10");
  // Only the first four characters are shown, so the fifth is dropped rather than the first.
  QTest::newRow("five digits keep the first four") << QStringLiteral("12345") << QStringLiteral("1234");
  // A short text is not right-aligned: it starts at the first cell and the cells after it stay
  // dark.
  QTest::newRow("short text leaves dark cells at the end") << QStringLiteral("7") << QStringLiteral("7   ");
}

// Also drawn as it is written down: lime segments on black in a sunken grey border (as a style sheet on a
// QLCDNumber in the same band draws them).
void TMainWindowTest::ScoreDisplayShowsFirstFourCharacters() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  TWindowFixture fixture;
  // ShowScore takes a std::string, so the QString row is converted before the call.
  fixture.window->ShowScore(text.toStdString());
  TLedDisplay* display = ScoreDisplay(*fixture.window);
  QCOMPARE(display->ShownText(), shown);
  QCOMPARE(display->digitCount(), 4);

  // The reference display has the same number of cells, lies in the same parent and gets the same
  // geometry, so the two grabs can be compared pixel by pixel.
  QLCDNumber styled(TLedDisplay::CellCount, display->parentWidget());
  // Flat segments with the style sheet's colours are what the custom display must match.
  styled.setSegmentStyle(QLCDNumber::Flat);
  styled.setStyleSheet(QStringLiteral(
      "QLCDNumber { background-color: black; color: #00FF00; border: 2px inset #808080; }"));
  styled.setGeometry(display->geometry());
  styled.display(shown);
  const QString difference = PictureDifference(GrabWidget(display), GrabWidget(&styled));
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TMainWindowTest::StatusLineHasNoItemFrame_data() {
  QTest::addColumn<QString>("style");
  QTest::newRow("the default style") << QString();
  QTest::newRow("a style that frames the items") << QStringLiteral("Windows");
}

// The status line's item is drawn without a frame, whatever the style (as a style sheet clearing the items'
// borders draws it).
void TMainWindowTest::StatusLineHasNoItemFrame() {
  QFETCH(QString, style);
  // The current style is remembered by name so the guard below can put it back.
  const QString usual = QApplication::style()->name();
  if (!style.isEmpty()) QApplication::setStyle(style);
  // The guard restores the style even when a QVERIFY returns early, so later tests do not run
  // under the Windows style.
  const auto restore = qScopeGuard([&usual] { QApplication::setStyle(usual); });
  TWindowFixture fixture;
  // Frames are drawn only around items on the screen.
  fixture.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
  auto* bar = Child<QStatusBar>(*fixture.window, "StatusBar");
  // The status bar as the window draws it, grabbed before it is changed below.
  const QImage drawn = GrabWidget(bar);
  // The bar loses its own style, so the style sheet below alone decides how it draws the reference
  // picture.
  bar->setStyle(nullptr);
  bar->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
  const QString difference = PictureDifference(drawn, GrabWidget(bar));
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TMainWindowTest::BoardAndPreviewAreBlankBeforeTheFirstGame() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  // Only the cell rectangles are checked, so grid lines may have any colour; a single pixel that
  // is not pure white makes the grid count as drawn on.
  const auto isBlank = [&](TDrawGrid* grid) {
    const QImage image = GrabWidget(grid);
    for (int row = 0; row < grid->RowCount(); ++row)
      for (int col = 0; col < grid->ColCount(); ++col) {
        const QImage cell = image.copy(grid->CellRect(col, row));
        for (int y = 0; y < cell.height(); ++y)
          for (int x = 0; x < cell.width(); ++x)
            if (cell.pixel(x, y) != qRgb(255, 255, 255)) return false;
      }
    return true;
  };
  // Both grids must be blank before the first game.
  QVERIFY(isBlank(Board(window)));
  QVERIFY(isBlank(Preview(window)));
  // The score shows its design text of three blanks and a zero until a game starts.
  QCOMPARE(ScoreDisplay(window)->ShownText(), QStringLiteral("   0"));
  Trigger(window, "NewGame1");
  // After New Game both the board and the preview must show something.
  QVERIFY(!isBlank(Board(window)));
  QVERIFY(!isBlank(Preview(window)));
}

void TMainWindowTest::PickedBallIsTheOnlyPaleOne() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  Trigger(window, "NewGame1");
  const auto [row, col] = FirstBall(*fixture.window);
  // A real mouse click at the cell centre, so the board's own press handling is what picks the
  // ball.
  QTest::mouseClick(Board(window), Qt::LeftButton, {}, CellCentre(*fixture.window, row, col));
  QCOMPARE(window.Game().PlayState, psPickTarget);

  const auto& board = window.Game().State.Board;
  int pale = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      // 0 means an empty cell; every other value is a colour number starting at 1.
      const int colour = board[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (colour == 0) continue;
      const bool picked = r == row && c == col;
      // Colours are 1-based while ColorOrder is 0-based: colour 3 is drawn with picture
      // ColorOrder[2].
      const int picture = window.Settings().ColorOrder[static_cast<std::size_t>(colour - 1)];
      // The last argument marks the pale form, expected only for the cell just picked.
      const QString difference = PictureDifference(CellImage(*fixture.window, r, c), ExpectedCell(picture, false, picked));
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
      pale += picked ? 1 : 0;
    }
  // Exactly one cell may be pale.
  QCOMPARE(pale, 1);
  // This guards the test itself: if the pale and normal pictures matched, the loop above could not
  // tell them apart.
  QVERIFY(!PicturesMatch(ExpectedCell(0, false, true), ExpectedCell(0, false, false)));
}

void TMainWindowTest::BigSizeDrawsBigBallsOnTheBoardOnly() {
  TWindowFixture fixture(QStringLiteral("[General]\nBig=1\n"));
  auto& window = *fixture.window;
  Trigger(window, "NewGame1");
  const auto [row, col] = FirstBall(*fixture.window);
  const int colour = window.Game().State.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  // With Big set, a board ball must match the big form of its picture.
  QString difference = PictureDifference(
      CellImage(*fixture.window, row, col),
      ExpectedCell(window.Settings().ColorOrder[static_cast<std::size_t>(colour - 1)], true, false));
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
  const QImage preview = GrabWidget(Preview(window));
  for (int i = 0; i < 3; ++i) {
    const int next = window.Game().State.NextColors[static_cast<std::size_t>(i)];
    difference = PictureDifference(
        preview.copy(Preview(window)->CellRect(i, 0)),
        ExpectedCell(window.Settings().ColorOrder[static_cast<std::size_t>(next - 1)], false, false));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
}

void TMainWindowTest::AnyButtonAndGridLinePressesPick_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("onGridLine");
  // Any mouse button picks, so every button is tried on the same cell.
  QTest::newRow("left in the cell") << int(Qt::LeftButton) << false;
  QTest::newRow("right in the cell") << int(Qt::RightButton) << false;
  QTest::newRow("middle in the cell") << int(Qt::MiddleButton) << false;
  // This row presses the grid line just right of the cell and not the cell's inside.
  QTest::newRow("left on the line right of the cell") << int(Qt::LeftButton) << true;
}

void TMainWindowTest::AnyButtonAndGridLinePressesPick() {
  QFETCH(int, button);
  QFETCH(bool, onGridLine);
  TWindowFixture fixture;
  auto& window = *fixture.window;
  Trigger(window, "NewGame1");
  auto& board = window.Game().State.Board;
  // A known ball with an empty cell to its right, so that a press on the line between them must pick it.
  board = TBoard{};
  board[4][3] = 2;
  window.Game().State.FreeCells = 80;
  const QRect cell = Board(window)->CellRect(3, 4);
  // cell.right() + 1 is the first pixel past the cell, which is the line between column 3 and the
  // empty column 4.
  const QPoint point = onGridLine ? QPoint(cell.right() + 1, cell.center().y()) : cell.center();
  // A press alone, with no release, must be enough to pick.
  QTest::mousePress(Board(window), static_cast<Qt::MouseButton>(button), {}, point);
  QCOMPARE(window.Game().PlayState, psPickTarget);
  // SourceRow and SourceCol hold the ball picked, here (4, 3) whichever row of data ran.
  QCOMPARE(window.Game().State.SourceRow, 4);
  QCOMPARE(window.Game().State.SourceCol, 3);
}

void TMainWindowTest::MenuHasItsCaptionsAndShortcuts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QKeySequence>("shortcut");
  QTest::newRow("new game") << "NewGame1" << "&New Game..." << QKeySequence(Qt::CTRL | Qt::Key_N);
  // An empty QKeySequence means the item must have no shortcut at all.
  QTest::newRow("continue last game") << "ContinueLastGame1" << "Continue &Last Game" << QKeySequence();
  QTest::newRow("show high scores") << "ShowHighScores1" << "Show &High Scores..." << QKeySequence(Qt::CTRL | Qt::Key_H);
  QTest::newRow("send high scores") << "SendHighScores1" << "&Send High Scores..." << QKeySequence();
  QTest::newRow("exit") << "Exit1" << "E&xit" << QKeySequence();
  QTest::newRow("configure game") << "Configuregame1" << "&Configure game..." << QKeySequence();
  QTest::newRow("configure sound") << "Configuresound1" << "Configure sound..." << QKeySequence();
  QTest::newRow("big size") << "BigSize1" << "&Big Size" << QKeySequence();
  QTest::newRow("default settings") << "Defaultsettings1" << "Use de&fault settings" << QKeySequence();
  QTest::newRow("show next balls") << "Shownextballs1" << "Show next balls" << QKeySequence();
  QTest::newRow("contents") << "Contents1" << "&Contents" << QKeySequence();
  QTest::newRow("how to play") << "Howtoplay1" << "&How to play" << QKeySequence();
  QTest::newRow("other programs") << "OtherprogramsbyVantrel1" << "&Other programs by Vantrel" << QKeySequence();
  QTest::newRow("web site") << "VisitVantrelwebsite1" << "Visit Vantrel &web site" << QKeySequence();
  QTest::newRow("about") << "About1" << "&About..." << QKeySequence();
}

void TMainWindowTest::MenuHasItsCaptionsAndShortcuts() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QKeySequence, shortcut);
  TWindowFixture fixture;
  // Items are found by object name, so a renamed action fails here rather than in later tests.
  auto* item = fixture.window->findChild<QAction*>(name);
  QVERIFY(item != nullptr);
  QCOMPARE(item->text(), caption);
  QCOMPARE(item->shortcut(), shortcut);

  QStringList menus;
  for (QAction* menu : fixture.window->menuBar()->actions()) menus << menu->text();
  // The three menu titles are checked on every row; a menu added, dropped or renamed fails every
  // row.
  QCOMPARE(menus, (QStringList{"&File", "&Tools", "&Help"}));
}

void TMainWindowTest::BigSizeTogglesSizeAndKeepsTheGame() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Trigger(window, "NewGame1");
  const TBoard board = window.Game().State.Board;
  const QString status = StatusText(window);
  // The size is taken after the window is shown, so the two toggles are measured against the real
  // small size.
  const QSize small = window.size();
  QVERIFY(!Child<QAction>(window, "BigSize1")->isChecked());

  // Triggering the checkable item flips it, which turns Big Size on here and off again below.
  Child<QAction>(window, "BigSize1")->trigger();
  QVERIFY(window.Settings().BigSize);
  QVERIFY(Child<QAction>(window, "BigSize1")->isChecked());
  QCOMPARE(Board(window)->width(), 336);
  // Each of the 9 cells grows from 25 to 37 pixels: 9 x 12 = 108 in both width and height.
  QCOMPARE(window.size(), small + QSize(108, 108));
  // The game in progress and its status line survive the resize.
  QCOMPARE(window.Game().State.Board, board);
  QCOMPARE(StatusText(window), status);

  Child<QAction>(window, "BigSize1")->trigger();
  QVERIFY(!Child<QAction>(window, "BigSize1")->isChecked());
  // Toggling back restores exactly the starting size.
  QCOMPARE(window.size(), small);
}

void TMainWindowTest::GrowingWindowStaysOnTheScreen_data() {
  QTest::addColumn<QString>("settings");
  // A negative coordinate counts back from the free area's right or bottom edge to the window's.
  QTest::addColumn<QPoint>("start");
  QTest::addColumn<int>("grid");  // 0: Big Size toggles; else the grid size chosen in Configure game
  QTest::addColumn<bool>("movesLeft");
  QTest::addColumn<bool>("movesUp");
  // Starting 20 pixels inside the top-left corner leaves room for the larger window.
  QTest::newRow("big size with room keeps the place") << QString() << QPoint(20, 20) << 0 << false << false;
  // With the window 10 pixels from the bottom-right corner, Big Size has to push it both left and
  // up.
  QTest::newRow("big size in the corner moves up and left") << QString() << QPoint(-10, -10) << 0 << true << true;
  QTest::newRow("larger grid at the right edge moves left only") << QString() << QPoint(-10, 20) << 14 << true
                                                                 << false;
  // This row starts big, so Big Size shrinks the window and nothing has to move.
  QTest::newRow("shrinking keeps the place") << QStringLiteral("[General]\nBig=1\n") << QPoint(-10, -10) << 0
                                             << false << false;
}

void TMainWindowTest::GrowingWindowStaysOnTheScreen() {
  QFETCH(QString, settings);
  QFETCH(QPoint, start);
  QFETCH(int, grid);
  QFETCH(bool, movesLeft);
  QFETCH(bool, movesUp);
  TWindowFixture fixture(settings);
  auto& window = *fixture.window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The available area leaves out panels, so the window is kept inside the part a user can really
  // see.
  const QRect area = window.screen()->availableGeometry();
  // The frame size includes the title bar and borders, which the placement below has to allow for.
  const QSize before = window.frameGeometry().size();
  // For a negative start, right + 1 - width puts the window's right edge on the area's edge and
  // the offset pulls it back in: a 1920-wide area, a 300-wide frame and -10 give 1610.
  const QPoint place(start.x() >= 0 ? area.left() + start.x() : area.right() + 1 - before.width() + start.x(),
                     start.y() >= 0 ? area.top() + start.y() : area.bottom() + 1 - before.height() + start.y());
  window.move(place);
  // The move must land exactly where asked, or the checks on which edges moved below would be
  // wrong.
  QCOMPARE(window.frameGeometry().topLeft(), place);

  if (grid == 0) {
    Trigger(window, "BigSize1");
  } else {
    TModalScript script;
    script.Expect<TfmConfig>([grid](TfmConfig& dialog) {
      // The slider's value is the grid size that OK applies.
      Child<QSlider>(dialog, "tbSize")->setValue(grid);
      Child<QPushButton>(dialog, "btOk")->click();
    });
    Trigger(window, "Configuregame1");
    QVERIFY(script.Done());
  }

  const QRect frame = window.frameGeometry();
  // The size must really change; otherwise the checks below would pass without anything being
  // tested.
  QVERIFY(frame.size() != before);
  QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
  // Only as far as needed: an edge that moved lies on the area's edge.
  QCOMPARE(frame.left(), movesLeft ? area.right() + 1 - frame.width() : place.x());
  QCOMPARE(frame.top(), movesUp ? area.bottom() + 1 - frame.height() : place.y());
}

void TMainWindowTest::ShowNextBallsHidesOnlyThePreview() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  window.show();
  Trigger(window, "NewGame1");
  QVERIFY(Child<QAction>(window, "Shownextballs1")->isChecked());
  // The preview shows by default once a game runs.
  QVERIFY(Preview(window)->isVisible());

  Child<QAction>(window, "Shownextballs1")->trigger();
  // Unchecking the item clears ShowNext in the settings straight away.
  QVERIFY(!window.Settings().ShowNext);
  QVERIFY(!Preview(window)->isVisible());
  // The game is untouched: it still waits for a ball to be picked.
  QCOMPARE(window.Game().PlayState, psPickBall);

  window.close();
  TIniFile saved(fixture.files.SettingsPath);
  // The default "?" tells a missing key apart from a stored "0".
  QCOMPARE(saved.ReadString("General", "Show Next", "?"), std::string("0"));
}

void TMainWindowTest::FailedSettingsWriteIsReportedAndScoresAreSaved() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  // The score is inserted before the failed close, so the check at the end shows the high scores
  // are written even though the settings write fails.
  window.HighScores().InsertScore(0, 7, 9, 1, "Ann", 120);
  QStringList errors;
  TModalScript script;
  // Up to two message boxes are answered; each box's text is kept for the checks below.
  for (int box = 0; box < 2; ++box) {
    script.Expect<QMessageBox>([&errors](QMessageBox& message) {
      errors << message.text();
      message.accept();
    });
  }
  // A folder where the settings file should be: no write can succeed, whoever runs the test.
  QDir().mkpath(QString::fromStdString(fixture.files.SettingsPath.string()));
  window.close();

  const QString path = QString::fromStdString(fixture.files.SettingsPath.string());
  // At least one box must have appeared, since the settings file cannot be written.
  QVERIFY(!errors.isEmpty());
  // The last box names the settings file by its full path.
  QCOMPARE(errors.last(), QStringLiteral("Unable to write to %1").arg(path));
  QFile scores(QString::fromStdString(fixture.files.HighScorePath.string()));
  QVERIFY(scores.open(QIODevice::ReadOnly));
  // The high-score file is written whole even after the settings write failed.
  QCOMPARE(scores.size(), 24000);
}

// Rounded logical DPI of the primary screen; a saved PixelsPerInch must equal it for the saved
// position to be used.
int ScreenPixelsPerInch() { return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()); }

void TMainWindowTest::SavedPlacementDecidesWhereTheWindowStarts_data() {
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QPoint>("position");  // (-1, -1): centred on the screen
  QTest::addColumn<bool>("minimised");
  const int ppi = ScreenPixelsPerInch();
  // NormalPos holds left, top, right and bottom, in the order ClosingSavesThePlacement writes
  // them.
  const QString mainForm = QStringLiteral("[MainForm]\nFlags=0\nShowCmd=%1\nNormalPos=%2\nPixelsPerInch=%3\n");
  QTest::newRow("no saved placement") << QString() << QPoint(-1, -1) << false;
  // Left=-1 centres the window, and Top is then ignored.
  QTest::newRow("left -1 centres whatever top says") << QStringLiteral("[General]\nLeft=-1\nTop=500\n")
                                                      << QPoint(-1, -1) << false;
  // Left and Top on their own do not place the window; it is still centred.
  QTest::newRow("left and top alone are superseded") << QStringLiteral("[General]\nLeft=100\nTop=120\n")
                                                      << QPoint(-1, -1) << false;
  // "30,40,258,363" puts the window at (30, 40); the right edge minus the left is 258 - 30 = 228,
  // the width of a 9 x 9 small board.
  QTest::newRow("saved position wins") << mainForm.arg(1).arg("30,40,258,363").arg(ppi) << QPoint(30, 40) << false;
  // The fields are also read when blanks separate them instead of commas.
  QTest::newRow("blanks between the fields") << mainForm.arg(1).arg("31 41 259 364").arg(ppi) << QPoint(31, 41)
                                             << false;
  QTest::newRow("unreadable field keeps the start position")
      << QStringLiteral("[General]\nLeft=100\nTop=120\n") + mainForm.arg(1).arg("x,50,0,0").arg(ppi)
      << QPoint(100, 50) << false;
  // A PixelsPerInch 24 away from the screen's own discards the whole section, minimised state
  // included, and the window is centred.
  QTest::newRow("other pixels per inch restores nothing") << mainForm.arg(2).arg("30,40,258,363").arg(ppi + 24)
                                                          << QPoint(-1, -1) << false;
  // Show command 2 starts the window minimised, at the saved position.
  QTest::newRow("closed minimised starts minimised") << mainForm.arg(2).arg("30,40,258,363").arg(ppi) << QPoint(30, 40)
                                                     << true;
  // Show command 6 starts it minimised as well.
  QTest::newRow("show command 6 starts minimised") << mainForm.arg(6).arg("30,40,258,363").arg(ppi) << QPoint(30, 40)
                                                   << true;
  // Show command 3 starts the window in its normal state, not minimised.
  QTest::newRow("show command 3 starts normal") << mainForm.arg(3).arg("30,40,258,363").arg(ppi) << QPoint(30, 40)
                                                << false;
}

void TMainWindowTest::SavedPlacementDecidesWhereTheWindowStarts() {
  QFETCH(QString, settings);
  QFETCH(QPoint, position);
  QFETCH(bool, minimised);
  TWindowFixture fixture(settings);
  auto& window = *fixture.window;
  window.ShowPlaced();
  const QRect screen = window.screen()->geometry();
  // Centred on the screen's full geometry, and clamped at 0 so a window larger than the screen
  // starts at its top-left.
  const QPoint expected = position != QPoint(-1, -1)
                              ? position
                              : QPoint(screen.x() + std::max((screen.width() - window.width()) / 2, 0),
                                       screen.y() + std::max((screen.height() - window.height()) / 2, 0));
  QCOMPARE(window.pos(), expected);
  QCOMPARE(window.windowState().testFlag(Qt::WindowMinimized), minimised);
}

void TMainWindowTest::ClosingSavesThePlacement() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  window.ShowPlaced();
  // The move sets the frame's top-left, which is what NormalPos and Left are compared with below.
  window.move(44, 55);
  window.close();
  TIniFile saved(fixture.files.SettingsPath);
  // A window closed in its normal state saves show command 1.
  QCOMPARE(saved.ReadInteger("MainForm", "ShowCmd", 0), 1);
  const QRect frame = window.frameGeometry();
  // NormalPos is written as left, top, right, bottom, with right = x + width and bottom = y +
  // height.
  QCOMPARE(saved.ReadString("MainForm", "NormalPos", ""),
           QStringLiteral("%1,%2,%3,%4")
               .arg(frame.x())
               .arg(frame.y())
               .arg(frame.x() + frame.width())
               .arg(frame.y() + frame.height())
               .toStdString());
  QCOMPARE(saved.ReadInteger("MainForm", "PixelsPerInch", 0), ScreenPixelsPerInch());
  QCOMPARE(saved.ReadInteger("MainForm", "Color", 0), -2147483633);
  QCOMPARE(saved.ReadInteger("General", "Grid", 0), 9);
  // The left coordinate is also written under General.
  QCOMPARE(saved.ReadInteger("General", "Left", 0), 44);

  // Closing again, or destroying the window, writes nothing more.
  QFile::remove(QString::fromStdString(fixture.files.SettingsPath.string()));
  window.close();
  // Destroying the window must not save either.
  fixture.window.reset();
  QVERIFY(!QFile::exists(QString::fromStdString(fixture.files.SettingsPath.string())));
}

void TMainWindowTest::HelpItemsOpenTheirContexts_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("fragment");
  // Each help item opens the viewer at its own numbered context, which becomes the URL fragment.
  QTest::newRow("contents") << "Contents1" << "context-0";
  QTest::newRow("how to play") << "Howtoplay1" << "context-1000";
  QTest::newRow("other programs") << "OtherprogramsbyVantrel1" << "context-3000";
}

void TMainWindowTest::HelpItemsOpenTheirContexts() {
  QFETCH(QString, item);
  QFETCH(QString, fragment);
  TWindowFixture fixture;
  // The viewer is looked up under the main window after the item runs, so it must be the window's
  // child.
  fixture.window->findChild<QAction*>(item)->trigger();
  auto* viewer = fixture.window->findChild<THelpViewer*>();
  QVERIFY(viewer != nullptr);
  QVERIFY(viewer->isVisible());
  QCOMPARE(viewer->Browser()->source().fragment(), fragment);
  // The page must have loaded some text, not just a fragment.
  QVERIFY(!viewer->Browser()->toPlainText().isEmpty());
}

void TMainWindowTest::HelpFromADialogOpensBesideItAndOutlivesIt() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  // With the window at the left, there is room beside the dialog for the viewer.
  QVERIFY(ShowAtTheLeft(window));
  // A QPointer goes null when the viewer is destroyed, which lets the test see that it outlives
  // the dialog.
  QPointer<THelpViewer> viewer;
  QRect asker;
  QRect helpPlace;
  TModalScript script;
  script.Expect<TfmConfig>([&](TfmConfig& dialog) {
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Button1 is the dialog's help button; the viewer's place is read while the dialog is still
    // open.
    Child<QPushButton>(dialog, "Button1")->click();
    viewer = dialog.findChild<THelpViewer*>();
    asker = dialog.frameGeometry();
    // If no viewer was found, helpPlace stays an empty rectangle and the checks below fail on the
    // null viewer.
    if (viewer != nullptr) helpPlace = viewer->frameGeometry();
    // Cancel closes the dialog without applying anything.
    Child<QPushButton>(dialog, "btCancel")->click();
  });
  Trigger(window, "Configuregame1");
  QVERIFY(script.Done());

  // The viewer still exists after the dialog that opened it has closed.
  QVERIFY(!viewer.isNull());
  QVERIFY2(!helpPlace.intersects(asker), "the help covers the dialog that asked for it");
  // The whole viewer frame lies inside the screen's available area.
  QVERIFY(window.screen()->availableGeometry().contains(helpPlace));
  QVERIFY(viewer->isVisible());
  // The viewer has not moved since the dialog closed.
  QCOMPARE(viewer->frameGeometry(), helpPlace);
  // The configuration dialog's help opens at context 2000.
  QCOMPARE(viewer->Browser()->source().fragment(), QStringLiteral("context-2000"));

  // Asked again from the main window: the same viewer, moved off the main window when it lies over it.
  Trigger(window, "Howtoplay1");
  // Exactly one viewer exists: the same one is reused, not a new one made.
  QCOMPARE(window.findChildren<THelpViewer*>().size(), 1);
  QCOMPARE(window.findChild<THelpViewer*>(), viewer.data());
  QVERIFY(!viewer->frameGeometry().intersects(window.frameGeometry()));
}

// How far below the top of the viewer's page the heading of its topic is, in pixels; -1 without one.
int HeadingBelowTop(const THelpViewer& viewer) {
  // The URL fragment is the anchor name to look for in the document.
  const QString name = viewer.Browser()->source().fragment();
  const QTextDocument* document = viewer.Browser()->document();
  // Walks every text fragment of every block until one carries the anchor name in its character
  // format.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().anchorNames().contains(name)) {
        QTextCursor cursor(viewer.Browser()->document());
        cursor.setPosition(fragment.fragment().position());
        // The cursor rectangle is in viewport coordinates, so its top is the distance from the top
        // of the visible page.
        return viewer.Browser()->cursorRect(cursor).top();
      }
  return -1;
}

// The help opened for the first time beside the sound dialog, narrowed to the room there; then, open over the
// configuration dialog, moved beside it and narrowed further. Each time the topic's heading starts the page.
void TMainWindowTest::HelpOpensWithItsTopicsHeadingAtTheTop() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  QVERIFY(ShowAtTheLeft(window));
  QList<int> headings;
  QList<int> widths;
  // Shared by both dialogs: it presses help, records the heading distance and width, then rejects
  // the dialog.
  const auto pressHelp = [&](QDialog& dialog) {
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Child<QPushButton>(dialog, "Button1")->click();
    const auto* viewer = dialog.findChild<THelpViewer*>();
    QVERIFY(viewer != nullptr);
    QCOMPARE(viewer->Browser()->source().fragment(), QStringLiteral("context-2000"));
    headings << HeadingBelowTop(*viewer);
    // The width is recorded so the second opening can be shown to be narrower.
    widths << viewer->width();
    dialog.reject();
  };
  TModalScript script;
  script.Expect<TfmSound>(pressHelp);
  script.Expect<TfmConfig>([&](TfmConfig& dialog) {
    // Over the dialog, so that it is moved and narrowed while it shows.
    window.findChild<THelpViewer*>()->move(dialog.pos());
    pressHelp(dialog);
  });
  // The sound dialog runs first, so the viewer is created there and reused for the configuration
  // dialog.
  Trigger(window, "Configuresound1");
  Trigger(window, "Configuregame1");
  QVERIFY(script.Done());

  QCOMPARE(headings.size(), 2);
  QVERIFY2(widths[1] < widths[0], "the second time was not narrowed");
  // One line height of the viewer's font is the tolerance: the heading must start within the first
  // line of the page.
  const int line = QFontMetrics(window.findChild<THelpViewer*>()->Browser()->font()).height();
  for (qsizetype time = 0; time < headings.size(); ++time)
    QVERIFY2(headings[time] >= 0 && headings[time] < line,
             qPrintable(QStringLiteral("time %1: heading %2 px below the top, %3 px wide")
                            .arg(time + 1)
                            .arg(headings[time])
                            .arg(widths[time])));
}

void TMainWindowTest::ConfigureBeforeTheFirstGameResizesAndStartsNothing() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  TModalScript script;
  script.Expect<TfmConfig>([](TfmConfig& dialog) {
    // Grid 12 is chosen in the dialog and applied by OK.
    Child<QSlider>(dialog, "tbSize")->setValue(12);
    Child<QPushButton>(dialog, "btOk")->click();
  });
  Trigger(window, "Configuregame1");
  QVERIFY(script.Done());
  // Only the configuration dialog appeared: without a game there is nothing to confirm.
  QCOMPARE(script.Shown(), QStringList{"orbalo::TfmConfig"});
  QCOMPARE(window.Settings().GridSize, 12);
  // 12 x 25 + 3 = 303, the small cell size at the new grid.
  QCOMPARE(Board(window)->size(), QSize(12 * 25 + 3, 12 * 25 + 3));
  QCOMPARE(window.width(), 12 * 25 + 3);
  // The resize does not start a game.
  QCOMPARE(window.Game().PlayState, psNoGame);
  QCOMPARE(StatusText(window), QStringLiteral("7 colors - 12 x 12"));
}

void TMainWindowTest::ConfigureDuringAGameAsksAndRestarts() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  Trigger(window, "NewGame1");
  // The score is set by hand so the restart can be seen to reset it.
  window.Game().State.Score = 50;
  TModalScript script;
  script.Expect<TfmConfig>([](TfmConfig& dialog) { Child<QPushButton>(dialog, "btOk")->click(); });
  // Button1 of the confirmation agrees to restart the game.
  script.Expect<TfmConfirm>([](TfmConfirm& dialog) { Child<QPushButton>(dialog, "Button1")->click(); });
  Trigger(window, "Configuregame1");
  QVERIFY(script.Done());
  QCOMPARE(window.Game().State.Score, 0);
  // The restarted game has 4 balls on the 81 cells.
  QCOMPARE(window.Game().State.FreeCells, 81 - 4);
  QCOMPARE(ScoreDisplay(window)->ShownText(), QStringLiteral("   0"));
}

void TMainWindowTest::DefaultSettingsWithoutAGameAskNothing() {
  // Every value here differs from the defaults, so each one that is reset can be checked.
  TWindowFixture fixture(QStringLiteral("[General]\nGrid=12\nColors=5\nMode=1\nShow Next=0\nBig=1\n"));
  auto& window = *fixture.window;
  QVERIFY(!Child<QAction>(window, "Shownextballs1")->isChecked());
  TModalScript script;
  Trigger(window, "Defaultsettings1");
  // No dialog appears, because there is no game to lose.
  QVERIFY(script.Shown().isEmpty());
  QCOMPARE(StatusText(window), QStringLiteral("7 colors - 9 x 9"));
  QVERIFY(Child<QAction>(window, "Shownextballs1")->isChecked());
  QVERIFY(!Preview(window)->isHidden());
  // 9 x 37 + 3 = 336: the default is big cells, unlike the small cells of a fresh fixture.
  QCOMPARE(Board(window)->width(), 9 * 37 + 3);
  QCOMPARE(window.Game().PlayState, psNoGame);
}

void TMainWindowTest::HiddenAboutTriggerMakesTurnsDropTwoBalls() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  TModalScript script;
  script.Expect<TfmAbout>([](TfmAbout& dialog) {
    // An Alt and right-button press and release on Button1 is what turns hack mode on; the plain
    // click after it closes the dialog.
    QTest::mousePress(Child<QPushButton>(dialog, "Button1"), Qt::RightButton, Qt::AltModifier);
    QTest::mouseRelease(Child<QPushButton>(dialog, "Button1"), Qt::RightButton, Qt::AltModifier);
    Child<QPushButton>(dialog, "Button1")->click();
  });
  Trigger(window, "About1");
  QVERIFY(script.Done());
  QVERIFY(window.Game().HackMode);

  Trigger(window, "NewGame1");
  const auto [row, col] = FirstBall(*fixture.window);
  // A neighbouring empty cell is always reachable, and four balls cannot complete a run.
  const auto& board = window.Game().State.Board;
  const auto isFree = [&](int r, int c) {
    return r >= 0 && r < 9 && c >= 0 && c < 9 && board[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0;
  };
  std::pair<int, int> target{-1, -1};
  for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 0}, std::pair{-1, 0}})
    if (isFree(row + dr, col + dc)) target = {row + dr, col + dc};
  QVERIFY(target.first >= 0);
  window.Game().HandleCellClick(row, col);
  window.Game().HandleCellClick(target.first, target.second);
  // 81 cells less the 4 from New Game, with the move itself freeing none, less the 2 balls dropped
  // in hack mode: 75 free.
  QCOMPARE(window.Game().State.FreeCells, 81 - 4 - 2);
}

void TMainWindowTest::EndingSignalsCloseTheDialogsAndSaveLikeExit_data() {
  QTest::addColumn<int>("number");
  // Each of the three ending signals runs the same path.
  QTest::newRow("terminate") << int(SIGTERM);
  QTest::newRow("hang-up") << int(SIGHUP);
  QTest::newRow("interrupt") << int(SIGINT);
}

// The signal arrives while the configuration dialog and a question over it are open: both close as their close
// boxes would (nothing of the dialog is applied), and the window saves as File > Exit does.
void TMainWindowTest::EndingSignalsCloseTheDialogsAndSaveLikeExit() {
  QFETCH(int, number);
  TWindowFixture fixture;
  auto& window = *fixture.window;
  window.show();
  Trigger(window, "NewGame1");
  // The score is inserted before the signal so the stored file can show it was saved.
  window.HighScores().InsertScore(0, 7, 9, 1, "Ann", 120);
  TEndingSignals endings;
  // The signal handler only reports Received; EndRun is what closes the dialogs and saves.
  connect(&endings, &TEndingSignals::Received, &window, &TfmOrbaloMain::EndRun);
  QStringList closed;
  TModalScript script;
  script.Expect<TfmConfig>([&](TfmConfig& dialog) {
    // Grid 12 is chosen but must never be applied, since the dialog is closed as by its close box.
    Child<QSlider>(dialog, "tbSize")->setValue(12);
    QMessageBox question(QMessageBox::Question, QStringLiteral("Orbalo"), QStringLiteral("Sure?"),
                         QMessageBox::Ok | QMessageBox::Cancel, &dialog);
    // exec returns only once the signal has closed the question; the dialog's visibility is taken
    // right after.
    closed << QString::number(question.exec());
    closed << QString::number(dialog.isVisible());
  });
  // This runs when the question above opens and raises the signal while both dialogs are open.
  script.Expect<QMessageBox>([number](QMessageBox&) { ::raise(number); });
  Trigger(window, "Configuregame1");

  QVERIFY(script.Done());
  QTRY_VERIFY(!window.isVisible());
  // The question ends with Cancel, and the configuration dialog is still visible at that moment,
  // so it is closed only after control returns to it.
  QCOMPARE(closed, (QStringList{QString::number(QMessageBox::Cancel), "1"}));
  // The grid stays 9: nothing of the dialog was applied.
  QCOMPARE(window.Settings().GridSize, 9);
  TIniFile saved(fixture.files.SettingsPath);
  QCOMPARE(saved.ReadInteger("General", "Grid", 0), 9);
  // The placement was saved as well, as on File > Exit.
  QVERIFY(saved.HasKey("MainForm", "NormalPos"));
  THighScoreTable stored;
  LoadHighScores(fixture.files.HighScorePath, stored);
  QCOMPARE(stored.Entry(0, 7, 9, 1).NameText(), std::string("Ann"));
}

// Nobody may be watching when the session manager asks for a save or a signal ends the run: a settings file that
// cannot be written is named in the log, never in a box that would wait for a click, and the high scores are saved.
void TMainWindowTest::UnattendedSavesReportFailuresOnlyInTheLog_data() {
  QTest::addColumn<int>("signal");  // 0: the session manager's save, the run going on
  QTest::newRow("session manager") << 0;
  QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TMainWindowTest::UnattendedSavesReportFailuresOnlyInTheLog() {
  QFETCH(int, signal);
  TWindowFixture fixture;
  auto& window = *fixture.window;
  window.show();
  window.HighScores().InsertScore(0, 7, 9, 1, "Ann", 120);
  TEndingSignals endings;
  connect(&endings, &TEndingSignals::Received, &window, &TfmOrbaloMain::EndRun);
  const QString path = QString::fromStdString(fixture.files.SettingsPath.string());
  // A folder at the settings file's path makes every write of it fail.
  QDir().mkpath(path);
  TModalScript script;
  // Both the placement and the settings go into the one file: two failed writes.
  QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unable to write to %1").arg(path)));
  QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unable to write to %1").arg(path)));

  if (signal == 0) {
    // SaveNow stands for the session manager's save: the run goes on and the window stays open.
    window.SaveNow();
    QVERIFY(window.isVisible());
  } else {
    ::raise(signal);
    // After the signal the window closes, through the event loop, so the test waits for it.
    QTRY_VERIFY(!window.isVisible());
  }

  // No modal dialog appeared in either case.
  QCOMPARE(script.Shown(), QStringList());
  THighScoreTable stored;
  LoadHighScores(fixture.files.HighScorePath, stored);
  QCOMPARE(stored.Entry(0, 7, 9, 1).NameText(), std::string("Ann"));
}

// A game on 9 x 9 whose next move fills the last free cell: the ball at (8, 7) goes to (8, 8) and the game ends
// with the score given. Colours repeat every four cells along a row and shift by two down a column: no line of
// five anywhere, even with any one cell recoloured.
void SetUpLastMove(TfmOrbaloMain& window, std::int32_t score) {
  // New Game first gives a running game, whose board is then overwritten.
  Trigger(window, "NewGame1");
  auto& state = window.Game().State;
  for (std::size_t row = 0; row < 9; ++row)
    for (std::size_t col = 0; col < 9; ++col) state.Board[row][col] = static_cast<std::int32_t>((2 * row + col) % 4 + 1);
  state.Board[8][8] = 0;
  // FreeCells is set to 1 to match the single empty cell.
  state.FreeCells = 1;
  state.Score = score;
}

void PlayLastMove(TfmOrbaloMain& window) {
  // Picks the ball at (8, 7); the second click moves it to the empty (8, 8).
  window.Game().HandleCellClick(8, 7);
  window.Game().HandleCellClick(8, 8);
}

// The last free cell filled by the drop after a move ends the game with a record; by the time the high scores
// show it, the record is in the file, before the program ever ends.
void TMainWindowTest::RecordIsStoredBeforeTheHighScoresShow() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  SetUpLastMove(window, 70);
  // Stays empty unless the record is already in the file when the high scores open.
  std::optional<std::int32_t> storedScore;
  TModalScript script;
  script.Expect<TfmNewRecord>([](TfmNewRecord& dialog) {
    Child<QLineEdit>(dialog, "edName")->setText(QStringLiteral("Tess"));
    Child<QPushButton>(dialog, "Button1")->click();
  });
  script.Expect<TfmHigh>([&](TfmHigh& dialog) {
    THighScoreTable stored;
    LoadHighScores(fixture.files.HighScorePath, stored);
    // The score is taken only if the file already holds the name, which shows the record was
    // written before the list appeared.
    if (stored.Entry(0, 7, 9, 1).NameText() == "Tess") storedScore = stored.Entry(0, 7, 9, 1).Score;
    dialog.accept();
  });
  PlayLastMove(window);

  QVERIFY(script.Done());
  // The stored score must be exactly the one set up.
  QCOMPARE(storedScore, std::optional<std::int32_t>(70));
}

// A name with a letter beyond ASCII goes into the high-score file as the bytes of its 8-bit code page, shows in
// the list as typed, and is offered again for the next record.
void TMainWindowTest::AccentedNameIsStoredShownAndOfferedAgain() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  const QString name = QStringLiteral("J\u00FCrgen");
  QStringList prefills;
  QStringList listed;
  TModalScript script;
  // Two records are played, each asking for a name and then showing the list.
  for (int record = 0; record < 2; ++record) {
    script.Expect<TfmNewRecord>([&](TfmNewRecord& dialog) {
      // The name offered before it is replaced is kept, for the prefill check at the end.
      prefills << Child<QLineEdit>(dialog, "edName")->text();
      Child<QLineEdit>(dialog, "edName")->setText(name);
      Child<QPushButton>(dialog, "Button1")->click();
    });
    script.Expect<TfmHigh>([&](TfmHigh& dialog) {
      // Column 1 of the top row holds the name of the best score.
      listed << Child<QTreeWidget>(dialog, "List")->topLevelItem(0)->text(1);
      dialog.accept();
    });
  }

  SetUpLastMove(window, 70);
  PlayLastMove(window);
  QFile scores(QString::fromStdString(fixture.files.HighScorePath.string()));
  QVERIFY(scores.open(QIODevice::ReadOnly));
  // The first slot of normal mode, 7 colours, 9 x 9: a length byte, then the name.
  QCOMPARE(scores.readAll().mid(4800, 7), QByteArray("\x06J\xFCrgen", 7));
  // 80 beats the earlier 70, so the second game is a record too and takes the top row.
  SetUpLastMove(window, 80);
  PlayLastMove(window);

  QVERIFY(script.Done());
  // The first record offers an empty name, the second the name typed for the first.
  QCOMPARE(prefills, (QStringList{QString(), name}));
  // Both times the list shows the name as typed.
  QCOMPARE(listed, (QStringList{name, name}));
}

// The sound dialog lists a wave file whose name the settings file's 8-bit code page holds, and leaves out one it
// cannot hold, which could be chosen but never found again.
void TMainWindowTest::SoundListKeepsToTheFilesCodePage() {
  TWindowFixture fixture;
  for (const QString& name : {QStringLiteral("\u00E9t\u00E9.wav"), QStringLiteral("\u65E5\u672C.wav")}) {
    // Empty wave files in the fixture's folder are enough for the dialog to list them.
    QFile wave(fixture.folder.filePath(name));
    QVERIFY(wave.open(QIODevice::WriteOnly));
  }
  QStringList files;
  TModalScript script;
  script.Expect<TfmSound>([&files](TfmSound& dialog) {
    const auto* list = Child<QListWidget>(dialog, "lbWavs");
    // Every entry of the list is collected, so an extra entry fails the comparison as well.
    for (int row = 0; row < list->count(); ++row) files << list->item(row)->text();
    Child<QPushButton>(dialog, "btOk")->click();
  });
  Trigger(*fixture.window, "Configuresound1");

  QVERIFY(script.Done());
  // Only the name the code page can hold is listed.
  QCOMPARE(files, QStringList{QStringLiteral("\u00E9t\u00E9.wav")});
}

QTEST_MAIN(TMainWindowTest)
#include "MainWindowTest.moc"
