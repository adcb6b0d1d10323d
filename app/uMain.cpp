// Builds the main window, sizes it for the board, draws board and preview, and serves the engine's host calls.
#include "uMain.h"

#include "CuePlayer.h"
#include "HelpViewer.h"
#include "ResourceNames.h"
#include "SettingsFile.h"
#include "SoundChannel.h"
#include "StatusText.h"
#include "WebSite.h"
#include "WindowState.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace orbalo {

namespace {

constexpr int BandHeight = 37;
constexpr int StatusHeight = 19;
constexpr int SmallPitch = 25;
constexpr int BigPitch = 37;

}  // namespace

TfmOrbaloMain::TfmOrbaloMain(TProgramFiles files, std::unique_ptr<TRandom> random,
                             std::unique_ptr<TSoundChannel> channel)
    : Files_(std::move(files)),
      Random_(random ? std::move(random) : std::make_unique<TClockRandom>()),
      Channel_(channel ? std::move(channel) : std::make_unique<TAudioSinkChannel>()),
      Cues_(Settings_, Files_.ProgramDir, *Channel_),
      Game_(Settings_, HighScores_, *this, *Random_) {
  ShowError = [this](const QString& message) { QMessageBox::critical(this, QStringLiteral("Orbalo"), message); };
  setWindowTitle(QStringLiteral("Vantrel - Orbalo"));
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
  data.emplace(palette().color(QPalette::Base));
}

TfmOrbaloMain::~TfmOrbaloMain() { FormDestroy(); }

void TfmOrbaloMain::CreateActions() {
  const auto action = [this](const char* name, const QString& caption, auto handler) {
    auto* item = new QAction(caption, this);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this, handler);
    return item;
  };
  NewGame1 = action("NewGame1", QStringLiteral("&New Game..."), &TfmOrbaloMain::NewGame1Click);
  NewGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  ShowHighScores1 = action("ShowHighScores1", QStringLiteral("Show &High Scores..."), &TfmOrbaloMain::ShowHighScores1Click);
  ShowHighScores1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  SendHighScores1 = action("SendHighScores1", QStringLiteral("&Send High Scores..."), &TfmOrbaloMain::SendHighScores1Click);
  Exit1 = action("Exit1", QStringLiteral("E&xit"), &TfmOrbaloMain::Exit1Click);
  Configuregame1 = action("Configuregame1", QStringLiteral("&Configure game..."), &TfmOrbaloMain::Configuregame1Click);
  Configuresound1 = action("Configuresound1", QStringLiteral("Configure sound..."), &TfmOrbaloMain::Configuresound1Click);
  BigSize1 = action("BigSize1", QStringLiteral("&Big Size"), &TfmOrbaloMain::BigSize1Click);
  BigSize1->setCheckable(true);
  Defaultsettings1 = action("Defaultsettings1", QStringLiteral("Use de&fault settings"), &TfmOrbaloMain::Defaultsettings1Click);
  Shownextballs1 = action("Shownextballs1", QStringLiteral("Show next balls"), &TfmOrbaloMain::Shownextballs1Click);
  Shownextballs1->setCheckable(true);
  Shownextballs1->setChecked(true);
  VisitVantrelwebsite1 =
      action("VisitVantrelwebsite1", QStringLiteral("Visit Vantrel &web site"), &TfmOrbaloMain::VisitVantrelwebsite1Click);
  About1 = action("About1", QStringLiteral("&About..."), &TfmOrbaloMain::About1Click);

  // The three help items share one handler and pass their tag as the help context.
  const auto helpItem = [&action, this](const char* name, const QString& caption, int context) {
    QAction* item = action(name, caption, [this, context] { HelpClick(context); });
    item->setData(context);
    return item;
  };
  Contents1 = helpItem("Contents1", QStringLiteral("&Contents"), hcContents);
  Howtoplay1 = helpItem("Howtoplay1", QStringLiteral("&How to play"), hcHowToPlay);
  OtherprogramsbyVantrel1 =
      helpItem("OtherprogramsbyVantrel1", QStringLiteral("&Other programs by Vantrel"), hcOtherPrograms);
}

void TfmOrbaloMain::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  file->addActions({NewGame1, ShowHighScores1});
  file->addSeparator();
  file->addActions({SendHighScores1, Exit1});

  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("Tools1"));
  tools->addActions({Configuregame1, Configuresound1, BigSize1, Defaultsettings1});
  tools->addSeparator();
  tools->addAction(Shownextballs1);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  help->addActions({Contents1, Howtoplay1, OtherprogramsbyVantrel1, VisitVantrelwebsite1});
  help->addSeparator();
  help->addAction(About1);
}

void TfmOrbaloMain::CreateBand() {
  oxDockBar1 = new QToolBar(this);
  oxDockBar1->setObjectName(QStringLiteral("oxDockBar1"));
  oxDockBar1->setMovable(false);
  oxDockBar1->setFloatable(false);
  oxDockBar1->setAllowedAreas(Qt::TopToolBarArea);
  oxDockBar1->toggleViewAction()->setVisible(false);
  oxDockBar1->setFixedHeight(BandHeight);
  oxDockBar1->setContentsMargins(0, 0, 0, 0);
  oxDockBar1->layout()->setContentsMargins(0, 0, 0, 0);
  oxDockBar1->layout()->setSpacing(0);

  auto* band = new QWidget(oxDockBar1);
  band->setFixedHeight(BandHeight);
  // The children sit at fixed places, so the band must claim their room itself.
  band->setMinimumWidth(94 + 78 + 5);
  band->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ldscore = new TLedDisplay(band);
  ldscore->setObjectName(QStringLiteral("ldscore"));
  ldscore->setGeometry(15, 4, 74, 29);
  dgNext = new TDrawGrid(band);
  dgNext->setObjectName(QStringLiteral("dgNext"));
  dgNext->SetGrid(NextBallCount, 1, SmallBallSize, SmallBallSize);
  dgNext->setFixedSize(78, 29);
  dgNext->move(94, 4);
  dgNext->SetDrawCell([this](QPainter& canvas, int col, int, const QRect& rect) { dgNextDrawCell(canvas, col, rect); });
  oxDockBar1->addWidget(band);
  addToolBar(Qt::TopToolBarArea, oxDockBar1);
}

void TfmOrbaloMain::CreateBoard() {
  dgGame = new TDrawGrid(this);
  dgGame->setObjectName(QStringLiteral("dgGame"));
  dgGame->SetDrawCell(
      [this](QPainter& canvas, int col, int row, const QRect& rect) { dgGameDrawCell(canvas, col, row, rect); });
  connect(dgGame, &TDrawGrid::CellPressed, this, [this](int col, int row, Qt::MouseButton) { dgGameMouseDown(col, row); });
  setCentralWidget(dgGame);
}

void TfmOrbaloMain::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(StatusHeight);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
  Status = new QLabel(bar);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setContentsMargins(2, 0, 0, 0);
  bar->addWidget(Status, 1);
}

void TfmOrbaloMain::FormCreate() {
  LoadSettings(Files_.SettingsPath, Files_.HighScorePath, Settings_, HighScores_);
  Maker_ = LoadMakerConfig(Files_.MakerPath);
  Game_.PlayState = psNoGame;
  UpdateLayout();
  PlaceWindow();
  BigSize1->setChecked(Settings_.BigSize);
  Shownextballs1->setChecked(Settings_.ShowNext);
  dgNext->setVisible(Settings_.ShowNext);
}

void TfmOrbaloMain::FormDestroy() {
  SaveWindowState();
  const TSettingsSaveResult saved =
      SaveSettings(Files_.SettingsPath, Files_.HighScorePath, Settings_, HighScores_, x(), y());
  if (!saved.SettingsWritten) ShowError(QString::fromStdString(saved.ErrorText));
}

void TfmOrbaloMain::UpdateLayout() {
  const int pitch = Settings_.BigSize ? BigPitch : SmallPitch;
  dgGame->SetGrid(Settings_.GridSize, Settings_.GridSize, pitch - 1, pitch - 1);
  StatusBase_ = FormatStatusBase(Settings_);
  UpdateStatus();
  // Resize now rather than at the next event, so the window is placed and measured at its new size.
  layout()->activate();
}

QString TfmOrbaloMain::StatusText() const { return Status->text(); }

void TfmOrbaloMain::UpdateStatus() {
  Status->setText(QString::fromStdString(
      FormatStatus(StatusBase_, Game_.PlayState, Game_.State.FreeCells, Settings_.GridSize)));
}

void TfmOrbaloMain::RedrawBoard() { dgGame->update(); }

void TfmOrbaloMain::RedrawPreview() { dgNext->update(); }

void TfmOrbaloMain::ShowScore(const std::string& text) { ldscore->SetText(QString::fromStdString(text)); }

void TfmOrbaloMain::PlayCue(TSoundCue cue) { Cues_.PlayCue(cue); }

void TfmOrbaloMain::DrawColour(QPainter& canvas, const QRect& cell, std::int32_t colour, bool big,
                               bool selected) const {
  canvas.fillRect(cell, Qt::white);
  if (Game_.PlayState == psNoGame || !data || colour <= 0 || colour > PictureCount) return;
  data->DrawBall(canvas, cell.x(), cell.y(), Settings_.ColorOrder[static_cast<std::size_t>(colour - 1)], big, selected);
}

void TfmOrbaloMain::dgGameDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const {
  const TGameState& state = Game_.State;
  const bool selected = Game_.PlayState == psPickTarget && row == state.SourceRow && col == state.SourceCol;
  DrawColour(canvas, rect, state.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)],
             Settings_.BigSize, selected);
}

void TfmOrbaloMain::dgNextDrawCell(QPainter& canvas, int col, const QRect& rect) const {
  DrawColour(canvas, rect, Game_.State.NextColors[static_cast<std::size_t>(col)], false, false);
}

void TfmOrbaloMain::dgGameMouseDown(int col, int row) { Game_.HandleCellClick(row, col); }

void TfmOrbaloMain::NewGame1Click() { Game_.StartNewGame(); }

void TfmOrbaloMain::Exit1Click() { close(); }

void TfmOrbaloMain::BigSize1Click() {
  Settings_.BigSize = !Settings_.BigSize;
  BigSize1->setChecked(Settings_.BigSize);
  UpdateLayout();
}

void TfmOrbaloMain::Shownextballs1Click() {
  Settings_.ShowNext = Shownextballs1->isChecked();
  dgNext->setVisible(Settings_.ShowNext);
}

void TfmOrbaloMain::HelpClick(int context) { ShowHelp(this, context); }

void TfmOrbaloMain::VisitVantrelwebsite1Click() { OpenWebSite(this, Maker_.WebSite); }

int TfmOrbaloMain::PixelsPerInch() const { return qRound(screen()->logicalDotsPerInchY()); }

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
  const TPlacementDecision decision =
      DecidePlacement(LoadWindowPlacement(Files_.SettingsPath, current), current.PixelsPerInch);
  // A saved position wins; without one the window comes up centred, never off the top-left of the screen.
  if (decision.Move)
    move(decision.Left, decision.Top);
  else
    move(std::max(centred.x(), desktop.x()), std::max(centred.y(), desktop.y()));
  StartMinimised_ = decision.StartState == TStartState::Minimized;
}

void TfmOrbaloMain::ShowPlaced() {
  if (StartMinimised_)
    showMinimized();
  else
    show();
}

void TfmOrbaloMain::SaveWindowState() {
  if (WindowStateSaved_) return;
  WindowStateSaved_ = true;
  const QRect frame = frameGeometry();
  TWindowPlacement placement;
  placement.ShowCmd = isMinimized() ? 2 : 1;
  placement.HasNormalPos = true;
  placement.Left = frame.x();
  placement.Top = frame.y();
  placement.Right = frame.x() + frame.width();
  placement.Bottom = frame.y() + frame.height();
  placement.PixelsPerInch = PixelsPerInch();
  if (!SaveWindowPlacement(Files_.SettingsPath, placement))
    ShowError(QString::fromStdString(IniWriteErrorText(Files_.SettingsPath)));
}

void TfmOrbaloMain::closeEvent(QCloseEvent* event) {
  SaveWindowState();
  event->accept();
}

}  // namespace orbalo
