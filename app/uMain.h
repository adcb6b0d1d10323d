// The main window: menu, LED score, next-balls preview, board and status line; the engine's host.
#pragma once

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
#include "uCommon.h"

#include <QMainWindow>

#include <functional>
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
  ~TfmOrbaloMain() override;

  // Shows the window where the saved placement says, minimised when it was closed minimised.
  void ShowPlaced();

  void UpdateLayout();

  // TGameHost
  void RedrawBoard() override;
  void RedrawPreview() override;
  void ShowScore(const std::string& text) override;
  void UpdateStatus() override;
  void PlayCue(TSoundCue cue) override;
  std::string AskRecordName(const std::string& prefill) override;
  void ShowHighScores() override;

  // Menu commands.
  void NewGame1Click();
  void ShowHighScores1Click();
  void SendHighScores1Click();
  void Exit1Click();
  void Configuregame1Click();
  void Configuresound1Click();
  void BigSize1Click();
  void Defaultsettings1Click();
  void Shownextballs1Click();
  void HelpClick(int context);
  void VisitVantrelwebsite1Click();
  void About1Click();

  TGame& Game() { return Game_; }
  TGameSettings& Settings() { return Settings_; }
  THighScoreTable& HighScores() { return HighScores_; }
  QString StatusText() const;

  // Shows an error box; tests replace it to see what would have been reported.
  std::function<void(const QString& message)> ShowError;

  QToolBar* oxDockBar1 = nullptr;
  TLedDisplay* ldscore = nullptr;
  TDrawGrid* dgNext = nullptr;
  TDrawGrid* dgGame = nullptr;
  QLabel* Status = nullptr;

  QAction* NewGame1 = nullptr;
  QAction* ShowHighScores1 = nullptr;
  QAction* SendHighScores1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Configuregame1 = nullptr;
  QAction* Configuresound1 = nullptr;
  QAction* BigSize1 = nullptr;
  QAction* Defaultsettings1 = nullptr;
  QAction* Shownextballs1 = nullptr;
  QAction* Contents1 = nullptr;
  QAction* Howtoplay1 = nullptr;
  QAction* OtherprogramsbyVantrel1 = nullptr;
  QAction* VisitVantrelwebsite1 = nullptr;
  QAction* About1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormDestroy();
  void CreateActions();
  void CreateMenus();
  void CreateBand();
  void CreateBoard();
  void CreateStatusBar();
  void PlaceWindow();
  int PixelsPerInch() const;
  void SaveWindowState();
  void ApplyNewConfiguration();

  // Paints a cell white and the ball of a colour number on it; nothing before the first game.
  void DrawColour(QPainter& canvas, const QRect& cell, std::int32_t colour, bool big, bool selected) const;
  void dgGameDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const;
  void dgNextDrawCell(QPainter& canvas, int col, const QRect& rect) const;
  void dgGameMouseDown(int col, int row);

  TProgramFiles Files_;
  TGameSettings Settings_;
  THighScoreTable HighScores_;
  TMakerConfig Maker_;
  std::unique_ptr<TRandom> Random_;
  std::unique_ptr<TSoundChannel> Channel_;
  TCuePlayer Cues_;
  TGame Game_;
  std::optional<Tdata> data;
  TColorOrder ColorOrderCopy{};
  std::string StatusBase_;
  bool WindowStateSaved_ = false;
  bool StartMinimised_ = false;
};

}  // namespace orbalo
