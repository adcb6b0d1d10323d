// Playing with the keyboard: the board's focus, the cursor that arrows steer and its frame, Space and Enter acting
// as a press on the cursor's cell, and the cursor's place when a game starts.
#include "BallCells.h"
#include "Controls.h"
#include "MainWindowStart.h"
#include "ModalScript.h"
#include "PictureMatch.h"
#include "ProgramFiles.h"
#include "RecordingChannel.h"
#include "SavedGameFile.h"
#include "SavedGameSample.h"
#include "uAbout.h"
#include "uConfig.h"
#include "uConfirm.h"
#include "uHigh.h"
#include "uMain.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

using namespace orbalo;

namespace {

using TCell = std::pair<int, int>;  // (row, column)

// Every test reaches the board through the child named "dgGame".
TBoardView* Board(const QWidget& window) { return Child<TBoardView>(window, "dgGame"); }

// A main window on screen and active, so that keys reach it the way a player's do: through the window to the
// control that has the focus, past the menu's shortcuts.
struct TKeysFixture : TWindowFixture {
  // Shown at construction; each test still waits for activation before sending keys.
  explicit TKeysFixture(const QString& settingsText = {}) : TWindowFixture(settingsText) { window->show(); }

  // Takes a key and its modifiers packed into one int, as the data rows store them. It sends them
  // to the window handle so they are routed to the focus widget.
  void Press(int combined) const {
    const QKeyCombination key = QKeyCombination::fromCombined(combined);
    QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
  }

  // Arrows from wherever the cursor stands to the cell, then the key that acts on it.
  void ActOn(TCell cell, Qt::Key act) const {
    while (Board(*window)->Cursor().Row() < cell.first) Press(Qt::Key_Down);
    while (Board(*window)->Cursor().Row() > cell.first) Press(Qt::Key_Up);
    while (Board(*window)->Cursor().Col() < cell.second) Press(Qt::Key_Right);
    while (Board(*window)->Cursor().Col() > cell.second) Press(Qt::Key_Left);
    // The loops above need a game in play. Before the first game arrows do not move the cursor,
    // and the loops would never end.
    Press(act);
  }

  void MousePress(TCell cell) const {
    // CellRect takes (column, row), the reverse of TCell's order.
    QTest::mousePress(Board(*window), Qt::LeftButton, {}, Board(*window)->CellRect(cell.second, cell.first).center());
  }

  // The files of the cues played so far.
  QStringList Cues() const {
    // channel->Played holds full paths; only file names are compared.
    QStringList names;
    for (const QString& path : channel->Played) names << QFileInfo(path).fileName();
    return names;
  }

  TCell CursorCell() const { return {Board(*window)->Cursor().Row(), Board(*window)->Cursor().Col()}; }

  // Grabs the whole board and crops it to one cell, so a frame drawn past the cell's edges would
  // not show here.
  QImage CellImage(TCell cell) const { return GrabWidget(Board(*window)).copy(Board(*window)->CellRect(cell.second, cell.first)); }
};

// A board on which every kind of press has its outcome: B is walled in, E is an empty cell walled in, and A
// completes a run of five at the bottom left when it moves to (8, 4).
constexpr TCell BallA{2, 2};
// B is walled on all four sides by colour 2, and the empty cell E by colour 4. Row 8, columns 0 to
// 3 hold colour 1, so A (colour 1) moved to (8, 4) makes five in a row.
constexpr TCell BallB{4, 4};
constexpr TCell WalledEmpty{6, 6};
constexpr TCell RunEnd{8, 4};

void LayOutKnownBoard(TGame& game) {
  TBoard& board = game.State.Board;
  const auto put = [&board](TCell cell, int colour) {
    board[static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)] = colour;
  };
  // Clears the board first, so no ball from the game's start remains.
  board = TBoard{};
  put(BallA, 1);
  put(BallB, 3);
  for (const TCell& wall : {TCell{3, 4}, TCell{5, 4}, TCell{4, 3}, TCell{4, 5}}) put(wall, 2);
  for (const TCell& wall : {TCell{5, 6}, TCell{7, 6}, TCell{6, 5}, TCell{6, 7}}) put(wall, 4);
  for (int col = 0; col < 4; ++col) put({8, col}, 1);
  // 2 balls + 4 walls + 4 walls + 4 in row 8 make 14 balls on the 81 cells of 9 x 9. The count
  // must be set by hand, since the board was written directly.
  game.State.FreeCells = 81 - 14;
}

}  // namespace

class TBoardKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void boardHasTheFocusAndShortcutsStillWork();
  void arrowsShowAndMoveTheCursor_data();
  void arrowsShowAndMoveTheCursor();
  void actKeyPlaysLikeAPressOnTheCursorCell_data();
  void actKeyPlaysLikeAPressOnTheCursorCell();
  void mousePressMovesTheCursorAsItIs();
  void everyNewGameHidesTheCursorAtTheTopLeft_data();
  void everyNewGameHidesTheCursorAtTheTopLeft();
  void continuingAGameHidesTheCursorAtTheTopLeft();
  void cursorFrameIsDrawnInsideItsCell_data();
  void cursorFrameIsDrawnInsideItsCell();
};

void TBoardKeysTest::boardHasTheFocusAndShortcutsStillWork() {
  TKeysFixture fixture;
  auto& window = *fixture.window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(QApplication::focusWidget(), Board(window));

  // Ctrl+N still starts a game while the board holds the focus.
  fixture.Press((Qt::CTRL | Qt::Key_N).toCombined());
  QCOMPARE(window.Game().PlayState, psPickBall);
  fixture.Press(Qt::Key_Right);
  QCOMPARE(fixture.CursorCell(), TCell(0, 1));

  TModalScript script;
  // Both dialogs are closed with their Button1; Ctrl+H opens the high scores and the About action
  // opens the other one.
  script.Expect<TfmHigh>([](TfmHigh& dialog) { Child<QPushButton>(dialog, "Button1")->click(); });
  script.Expect<TfmAbout>([](TfmAbout& dialog) { Child<QPushButton>(dialog, "Button1")->click(); });
  fixture.Press((Qt::CTRL | Qt::Key_H).toCombined());
  Trigger(window, "About1");
  QVERIFY(script.Done());
  // The board keeps the window's focus, and has it again as soon as the window is active again.
  QCOMPARE(window.focusWidget(), Board(window));
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(QApplication::focusWidget(), Board(window));
  fixture.Press(Qt::Key_Down);
  QCOMPARE(fixture.CursorCell(), TCell(1, 1));
  // Shown() lists the dialogs that opened, by type name, in order.
  QCOMPARE(script.Shown(), (QStringList{"orbalo::TfmHigh", "orbalo::TfmAbout"}));
}

void TBoardKeysTest::arrowsShowAndMoveTheCursor_data() {
  QTest::addColumn<QString>("settings");
  QTest::addColumn<bool>("game");
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<TCell>("cell");
  QTest::addColumn<bool>("shown");
  const int right = Qt::Key_Right;
  const int down = Qt::Key_Down;
  const int left = Qt::Key_Left;
  const int up = Qt::Key_Up;
  // times(key, n) gives n presses of one key.
  const auto times = [](int key, int count) { return QList<int>(count, key); };
  QTest::newRow("a new game: hidden at the top left") << QString() << true << QList<int>{} << TCell(0, 0) << false;
  QTest::newRow("the first press shows and moves") << QString() << true << QList<int>{right} << TCell(0, 1) << true;
  // The first arrow always shows the cursor; against the edge it does not move as well.
  QTest::newRow("a first press against the edge only shows") << QString() << true << QList<int>{up} << TCell(0, 0)
                                                              << true;
  QTest::newRow("down three, right two") << QString() << true << QList<int>{down, down, right, down, right}
                                         << TCell(3, 2) << true;
  QTest::newRow("left and up come back") << QString() << true << QList<int>{down, right, right, left, up}
                                         << TCell(0, 1) << true;
  QTest::newRow("stops at the right and bottom edges of 9 x 9")
      << QString() << true << times(right, 12) + times(down, 12) << TCell(8, 8) << true;
  QTest::newRow("stops at the left edge, no wrap") << QString() << true << times(right, 2) + times(left, 5)
                                                   << TCell(0, 0) << true;
  QTest::newRow("stops at the edges of 16 x 16") << QStringLiteral("[General]\nGrid=16\n") << true
                                                 << times(down, 20) + times(right, 20) << TCell(15, 15) << true;
  // Keypad arrows carry KeypadModifier and still steer.
  QTest::newRow("keypad arrows")
      << QString() << true
      << QList<int>{(Qt::KeypadModifier | Qt::Key_Down).toCombined(), (Qt::KeypadModifier | Qt::Key_Right).toCombined()}
      << TCell(1, 1) << true;
  // Any of Ctrl, Shift or Alt leaves the cursor where it is and hidden.
  QTest::newRow("arrows with Ctrl, Shift or Alt are not ours")
      << QString() << true
      << QList<int>{(Qt::CTRL | Qt::Key_Right).toCombined(), (Qt::SHIFT | Qt::Key_Down).toCombined(),
                    (Qt::ALT | Qt::Key_Down).toCombined()}
      << TCell(0, 0) << false;
  // Without a game, neither arrows nor the act keys move or show the cursor.
  QTest::newRow("before the first game nothing happens")
      << QString() << false << QList<int>{right, down, int(Qt::Key_Space), int(Qt::Key_Return)} << TCell(0, 0)
      << false;
}

void TBoardKeysTest::arrowsShowAndMoveTheCursor() {
  QFETCH(QString, settings);
  QFETCH(bool, game);
  QFETCH(QList<int>, keys);
  QFETCH(TCell, cell);
  QFETCH(bool, shown);
  TKeysFixture fixture(settings);
  auto& window = *fixture.window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  if (game) Trigger(window, "NewGame1");
  // The state is taken after the game starts, so the compare below covers only the keys' effect.
  const TGameState before = window.Game().State;
  for (const int key : keys) fixture.Press(key);
  QCOMPARE(fixture.CursorCell(), cell);
  QCOMPARE(Board(window)->Cursor().Shown(), shown);
  // Steering alone changes nothing in the game.
  QCOMPARE(window.Game().State.Board, before.Board);
  QCOMPARE(window.Game().PlayState, game ? psPickBall : psNoGame);
}

void TBoardKeysTest::actKeyPlaysLikeAPressOnTheCursorCell_data() {
  QTest::addColumn<int>("act");
  QTest::newRow("Space") << int(Qt::Key_Space);
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

// The same cells pressed with the mouse in one window and with the keys in another of the same seed: an empty
// cell while no ball is picked, a pick, a re-pick, a target out of reach, a move that completes a run, and a move
// that brings new balls.
void TBoardKeysTest::actKeyPlaysLikeAPressOnTheCursorCell() {
  QFETCH(int, act);
  TKeysFixture mouse;
  TKeysFixture keys;
  // Keys go to the active window, so the keys window must be active; mouse presses are sent
  // straight to the widget.
  QVERIFY(QTest::qWaitForWindowActive(keys.window.get()));
  for (TKeysFixture* fixture : {&mouse, &keys}) {
    Trigger(*fixture->window, "NewGame1");
    LayOutKnownBoard(fixture->window->Game());
  }
  // In order: an empty cell with nothing picked, a pick of walled-in B, a re-pick of A, a target
  // that cannot be reached, the move that completes the run, a pick of B's upper wall, and a move
  // to the top-right corner.
  const QList<std::pair<TCell, TPlayState>> presses{
      {{0, 0}, psPickBall},      {BallB, psPickTarget}, {BallA, psPickTarget}, {WalledEmpty, psPickTarget},
      {RunEnd, psPickBall},      {{3, 4}, psPickTarget}, {{0, 8}, psPickBall},
  };
  for (const auto& [cell, state] : presses) {
    mouse.MousePress(cell);
    // Checked again before each key sequence, so the keys window is active after the mouse press
    // on the other window.
    QVERIFY(QTest::qWaitForWindowActive(keys.window.get()));
    keys.ActOn(cell, static_cast<Qt::Key>(act));
    const QString where = QStringLiteral("after (%1, %2)").arg(cell.first).arg(cell.second);
    QCOMPARE(keys.CursorCell(), cell);
    QVERIFY(Board(*keys.window)->Cursor().Shown());
    QVERIFY2(keys.window->Game().PlayState == state, qPrintable(where));
    QVERIFY2(keys.window->Game().PlayState == mouse.window->Game().PlayState, qPrintable(where));
    QVERIFY2(keys.window->Game().State.Board == mouse.window->Game().State.Board, qPrintable(where));
    QVERIFY2(keys.window->Game().State.SourceRow == mouse.window->Game().State.SourceRow, qPrintable(where));
    QVERIFY2(keys.window->Game().State.SourceCol == mouse.window->Game().State.SourceCol, qPrintable(where));
    QVERIFY2(keys.window->Game().State.NextColors == mouse.window->Game().State.NextColors, qPrintable(where));
    QCOMPARE(keys.window->Game().State.FreeCells, mouse.window->Game().State.FreeCells);
    QCOMPARE(keys.Cues(), mouse.Cues());
  }
  // The five-ball run scores 10 and empties (8, 4).
  QCOMPARE(keys.window->Game().State.Score, 10);
  QCOMPARE(keys.window->Game().State.Board[8][4], 0);
  // Seven presses give five cues, so some presses play none; both windows must agree on each one.
  QCOMPARE(keys.Cues(), (QStringList{"source.wav", "dest.wav", "line.wav", "source.wav", "dest.wav"}));
}

void TBoardKeysTest::mousePressMovesTheCursorAsItIs() {
  TKeysFixture fixture;
  auto& window = *fixture.window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  Trigger(window, "NewGame1");
  LayOutKnownBoard(window.Game());

  // (7, 3) is empty and nothing is picked, so the press only moves the cursor.
  fixture.MousePress({7, 3});
  QCOMPARE(fixture.CursorCell(), TCell(7, 3));
  QVERIFY(!Board(window)->Cursor().Shown());
  // The cursor was moved by the mouse press, so the first arrow goes from (7, 3) to (7, 4) and
  // shows it.
  fixture.Press(Qt::Key_Right);
  QCOMPARE(fixture.CursorCell(), TCell(7, 4));
  QVERIFY(Board(window)->Cursor().Shown());

  // A mouse press leaves a shown cursor shown.
  fixture.MousePress(BallA);
  QCOMPARE(fixture.CursorCell(), BallA);
  QVERIFY(Board(window)->Cursor().Shown());
  QCOMPARE(window.Game().PlayState, psPickTarget);
}

void TBoardKeysTest::everyNewGameHidesTheCursorAtTheTopLeft_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("newGame");
  QTest::newRow("New Game") << "NewGame1" << true;
  QTest::newRow("Ctrl+N") << "Ctrl+N" << true;
  QTest::newRow("a configuration change") << "Configuregame1" << true;
  QTest::newRow("the default settings") << "Defaultsettings1" << true;
  QTest::newRow("the end of a game") << "end" << true;
  // Big Size keeps the game, so the cursor stays where the keys left it.
  QTest::newRow("Big Size goes on with the game and the cursor") << "BigSize1" << false;
}

void TBoardKeysTest::everyNewGameHidesTheCursorAtTheTopLeft() {
  QFETCH(QString, how);
  QFETCH(bool, newGame);
  TKeysFixture fixture;
  auto& window = *fixture.window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  Trigger(window, "NewGame1");
  LayOutKnownBoard(window.Game());
  // Moves to (2, 1); the first Down both shows and moves.
  for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) fixture.Press(key);
  QCOMPARE(fixture.CursorCell(), TCell(2, 1));

  TModalScript script;
  // Config is accepted with its OK button, then any confirmation with Button1. Done() is not
  // checked, so a way that asks nothing still passes.
  if (how == QLatin1String("Configuregame1"))
    script.Expect<TfmConfig>([](TfmConfig& dialog) { Child<QPushButton>(dialog, "btOk")->click(); });
  script.Expect<TfmConfirm>([](TfmConfirm& dialog) { Child<QPushButton>(dialog, "Button1")->click(); });
  if (how == QLatin1String("Ctrl+N"))
    fixture.Press((Qt::CTRL | Qt::Key_N).toCombined());
  else if (how == QLatin1String("end"))
    window.Game().EndGame();
  else
    Trigger(window, how.toLatin1().constData());

  // 81 - 4 is the free count expected on a fresh 9 x 9 board. 81 - 14 means the laid-out board is
  // still there.
  QCOMPARE(window.Game().State.FreeCells, newGame ? 81 - 4 : 81 - 14);
  QCOMPARE(fixture.CursorCell(), newGame ? TCell(0, 0) : TCell(2, 1));
  QCOMPARE(Board(window)->Cursor().Shown(), !newGame);
}

// A kept game goes on with the cursor where every game starts, although its score is not 0 and its board is
// smaller than the one the cursor stood on: a cursor left at (15, 15) would lie off the 9 x 9 board.
void TBoardKeysTest::continuingAGameHidesTheCursorAtTheTopLeft() {
  // The grid is set to 9, and the two cells past the 9 x 9 grid are emptied. FreeCells is set to
  // match, so SavedGameProblem accepts the game.
  TSavedGame kept = SampleSavedGame();
  kept.GridSize = 9;
  kept.Board[0][11] = 0;
  kept.Board[11][0] = 0;
  kept.FreeCells = 81 - 2;
  QVERIFY(SavedGameProblem(kept).empty());
  TKeysFixture fixture(QStringLiteral("[General]\nGrid=16\n"));
  auto& window = *fixture.window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  Trigger(window, "NewGame1");
  // Each Down and Right pair moves one step along the diagonal, from (0, 0) to (15, 15) on the 16
  // x 16 board.
  while (fixture.CursorCell() != TCell(15, 15)) {
    fixture.Press(Qt::Key_Down);
    fixture.Press(Qt::Key_Right);
  }

  // As if kept by an earlier run: New Game took away the file there was.
  QVERIFY(SaveSavedGame(fixture.files.SavedGamePath(), kept));
  // QAction::trigger does nothing on a disabled action, so the action is enabled by hand.
  Child<QAction>(window, "ContinueLastGame1")->setEnabled(true);
  Trigger(window, "ContinueLastGame1");

  QCOMPARE(window.Game().State.Score, 1234);
  // Continuing takes the grid from the kept game, not from the settings.
  QCOMPARE(window.Settings().GridSize, 9);
  QCOMPARE(fixture.CursorCell(), TCell(0, 0));
  QVERIFY(!Board(window)->Cursor().Shown());
  // The first arrow shows the cursor and moves it on the board of the kept game.
  fixture.Press(Qt::Key_Right);
  QCOMPARE(fixture.CursorCell(), TCell(0, 1));
}

void TBoardKeysTest::cursorFrameIsDrawnInsideItsCell_data() {
  QTest::addColumn<bool>("big");
  QTest::addColumn<bool>("onBall");
  QTest::newRow("small, on a ball") << false << true;
  QTest::newRow("small, on an empty cell") << false << false;
  QTest::newRow("big, on a ball") << true << true;
  QTest::newRow("big, on an empty cell") << true << false;
}

void TBoardKeysTest::cursorFrameIsDrawnInsideItsCell() {
  QFETCH(bool, big);
  QFETCH(bool, onBall);
  TKeysFixture fixture(big ? QStringLiteral("[General]\nBig=1\n") : QString());
  auto& window = *fixture.window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  Trigger(window, "NewGame1");
  LayOutKnownBoard(window.Game());
  // A is at (2, 2); (2, 1) is an empty cell on the laid-out board.
  const TCell target = onBall ? BallA : TCell{2, 1};
  // -1 asks for an empty cell; otherwise the cell shows the first colour of the order.
  const QImage plain = ExpectedCell(onBall ? window.Settings().ColorOrder[0] : -1, big, false);
  // The cursor is still hidden at (0, 0), so the target cell shows no frame.
  QVERIFY2(PicturesMatch(fixture.CellImage(target), plain), "the hidden cursor shows");

  fixture.Press(Qt::Key_Down);
  fixture.Press(Qt::Key_Down);
  fixture.Press(Qt::Key_Right);
  // Down, Down, Right reaches (2, 1); one more Right reaches A at (2, 2).
  if (onBall) fixture.Press(Qt::Key_Right);
  QCOMPARE(fixture.CursorCell(), target);

  QImage framed = plain;
  const QRgb highlight = window.palette().color(QPalette::Highlight).rgb();
  // The palette highlight must differ from white; otherwise the expected frame could not be told
  // apart.
  QVERIFY(highlight != qRgb(255, 255, 255));
  // The frame is 2 pixels wide on each edge, and the cell is square. For a 30-pixel cell, last is
  // 29 and the frame covers x and y = 0, 1, 28 and 29.
  const int last = framed.width() - 1;
  for (int y = 0; y <= last; ++y)
    for (int x = 0; x <= last; ++x)
      if (x < 2 || y < 2 || x > last - 2 || y > last - 2) framed.setPixel(x, y, highlight);
  // PictureDifference is empty on a match; otherwise its text explains the failure.
  const QString difference = PictureDifference(fixture.CellImage(target), framed);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
  // The cells the cursor passed over keep no frame.
  QVERIFY(PicturesMatch(fixture.CellImage({2, 0}), ExpectedCell(-1, big, false)));
  QVERIFY(PicturesMatch(fixture.CellImage({0, 0}), ExpectedCell(-1, big, false)));
}

QTEST_MAIN(TBoardKeysTest)
#include "BoardKeysTest.moc"
