// Builds the main window, sizes it for the board, draws board and preview, and serves the engine's host calls.
#include "uMain.h"

#include "BallNames.h"
#include "HelpViewer.h"
#include "ResourceNames.h"
#include "SavedGameFile.h"
#include "SettingsFile.h"
#include "SoundModuleChannel.h"
#include "StatusItemFrames.h"
#include "StatusLine.h"
#include "WebSite.h"
#include "WindowFrames.h"
#include "WindowPlacement.h"
#include "WindowState.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace orbalo {

namespace {

constexpr int BandHeight = 37;
constexpr int StatusHeight = 19;

}  // namespace

TfmOrbaloMain::TfmOrbaloMain(TProgramFiles files, std::unique_ptr<TRandom> random,
                             std::unique_ptr<TSoundChannel> channel)
    : Files_(std::move(files)),
      Random_(random ? std::move(random) : std::make_unique<TClockRandom>()),
      Channel_(channel ? std::move(channel) : std::make_unique<TSoundModuleChannel>()),
      Cues_(Settings_, Files_.Sounds, *Channel_),
      Game_(Settings_, HighScores_, *this, *Random_) {
  setWindowTitle(tr("Vantrel - Orbalo"));
  setWindowIcon(QIcon(QString::fromLatin1(ProgramIconName)));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setContextMenuPolicy(Qt::PreventContextMenu);
  CreateActions();
  CreateMenus();
  CreateBand();
  CreateBoard();
  CreateStatusBar();
  // The window is exactly as large as its parts; only UpdateLayout changes it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate();
  BallPictures_.emplace(palette().color(QPalette::Base));
  BallPictures_->SetSymbols(Settings_.BallSymbols);
  Board_->SetPictures(&*BallPictures_);
}

void TfmOrbaloMain::CreateActions() {
  const auto action = [this](const char* name, const QString& caption, auto handler) {
    auto* item = new QAction(caption, this);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this, handler);
    return item;
  };
  NewGame1_ = action("NewGame1", tr("&New Game..."), &TfmOrbaloMain::NewGame1Click);
  NewGame1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  ContinueLastGame1_ =
      action("ContinueLastGame1", tr("Continue &Last Game"), &TfmOrbaloMain::ContinueLastGame1Click);
  ShowHighScores1_ =
      action("ShowHighScores1", tr("Show &High Scores..."), &TfmOrbaloMain::ShowHighScores1Click);
  ShowHighScores1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  SendHighScores1_ =
      action("SendHighScores1", tr("&Send High Scores..."), &TfmOrbaloMain::SendHighScores1Click);
  Exit1_ = action("Exit1", tr("E&xit"), &TfmOrbaloMain::Exit1Click);
  Configuregame1_ = action("Configuregame1", tr("&Configure game..."), &TfmOrbaloMain::Configuregame1Click);
  Configuresound1_ =
      action("Configuresound1", tr("Configure sound..."), &TfmOrbaloMain::Configuresound1Click);
  BigSize1_ = action("BigSize1", tr("&Big Size"), &TfmOrbaloMain::BigSize1Click);
  BigSize1_->setCheckable(true);
  Defaultsettings1_ =
      action("Defaultsettings1", tr("Use de&fault settings"), &TfmOrbaloMain::Defaultsettings1Click);
  Shownextballs1_ = action("Shownextballs1", tr("Show next balls"), &TfmOrbaloMain::Shownextballs1Click);
  Shownextballs1_->setCheckable(true);
  Shownextballs1_->setChecked(true);
  Ballsymbols1_ = action("Ballsymbols1", tr("Ball &symbols"), &TfmOrbaloMain::Ballsymbols1Click);
  Ballsymbols1_->setCheckable(true);
  VisitVantrelwebsite1_ = action("VisitVantrelwebsite1", tr("Visit Vantrel &web site"),
                                 &TfmOrbaloMain::VisitVantrelwebsite1Click);
  About1_ = action("About1", tr("&About..."), &TfmOrbaloMain::About1Click);

  // The three help items share one handler and pass their tag as the help context.
  const auto helpItem = [&action, this](const char* name, const QString& caption, int context) {
    QAction* item = action(name, caption, [this, context] { HelpClick(context); });
    item->setData(context);
    return item;
  };
  Contents1_ = helpItem("Contents1", tr("&Contents"), hcContents);
  Howtoplay1_ = helpItem("Howtoplay1", tr("&How to play"), hcHowToPlay);
  OtherprogramsbyVantrel1_ =
      helpItem("OtherprogramsbyVantrel1", tr("&Other programs by Vantrel"), hcOtherPrograms);
}

void TfmOrbaloMain::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("File1"));
  file->addActions({NewGame1_, ContinueLastGame1_, ShowHighScores1_});
  file->addSeparator();
  file->addActions({SendHighScores1_, Exit1_});

  QMenu* tools = menuBar()->addMenu(tr("&Tools"));
  tools->setObjectName(QStringLiteral("Tools1"));
  tools->addActions({Configuregame1_, Configuresound1_, BigSize1_, Defaultsettings1_});
  tools->addSeparator();
  tools->addActions({Shownextballs1_, Ballsymbols1_});

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  help->addActions({Contents1_, Howtoplay1_, OtherprogramsbyVantrel1_, VisitVantrelwebsite1_});
  help->addSeparator();
  help->addAction(About1_);
}

void TfmOrbaloMain::CreateBand() {
  Band_ = new QToolBar(this);
  Band_->setObjectName(QStringLiteral("oxDockBar1"));
  Band_->setMovable(false);
  Band_->setFloatable(false);
  Band_->setAllowedAreas(Qt::TopToolBarArea);
  Band_->toggleViewAction()->setVisible(false);
  Band_->setFixedHeight(BandHeight);
  Band_->setContentsMargins(0, 0, 0, 0);
  Band_->layout()->setContentsMargins(0, 0, 0, 0);
  Band_->layout()->setSpacing(0);

  auto* band = new QWidget(Band_);
  band->setFixedHeight(BandHeight);
  // The children sit at fixed places, so the band must claim their room itself.
  band->setMinimumWidth(94 + 78 + 5);
  band->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ldscore_ = new TLedDisplay(band);
  ldscore_->setObjectName(QStringLiteral("ldscore"));
  ldscore_->setGeometry(15, 4, 74, 29);
  ldscore_->setAccessibleName(tr("Score"));
  dgNext_ = new TDrawGrid(band);
  dgNext_->setObjectName(QStringLiteral("dgNext"));
  dgNext_->SetGrid(NextBallCount, 1, SmallBallSize, SmallBallSize);
  dgNext_->setFixedSize(78, 29);
  dgNext_->move(94, 4);
  dgNext_->SetDrawCell(
      [this](QPainter& canvas, int col, int, const QRect& rect) { dgNextDrawCell(canvas, col, rect); });
  dgNext_->setAccessibleName(tr("Next balls"));
  dgNext_->SetValueText([this] { return PreviewValue(); });
  Band_->addWidget(band);
  addToolBar(Qt::TopToolBarArea, Band_);
}

void TfmOrbaloMain::CreateBoard() {
  Board_ = new TBoardView(Game_, Settings_, this);
  Board_->setObjectName(QStringLiteral("dgGame"));
  Board_->setAccessibleName(tr("Board"));
  connect(Board_, &TBoardView::CellChosen, this, &TfmOrbaloMain::dgGameMouseDown);
  setCentralWidget(Board_);
  Board_->setFocus();
}

void TfmOrbaloMain::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(StatusHeight);
  bar->setContentsMargins(0, 0, 0, 0);
  HideItemFrames(*bar);
  Status_ = new QLabel(bar);
  Status_->setObjectName(QStringLiteral("Status"));
  Status_->setContentsMargins(2, 0, 0, 0);
  bar->addWidget(Status_, 1);
}

void TfmOrbaloMain::FormCreate() {
  LoadSettings(Files_.SettingsPath, Files_.HighScorePath, Settings_, HighScores_);
  Maker_ = LoadMakerConfig(Files_.MakerPath);
  Game_.PlayState = psNoGame;
  UpdateLayout();
  PlaceWindow();
  BigSize1_->setChecked(Settings_.BigSize);
  Shownextballs1_->setChecked(Settings_.ShowNext);
  dgNext_->setVisible(Settings_.ShowNext);
  Ballsymbols1_->setChecked(Settings_.BallSymbols);
  ContinueLastGame1_->setEnabled(ReadSavedGame().has_value());
}

void TfmOrbaloMain::SaveFiles() {
  const TSettingsSaveResult saved =
      SaveSettings(Files_.SettingsPath, Files_.HighScorePath, Settings_, HighScores_, x(), y());
  if (!saved.SettingsWritten) ReportUnwritable(Files_.SettingsPath);
  if (!saved.HighScoresWritten)
    qWarning("Orbalo: the high scores could not be saved to %s", Files_.HighScorePath.c_str());
}

void TfmOrbaloMain::ReportUnwritable(const std::filesystem::path& path) {
  ShowError(tr("Unable to write to %1").arg(QString::fromStdString(path.string())));
}

void TfmOrbaloMain::ShowError(const QString& message) {
  if (Unattended_) {
    qWarning("%s", qPrintable(message));
    return;
  }
  QMessageBox::critical(this, QStringLiteral("Orbalo"), message);
}

void TfmOrbaloMain::SaveAll() {
  // An installed copy makes its folders on the first save; a failure shows as the write that fails.
  Files_.MakeFolders();
  // The window state first, then the settings: both go into one file, and the settings keep its MainForm section.
  SaveWindowState();
  SaveFiles();
}

void TfmOrbaloMain::SaveNow() {
  const QScopedValueRollback<bool> unattended(Unattended_, true);
  SaveAll();
}

void TfmOrbaloMain::EndRun() {
  // Closing the dialogs of a game that has just ended lets the game start the next one, which nobody played.
  if (!Ending_) NoGameToKeep_ = !Game_.SavedGame().has_value();
  Ending_ = true;
  Unattended_ = true;
  if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    dialog->close();
    // A dialog that refuses its close box (a message box without an escape button) is cancelled.
    if (dialog->isVisible()) dialog->reject();
    // Again once that dialog's own loop has returned: closing it may lead to the next one.
    QTimer::singleShot(0, this, &TfmOrbaloMain::EndRun);
    return;
  }
  close();
}

void TfmOrbaloMain::UpdateLayout() {
  Board_->UpdateLayout();
  UpdateStatus();
  // Resize now rather than at the next event, so the window is placed and measured at its new size.
  layout()->activate();
}

void TfmOrbaloMain::UpdateStatus() {
  Status_->setText(StatusLineText(StatusFigures(Settings_, Game_.PlayState, Game_.State.FreeCells)));
}

void TfmOrbaloMain::GameStarted() { Board_->ResetCursor(); }

void TfmOrbaloMain::RedrawBoard() { Board_->BoardChanged(); }

void TfmOrbaloMain::RedrawPreview() {
  dgNext_->update();
  dgNext_->TellChanges();
}

void TfmOrbaloMain::ShowScore(const std::string& text) { ldscore_->SetText(QString::fromStdString(text)); }

void TfmOrbaloMain::PlayCue(TSoundCue cue) { Cues_.PlayCue(cue); }

void TfmOrbaloMain::dgNextDrawCell(QPainter& canvas, int col, const QRect& rect) const {
  const std::int32_t colour = Game_.PlayState == psNoGame ? 0 : Game_.State.NextColors[static_cast<std::size_t>(col)];
  DrawBallCell(canvas, rect, *BallPictures_, Settings_.ColorOrder, colour, false, false);
}

QString TfmOrbaloMain::PreviewValue() const {
  //: What assistive technology reads for the preview while the menu's "Show next balls" is off.
  if (!Settings_.ShowNext) return tr("hidden");
  if (Game_.PlayState == psNoGame) return {};
  const auto colour = [this](std::size_t index) {
    return ColourName(Settings_.ColorOrder[static_cast<std::size_t>(Game_.State.NextColors[index] - 1)]);
  };
  //: The colours of the three next balls, left to right: "red, green, blue".
  return tr("%1, %2, %3").arg(colour(0), colour(1), colour(2));
}

void TfmOrbaloMain::dgGameMouseDown(int col, int row) { Game_.HandleCellClick(row, col); }

void TfmOrbaloMain::NewGame1Click() {
  RemoveSavedGame(Files_.SavedGamePath());
  ContinueLastGame1_->setEnabled(false);
  Game_.StartNewGame();
}

void TfmOrbaloMain::Exit1Click() { close(); }

void TfmOrbaloMain::BigSize1Click() {
  Settings_.BigSize = !Settings_.BigSize;
  BigSize1_->setChecked(Settings_.BigSize);
  UpdateLayout();
  KeepOnScreen();
}

void TfmOrbaloMain::Shownextballs1Click() {
  Settings_.ShowNext = Shownextballs1_->isChecked();
  dgNext_->setVisible(Settings_.ShowNext);
  dgNext_->TellChanges();
}

void TfmOrbaloMain::Ballsymbols1Click() {
  Settings_.BallSymbols = Ballsymbols1_->isChecked();
  BallPictures_->SetSymbols(Settings_.BallSymbols);
  Board_->BoardChanged();
  dgNext_->update();
}

void TfmOrbaloMain::HelpClick(int context) { ShowHelp(this, context); }

void TfmOrbaloMain::VisitVantrelwebsite1Click() { OpenWebSite(this, Maker_.WebSite); }

// The density the desktop draws at, which follows its scaling where the toolkit's logical density does not.
int TfmOrbaloMain::PixelsPerInch() const {
  return qRound(screen()->logicalDotsPerInchY() * screen()->devicePixelRatio());
}

void TfmOrbaloMain::PlaceWindow() {
  // The screen need not start at (0, 0): a second monitor may lie left of or above the primary one.
  const QRect desktop = screen()->geometry();
  const QPoint centred(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
  const QPoint start = Settings_.WindowLeft == -1 ? centred : QPoint(Settings_.WindowLeft, Settings_.WindowTop);
  move(start);

  TWindowPlacement current;
  current.Left = start.x();
  current.Top = start.y();
  current.Right = start.x() + width();
  current.Bottom = start.y() + height();
  current.PixelsPerInch = PixelsPerInch();
  const TWindowPlacement saved = LoadWindowPlacement(Files_.SettingsPath, current);
  const TPlacementDecision decision = DecidePlacement(saved, current.PixelsPerInch);
  // A saved position wins, wholly on a screen: as far as the saved frame tells now, and for certain once the
  // window is framed. Without one the window comes up centred, never off the top-left of the screen.
  if (decision.Move) {
    move(OnScreen(SavedFrame(saved, size()), DesktopScreens()));
    BringOnScreenWhenFramed(*this);
  } else {
    move(std::max(centred.x(), desktop.x()), std::max(centred.y(), desktop.y()));
  }
  StartMinimised_ = decision.StartState == TStartState::Minimized;
}

void TfmOrbaloMain::KeepOnScreen() {
  const QPoint place = KeptWithin(frameGeometry(), screen()->availableGeometry());
  if (place != pos()) move(place);
}

void TfmOrbaloMain::ShowPlaced() {
  if (StartMinimised_)
    showMinimized();
  else
    show();
}

void TfmOrbaloMain::SaveWindowState() {
  const QRect frame = frameGeometry();
  TWindowPlacement placement;
  placement.ShowCmd = isMinimized() ? ShowMinimized : ShowNormal;
  placement.HasNormalPos = true;
  placement.Left = frame.x();
  placement.Top = frame.y();
  placement.Right = frame.x() + frame.width();
  placement.Bottom = frame.y() + frame.height();
  placement.PixelsPerInch = PixelsPerInch();
  if (!SaveWindowPlacement(Files_.SettingsPath, placement)) ReportUnwritable(Files_.SettingsPath);
}

void TfmOrbaloMain::closeEvent(QCloseEvent* event) {
  if (!Closed_) {
    Closed_ = true;
    SaveAll();
    SaveGame();
  }
  event->accept();
}

}  // namespace orbalo
