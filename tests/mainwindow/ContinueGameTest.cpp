// Quitting with a game in progress and going on with it at the next start: the file the end writes, the menu
// item that offers it, the switch to the game's configuration, and what is never kept.
#include "BallCells.h"
#include "Controls.h"
#include "MainWindowStart.h"
#include "ModalScript.h"
#include "PictureMatch.h"
#include "ProgramFiles.h"
#include "RecordingChannel.h"
#include "SavedGameFile.h"
#include "SavedGameSample.h"
#include "uHigh.h"
#include "uMain.h"
#include "uNewRecord.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orbalo;

namespace {

QAction* ContinueItem(const QWidget& window) { return Child<QAction>(window, "ContinueLastGame1"); }
TDrawGrid* Board(const QWidget& window) { return Child<TDrawGrid>(window, "dgGame"); }
QString StatusText(const QWidget& window) { return Child<QLabel>(window, "Status")->text(); }
QString ScoreShown(const QWidget& window) { return Child<TLedDisplay>(window, "ldscore")->ShownText(); }


QByteArray Bytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }


QImage CellImage(TDrawGrid* grid, int col, int row) { return GrabWidget(grid).copy(grid->CellRect(col, row)); }

}  // namespace

class TContinueGameTest : public QObject {
  Q_OBJECT

 private slots:
  void QuitWithAGameAndContinueItAtTheNextStart();
  void ContinueSwitchesToTheGamesConfigurationWithoutAsking();
  void MenuItemOffersOnlyAGameToContinue_data();
  void MenuItemOffersOnlyAGameToContinue();
  void NewGameThrowsTheSavedGameAway();
  void GameThatEndsIsNotSaved_data();
  void GameThatEndsIsNotSaved();
};

void TContinueGameTest::QuitWithAGameAndContinueItAtTheNextStart() {
  TWindowFixture runs;
  auto* first = &runs.Start();
  QCOMPARE(Child<QMenu>(*first, "File1")->actions().value(1), ContinueItem(*first));
  QCOMPARE(ContinueItem(*first)->text(), QStringLiteral("Continue &Last Game"));
  QVERIFY(!ContinueItem(*first)->isEnabled());
  Trigger(*first, "NewGame1");
  first->Game().HackMode = true;
  first->Game().State.Score = 37;
  // A picked ball is not kept: the next run waits for a pick.
  const auto& board = first->Game().State.Board;
  for (int cell = 0; cell < 81 && first->Game().PlayState == psPickBall; ++cell)
    first->Game().HandleCellClick(cell / 9, cell % 9);
  QCOMPARE(first->Game().PlayState, psPickTarget);
  const TBoard kept = board;
  const auto next = first->Game().State.NextColors;
  const QString status = StatusText(*first);
  first->close();
  QVERIFY(QFile::exists(runs.SavedGamePath()));

  auto* second = &runs.Start();
  // The window starts as it always does, only the item is on offer.
  QVERIFY(ContinueItem(*second)->isEnabled());
  QCOMPARE(second->Game().PlayState, psNoGame);
  QCOMPARE(StatusText(*second), QStringLiteral("7 colors - 9 x 9"));
  QCOMPARE(ScoreShown(*second), QStringLiteral("   0"));

  Trigger(*second, "ContinueLastGame1");
  QCOMPARE(second->Game().State.Board, kept);
  QCOMPARE(second->Game().State.NextColors, next);
  QCOMPARE(second->Game().State.Score, 37);
  QCOMPARE(second->Game().PlayState, psPickBall);
  QCOMPARE(ScoreShown(*second), QStringLiteral("  37"));
  QCOMPARE(StatusText(*second), status);
  // Continued once: the file is gone and the item with it.
  QVERIFY(!QFile::exists(runs.SavedGamePath()));
  QVERIFY(!ContinueItem(*second)->isEnabled());

  // Hack mode stayed with the first run: a move drops three balls again.
  QVERIFY(!second->Game().HackMode);
  const auto isFree = [&](int r, int c) {
    return r >= 0 && r < 9 && c >= 0 && c < 9 && kept[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0;
  };
  for (int cell = 0; cell < 81; ++cell) {
    const int row = cell / 9;
    const int col = cell % 9;
    if (isFree(row, col)) continue;
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 0}, std::pair{-1, 0}}) {
      if (!isFree(row + dr, col + dc)) continue;
      second->Game().HandleCellClick(row, col);
      second->Game().HandleCellClick(row + dr, col + dc);
      QCOMPARE(second->Game().State.FreeCells, 81 - 4 - 3);
      return;
    }
  }
  QFAIL("no ball with a free neighbour");
}

void TContinueGameTest::ContinueSwitchesToTheGamesConfigurationWithoutAsking() {
  TWindowFixture runs;
  runs.WriteSavedGame(Bytes(EncodeSavedGame(SampleSavedGame())));
  auto* window = &runs.Start(QStringLiteral("[General]\nBig=1\n"));
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QSize before = window->size();
  TModalScript script;

  Trigger(*window, "ContinueLastGame1");

  QVERIFY(script.Shown().isEmpty());
  QCOMPARE(window->Settings().GridSize, 12);
  QCOMPARE(window->Settings().ColorCount, 9);
  QVERIFY(window->Settings().EasyMode);
  QCOMPARE(window->Settings().ColorOrder, SampleSavedGame().ColorOrder);
  QVERIFY(window->Settings().BigSize);
  QCOMPARE(Board(*window)->size(), QSize(12 * 37 + 3, 12 * 37 + 3));
  QCOMPARE(window->size(), before + QSize(3 * 37, 3 * 37));
  QCOMPARE(StatusText(*window), QStringLiteral("9 colors - 12 x 12 (Easy mode) (3%)"));
  QCOMPARE(ScoreShown(*window), QStringLiteral("1234"));
  // Colour 9 is drawn with picture 8, on the board big and in the preview small.
  QString difference = PictureDifference(CellImage(Board(*window), 0, 0), ExpectedCell(8, true, false));
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
  difference = PictureDifference(CellImage(Child<TDrawGrid>(*window, "dgNext"), 1, 0), ExpectedCell(8, false, false));
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TContinueGameTest::MenuItemOffersOnlyAGameToContinue_data() {
  QTest::addColumn<QByteArray>("file");  // "folder": a folder at the file's place; empty: no file
  QTest::addColumn<bool>("offered");
  QTest::addColumn<QString>("logged");
  const QByteArray game = Bytes(EncodeSavedGame(SampleSavedGame()));
  QByteArray flipped = game;
  flipped[1130] = static_cast<char>(flipped[1130] ^ 0x40);
  QByteArray later = game;
  later[8] = 2;
  QTest::newRow("no file") << QByteArray() << false << QString();
  QTest::newRow("a saved game") << game << true << QString();
  QTest::newRow("a damaged one") << flipped << false << QStringLiteral("check does not match");
  QTest::newRow("cut short") << game.left(700) << false << QStringLiteral("length 700");
  QTest::newRow("of a later version") << later << false << QStringLiteral("version 2");
  QTest::newRow("a foreign file") << QByteArray("[General]\nGrid=9\n") << false << QStringLiteral("not a saved game");
  QTest::newRow("a folder") << QByteArray("folder") << false << QString();
}

void TContinueGameTest::MenuItemOffersOnlyAGameToContinue() {
  QFETCH(QByteArray, file);
  QFETCH(bool, offered);
  QFETCH(QString, logged);
  TWindowFixture runs;
  if (file == "folder")
    QDir().mkpath(runs.SavedGamePath());
  else if (!file.isEmpty())
    runs.WriteSavedGame(file);
  if (!logged.isEmpty())
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("orbalo\\.sav holds no game .*%1")
                                                              .arg(QRegularExpression::escape(logged))));
  TModalScript script;
  auto* window = &runs.Start();
  QCOMPARE(ContinueItem(*window)->isEnabled(), offered);
  QVERIFY(script.Shown().isEmpty());

  // Closing before any game leaves whatever lies there as it was.
  window->close();
  if (file == "folder")
    QVERIFY(QFileInfo(runs.SavedGamePath()).isDir());
  else
    QCOMPARE(runs.SavedGameBytes(), file);
}

void TContinueGameTest::NewGameThrowsTheSavedGameAway() {
  TWindowFixture runs;
  runs.WriteSavedGame(Bytes(EncodeSavedGame(SampleSavedGame())));
  auto* window = &runs.Start();
  QVERIFY(ContinueItem(*window)->isEnabled());

  Trigger(*window, "NewGame1");
  QVERIFY(!QFile::exists(runs.SavedGamePath()));
  QVERIFY(!ContinueItem(*window)->isEnabled());
  QCOMPARE(window->Settings().GridSize, 9);

  // The new game is the one the end keeps.
  window->close();
  const TSavedGameRead read = LoadSavedGame(runs.files.SavedGamePath());
  QVERIFY(read.Game.has_value());
  QCOMPARE(read.Game->Board, window->Game().State.Board);
}

void TContinueGameTest::GameThatEndsIsNotSaved_data() {
  QTest::addColumn<bool>("bySignal");
  QTest::newRow("close box") << false;
  // The signal's ending closes the dialogs, after which the game starts the next one: nobody played that one.
  QTest::newRow("ending signal") << true;
}

void TContinueGameTest::GameThatEndsIsNotSaved() {
  QFETCH(bool, bySignal);
  TWindowFixture runs;
  auto* window = &runs.Start(QStringLiteral("[General]\nMode=1\n[Sounds]\nUse=0\n"));
  window->show();
  Trigger(*window, "NewGame1");
  // A board without runs and two cells free: the move and its drops fill it, and the game ends with a record.
  TGameState& state = window->Game().State;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col)
      state.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = (row + 2 * col) % 7 + 1;
  state.Board[8][7] = 0;
  state.Board[8][8] = 0;
  state.FreeCells = 2;
  state.Score = 100;

  // The end of the program may come while the record's dialogs are open, the full board behind them.
  TModalScript script;
  script.Expect<TfmNewRecord>([&window, bySignal](TfmNewRecord& dialog) {
    Child<QLineEdit>(dialog, "edName")->setText(QStringLiteral("Ann"));
    if (bySignal) {
      window->EndRun();
      return;
    }
    window->close();
    Child<QPushButton>(dialog, "Button1")->click();
  });
  script.Expect<TfmHigh>([bySignal](TfmHigh& dialog) {
    if (!bySignal) Child<QPushButton>(dialog, "Button1")->click();
  });
  window->Game().HandleCellClick(0, 0);
  window->Game().HandleCellClick(8, 8);

  QVERIFY(script.Done());
  QTRY_VERIFY(!window->isVisible());
  QCOMPARE(window->HighScores().Entry(1, 7, 9, 1).Score, 100);
  QVERIFY(!QFile::exists(runs.SavedGamePath()));
}

QTEST_MAIN(TContinueGameTest)
#include "ContinueGameTest.moc"
