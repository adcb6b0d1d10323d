// Ball symbols in the main window: the Tools item, every ball of board and preview drawn with its symbol while it
// is on, the choice kept across a restart and left alone by the default settings, and the configuration strip.
#include "BallCells.h"
#include "Controls.h"
#include "DrawGrid.h"
#include "IniFile.h"
#include "MainWindowStart.h"
#include "ModalScript.h"
#include "PictureMatch.h"
#include "ProgramFiles.h"
#include "RecordingChannel.h"
#include "uConfig.h"
#include "uMain.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orbalo;

namespace {

// Both grids are looked up by object name on each call, so nothing is cached between windows of
// one player.
TDrawGrid* Board(const QWidget& window) { return Child<TDrawGrid>(window, "dgGame"); }
TDrawGrid* Preview(const QWidget& window) { return Child<TDrawGrid>(window, "dgNext"); }

// Main windows of one player: each new one reads the files the last one wrote.
struct TPlayer : TWindowFixture {
  // A new TIniFile is built from the path on every call, so a check made after a window closes
  // starts from the file as that window left it.
  TIniFile Settings() const { return TIniFile(files.SettingsPath); }

  // Every ball of board and preview, compared with the pictures with or without symbols; empty when all match.
  QString BallsDrawn(bool symbols) const {
    const TGame& game = window->Game();
    const TGameSettings& settings = window->Settings();
    // Board colours start at 1 and 0 marks an empty cell, so colour 1 takes ColorOrder[0] and
    // colour 5 takes ColorOrder[4]; the result is the picture index that ExpectedCell draws.
    const auto picture = [&settings](int colour) { return settings.ColorOrder[static_cast<std::size_t>(colour - 1)]; };
    // The board is grabbed once, and each ball's cell is cut from this single image with CellRect.
    const QImage board = GrabWidget(Board(*window));
    int balls = 0;
    for (int row = 0; row < settings.GridSize; ++row)
      for (int col = 0; col < settings.GridSize; ++col) {
        // The board is indexed [row][col], while CellRect at the comparison below takes (col,
        // row).
        const int colour = game.State.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        if (colour == 0) continue;
        ++balls;
        // Only the source cell is drawn pale, and only while the game waits for a target; every
        // other ball is compared unpaled.
        const bool pale = game.PlayState == psPickTarget && row == game.State.SourceRow && col == game.State.SourceCol;
        // Board cells follow settings.BigSize, while preview cells below are always compared at
        // the small size.
        const QString difference = PictureDifference(board.copy(Board(*window)->CellRect(col, row)),
                                                     ExpectedCell(picture(colour), settings.BigSize, pale, symbols));
        if (!difference.isEmpty()) return QStringLiteral("cell (%1, %2): %3").arg(row).arg(col).arg(difference);
      }
    const QImage preview = GrabWidget(Preview(*window));
    // The preview lies in row 0, one column per next ball, and every slot is compared.
    for (int i = 0; i < NextBallCount; ++i) {
      const QString difference = PictureDifference(
          preview.copy(Preview(*window)->CellRect(i, 0)),
          ExpectedCell(picture(game.State.NextColors[static_cast<std::size_t>(i)]), false, false, symbols));
      if (!difference.isEmpty()) return QStringLiteral("preview %1: %2").arg(i).arg(difference);
    }
    // When no ball was found the check fails, so a board that is still empty cannot pass; a
    // mismatch returns at once, so the message names only the first wrong cell.
    return balls > 0 ? QString() : QStringLiteral("no balls on the board");
  }
};

}  // namespace

class TSymbolsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // If the symbol and plain pictures were equal, every later BallsDrawn(true) would pass without
    // testing anything, so the whole case stops here.
    QVERIFY2(!PicturesMatch(ExpectedCell(3, false, false, true), ExpectedCell(3, false, false, false)),
             "the symbols are missing from the pictures");
  }

  void itemFollowsShowNextBallsAndStartsOff();
  void switchingRedrawsEveryBall_data();
  void switchingRedrawsEveryBall();
  void choiceOutlivesARestart();
  void defaultSettingsKeepTheSymbols();
  void configurationStripShowsTheSymbols();
};

void TSymbolsWindowTest::itemFollowsShowNextBallsAndStartsOff() {
  TPlayer player;
  auto& window = player.Start();
  QList<QAction*> tools = Child<QMenu>(window, "Tools1")->actions();
  // The two index checks below read the last two items, so at least two must exist.
  QVERIFY(tools.size() >= 2);
  QCOMPARE(tools.last(), Child<QAction>(window, "Ballsymbols1"));
  QCOMPARE(tools[tools.size() - 2], Child<QAction>(window, "Shownextballs1"));
  QAction* item = tools.last();
  QCOMPARE(item->text(), QStringLiteral("Ball &symbols"));
  QVERIFY(item->isCheckable());
  QVERIFY(!item->isChecked());
  QCOMPARE(item->shortcut(), QKeySequence());
  // The item and the setting must agree that symbols start off.
  QVERIFY(!window.Settings().BallSymbols);
}

void TSymbolsWindowTest::switchingRedrawsEveryBall_data() {
  QTest::addColumn<bool>("big");
  QTest::newRow("small") << false;
  QTest::newRow("Big Size") << true;
}

void TSymbolsWindowTest::switchingRedrawsEveryBall() {
  QFETCH(bool, big);
  TPlayer player;
  // The settings text turns on the big size before the window starts, so the big pictures are
  // compared in that row.
  auto& window = player.Start(big ? QStringLiteral("[General]\nBig=1\n") : QString());
  // A new game puts balls on the board; without them BallsDrawn reports an empty board.
  Trigger(window, "NewGame1");
  QString difference = player.BallsDrawn(false);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));

  Trigger(window, "Ballsymbols1");
  QVERIFY(window.Settings().BallSymbols);
  QVERIFY(Child<QAction>(window, "Ballsymbols1")->isChecked());
  difference = player.BallsDrawn(true);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));

  // The picked ball is drawn pale with its symbol.
  const auto& board = window.Game().State.Board;
  // Cells are walked row by row over the 9×9 board, so cell 10 is row 1, column 1; the first ball
  // clicked moves the game to psPickTarget, and the loop stops.
  for (int cell = 0; cell < 81 && window.Game().PlayState != psPickTarget; ++cell)
    if (board[static_cast<std::size_t>(cell / 9)][static_cast<std::size_t>(cell % 9)] > 0)
      window.Game().HandleCellClick(cell / 9, cell % 9);
  // If no click picked a ball, the pale-drawing check below would not be reached in the picked
  // state.
  QCOMPARE(window.Game().PlayState, psPickTarget);
  difference = player.BallsDrawn(true);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));

  // Switching off while a ball is still picked must redraw that pale ball without its symbol as
  // well.
  Trigger(window, "Ballsymbols1");
  QVERIFY(!window.Settings().BallSymbols);
  difference = player.BallsDrawn(false);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TSymbolsWindowTest::choiceOutlivesARestart() {
  TPlayer player;
  player.Start();
  player.window->close();
  // A session that never touches the item leaves no BallSymbols key in the file.
  QVERIFY(!player.Settings().HasKey("Accessibility", "BallSymbols"));

  Trigger(player.Start(), "Ballsymbols1");
  player.window->close();
  // "absent" is returned only when the key is missing, so this tells a missing key apart from a
  // stored value.
  QCOMPARE(player.Settings().ReadString("Accessibility", "BallSymbols", "absent"), std::string("1"));
  // Writing the accessibility key leaves the grid size in [General] at 9.
  QCOMPARE(player.Settings().ReadInteger("General", "Grid", 0), 9);

  auto& window = player.Start();
  QVERIFY(window.Settings().BallSymbols);
  QVERIFY(Child<QAction>(window, "Ballsymbols1")->isChecked());
  Trigger(window, "NewGame1");
  const QString difference = player.BallsDrawn(true);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));

  Trigger(window, "Ballsymbols1");
  window.close();
  // Turning the symbols off is stored as "0" rather than by removing the key.
  QCOMPARE(player.Settings().ReadString("Accessibility", "BallSymbols", "absent"), std::string("0"));
}

void TSymbolsWindowTest::defaultSettingsKeepTheSymbols() {
  TPlayer player;
  // The grid is set to 12 so that the default settings visibly change it back to 9, while the
  // symbols start on.
  auto& window = player.Start(QStringLiteral("[General]\nGrid=12\n[Accessibility]\nBallSymbols=1\n"));
  TModalScript script;
  Trigger(window, "Defaultsettings1");
  QCOMPARE(window.Settings().GridSize, 9);
  QVERIFY(window.Settings().BallSymbols);
  QVERIFY(Child<QAction>(window, "Ballsymbols1")->isChecked());
  Trigger(window, "NewGame1");
  const QString difference = player.BallsDrawn(true);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TSymbolsWindowTest::configurationStripShowsTheSymbols() {
  TPlayer player;
  auto& window = player.Start(QStringLiteral("[Accessibility]\nBallSymbols=1\n"));
  QStringList differences;
  TModalScript script;
  // Faults are collected into a list rather than checked here, because a QTest check inside the
  // lambda would only return from the lambda.
  script.Expect<TfmConfig>([&differences](TfmConfig& dialog) {
    auto* strip = Child<TDrawGrid>(dialog, "dgSort");
    const QImage image = GrabWidget(strip);
    // Strip cells are drawn on the dialog's Base colour, so the expected cells get that background
    // too.
    const QColor base = dialog.palette().color(QPalette::Base);
    // The last cell is never drawn pale; the strip opens with the colour order of the settings, 0..15.
    for (int col = 0; col < PictureCount; ++col) {
      const QString difference =
          PictureDifference(image.copy(strip->CellRect(col, 0)), ExpectedCell(col, false, false, true, base));
      if (!difference.isEmpty()) differences << QStringLiteral("cell %1: %2").arg(col).arg(difference);
    }
    // Cancel closes the dialog so that the trigger returns.
    Child<QPushButton>(dialog, "btCancel")->click();
  });
  Trigger(window, "Configuregame1");
  // Done confirms that the configuration dialog actually opened and the lambda ran.
  QVERIFY(script.Done());
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TSymbolsWindowTest)
#include "SymbolsWindowTest.moc"
