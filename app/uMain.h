// The main window: menu, LED score, next-balls preview, board and status line; the engine's host.
#pragma once

#include "BallPictures.h"
#include "BoardView.h"
#include "CuePlayer.h"
#include "DrawGrid.h"
#include "Game.h"
#include "GameHost.h"
#include "GameSettings.h"
#include "HighScoreTable.h"
#include "LedDisplay.h"
#include "MakerConfig.h"
#include "ProgramFiles.h"
#include "Random.h"
#include "SoundChannel.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QToolBar;

namespace orbalo {

class TfmOrbaloMain : public QMainWindow, public TGameHost {
  Q_OBJECT

 public:
  // random and channel default to the clock-seeded generator and the real sound channel.
  explicit TfmOrbaloMain(TProgramFiles files, std::unique_ptr<TRandom> random = nullptr,
                         std::unique_ptr<TSoundChannel> channel = nullptr);

  // Shows the window where the saved placement says, minimised when it was closed minimised.
  void ShowPlaced();
  // Ends the run as File > Exit does, for an ending the player did not ask for here (a signal, the session
  // closing): every open modal dialog is closed as its close box would, then the window, which saves the files.
  void EndRun();
  // Saves the window placement, the settings and the high scores now and goes on, for a session manager: a file
  // that cannot be written is named in the log, as nobody may be there to close a box.
  void SaveNow();

  // The records of the run, for the program's tests to set up and look at.
  TGame& Game() { return Game_; }
  TGameSettings& Settings() { return Settings_; }
  THighScoreTable& HighScores() { return HighScores_; }

  // TGameHost
  void GameStarted() override;
  void RedrawBoard() override;
  void RedrawPreview() override;
  void ShowScore(const std::string& text) override;
  void UpdateStatus() override;
  void PlayCue(TSoundCue cue) override;
  std::string AskRecordName(const std::string& prefill) override;
  void ShowHighScores() override;

 protected:
  // Saves the window placement, the settings, the high scores and a game in progress, once, however the window
  // closes.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void CreateActions();
  void CreateMenus();
  void CreateBand();
  void CreateBoard();
  void CreateStatusBar();
  void UpdateLayout();
  void PlaceWindow();
  int PixelsPerInch() const;
  void SaveWindowState();
  void SaveFiles();
  void SaveAll();
  // The game in progress goes to the saved-game file; nothing is written without one.
  void SaveGame();
  // The game of the saved-game file, if it holds one; a file that holds none is named in the log and left alone.
  std::optional<TSavedGame> ReadSavedGame() const;
  // After the window grew: moves it up and left as far as it must to lie within the screen's free area.
  void KeepOnScreen();
  void ShowError(const QString& message);
  void ReportUnwritable(const std::filesystem::path& path);
  void ApplyNewConfiguration();

  // Menu commands.
  void NewGame1Click();
  void ContinueLastGame1Click();
  void ShowHighScores1Click();
  void SendHighScores1Click();
  void Exit1Click();
  void Configuregame1Click();
  void Configuresound1Click();
  void BigSize1Click();
  void Defaultsettings1Click();
  void Shownextballs1Click();
  void Ballsymbols1Click();
  void HelpClick(int context);
  void VisitVantrelwebsite1Click();
  void About1Click();

  void dgNextDrawCell(QPainter& canvas, int col, const QRect& rect) const;
  // The colours of the next balls, as assistive technology reads the preview.
  QString PreviewValue() const;
  // A cell chosen on the board, by the mouse or the keyboard.
  void dgGameMouseDown(int col, int row);

  TProgramFiles Files_;
  TGameSettings Settings_;
  THighScoreTable HighScores_;
  TMakerConfig Maker_;
  std::unique_ptr<TRandom> Random_;
  std::unique_ptr<TSoundChannel> Channel_;
  TCuePlayer Cues_;
  TGame Game_;
  std::optional<TBallPictures> BallPictures_;
  TColorOrder ColorOrderCopy_{};
  bool Closed_ = false;
  // The run is ending without the player's asking, from a signal or the session.
  bool Ending_ = false;
  // No player may be watching: errors go to the log, not into boxes nobody will close.
  bool Unattended_ = false;
  // The run began to end with no game to keep, such as during the dialogs that close a finished game.
  bool NoGameToKeep_ = false;
  bool StartMinimised_ = false;

  QToolBar* Band_ = nullptr;
  TLedDisplay* ldscore_ = nullptr;
  TDrawGrid* dgNext_ = nullptr;
  TBoardView* Board_ = nullptr;
  QLabel* Status_ = nullptr;

  QAction* NewGame1_ = nullptr;
  QAction* ContinueLastGame1_ = nullptr;
  QAction* ShowHighScores1_ = nullptr;
  QAction* SendHighScores1_ = nullptr;
  QAction* Exit1_ = nullptr;
  QAction* Configuregame1_ = nullptr;
  QAction* Configuresound1_ = nullptr;
  QAction* BigSize1_ = nullptr;
  QAction* Defaultsettings1_ = nullptr;
  QAction* Shownextballs1_ = nullptr;
  QAction* Ballsymbols1_ = nullptr;
  QAction* Contents1_ = nullptr;
  QAction* Howtoplay1_ = nullptr;
  QAction* OtherprogramsbyVantrel1_ = nullptr;
  QAction* VisitVantrelwebsite1_ = nullptr;
  QAction* About1_ = nullptr;
};

}  // namespace orbalo
