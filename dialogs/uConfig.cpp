// Builds the configuration dialog and keeps its labels and colour strip in step with the player's edits.
#include "uConfig.h"

#include "BallNames.h"
#include "BallPictures.h"
#include "DialogLayout.h"
#include "DrawGrid.h"
#include "GrowToFit.h"
#include "HelpViewer.h"
#include "WindowFrames.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace orbalo {

namespace {

const char* const CaptionText = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Configure Orbalo");
const char* const ColorCountLabel = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Number of colors:");
// A plural form: tr is given the count as n, so each language can word one and many colours its
// own way.
const char* const ColorsFormat = QT_TRANSLATE_N_NOOP("orbalo::TfmConfig", "%n colors");
const char* const GridSizeLabel = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Grid size:");
// Both %1 take the same number, so arg(7) gives a 7 x 7 grid.
const char* const SizeFormat = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "%1 x %1 grid");
const char* const ModeLabel = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Mode of operation:");
const char* const EasyText = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Easy mode");
const char* const NormalText = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Normal mode");
const char* const OrderLabel =
    QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Order colors: (click on balls to send them to the last position)");
const char* const ResetText = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Reset color order");
//: A cell of the color strip as assistive technology reads it: "Color 1: white ball".
const char* const InPlayName = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Color %1: %2");
//: A cell of the color strip past the colors in play: "Not in play: cyan ball".
const char* const NotInPlayName = QT_TRANSLATE_NOOP("orbalo::TfmConfig", "Not in play: %1");

constexpr int ClientWidth = 441;
constexpr int ClientHeight = 299;
// The index of the strip's last cell. Parking the selection here shows no pale ball, because a
// ball already last has nowhere to move.
constexpr int LastCell = PictureCount - 1;

// A plain groove and a raised blue thumb, so the two bars read as the game's own controls.
const char* const TrackBarStyle =
    "QSlider::groove:horizontal { height: 4px; margin: 0 2px; background: #d4d0c8;"
    " border: 1px solid #808080; border-right-color: #ffffff; border-bottom-color: #ffffff; }"
    "QSlider::handle:horizontal { width: 11px; margin: -9px 0; border: 1px solid #404040; border-radius: 3px;"
    " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #ffffff, stop:0.45 #9ab4e0, stop:1 #3c5a96); }";

// A page step of 1 makes a click on the groove move the thumb by one value, the same as an arrow
// key.
QSlider* MakeTrackBar(QWidget* parent, const char* name, QRect geometry, int minimum, int maximum) {
  auto* bar = Named(new QSlider(Qt::Horizontal, parent), name, geometry);
  bar->setRange(minimum, maximum);
  bar->setPageStep(1);
  bar->setTickPosition(QSlider::NoTicks);
  bar->setStyleSheet(QLatin1String(TrackBarStyle));
  return bar;
}

}  // namespace

// CreateControls must run before FormCreate: the sliders' valueChanged connections exist by then,
// so setting the stored values updates the labels.
TfmConfig::TfmConfig(QWidget* owner, const TGameSettings& settings, TColorOrder& colorOrderCopy,
                     const TBallPictures& pictures)
    : QDialog(owner), ColorOrderCopy_(colorOrderCopy), BallPictures_(pictures), SelectedCell_(LastCell) {
  setObjectName(QStringLiteral("fmConfig"));
  setWindowTitle(tr(CaptionText));
  setWindowFlags(FixedDialogFlags(TBorderIcons::CloseBox));
  setFixedSize(ClientWidth, ClientHeight);
  CentreOnOwner(*this);
  CreateControls();
  FormCreate(settings);
  GrowToFit(this);
}

void TfmConfig::CreateControls() {
  auto* frame = Named(new QFrame(this), "Bevel1", {8, 8, 425, 236});
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

  auto* colorsLabel = Named(new QLabel(tr(ColorCountLabel), this), "Label2", {20, 18, 180, 18});
  tbColors_ = MakeTrackBar(this, "tbColors", {16, 38, 190, 26}, MinColorCount, MaxColorCount);
  // A label's buddy takes the label's text as its accessible name.
  colorsLabel->setBuddy(tbColors_);
  // The starting text matches the slider's start at MinColorCount: when the stored count equals
  // it, setValue emits no valueChanged and the label would otherwise never be set.
  laColors_ =
      Named(new QLabel(tr(ColorsFormat, nullptr, MinColorCount), this), "laColors", {20, 66, 180, 18});

  auto* sizeLabel = Named(new QLabel(tr(GridSizeLabel), this), "Label4", {236, 18, 180, 18});
  tbSize_ = MakeTrackBar(this, "tbSize", {232, 38, 190, 26}, MinGridSize, MaxGridSize);
  sizeLabel->setBuddy(tbSize_);
  // Set up front for the same reason as laColors_.
  laSize_ = Named(new QLabel(tr(SizeFormat).arg(MinGridSize), this), "laSize", {236, 66, 180, 18});

  Named(new QLabel(tr(ModeLabel), this), "Label3", {20, 98, 180, 18});
  rbEasy_ = Named(new QRadioButton(tr(EasyText), this), "rbEasy", {36, 118, 150, 20});
  auto* normal = Named(new QRadioButton(tr(NormalText), this), "rbNormal", {196, 118, 150, 20});
  // As siblings in one parent the two radio buttons exclude each other; Normal is the default and
  // FormCreate checks Easy when the settings ask for it.
  normal->setChecked(true);

  auto* orderLabel = Named(new QLabel(tr(OrderLabel), this), "Label1", {20, 152, 405, 18});
  dgSort_ = new TDrawGrid(this);
  orderLabel->setBuddy(dgSort_);
  dgSort_->setObjectName(QStringLiteral("dgSort"));
  dgSort_->SetGrid(PictureCount, 1, SmallBallSize, SmallBallSize);
  // Centred from the width the grid has after SetGrid; the reset button below lines up with its
  // left edge.
  dgSort_->move((ClientWidth - dgSort_->width()) / 2, 172);
  // Clicking takes the focus as a grid does, but Tab passes it by.
  dgSort_->setFocusPolicy(Qt::ClickFocus);
  dgSort_->SetDrawCell(
      [this](QPainter& canvas, int col, int, const QRect& rect) { dgSortDrawCell(canvas, col, rect); });
  // The names depend on the colour count, which is why tbColorsChange calls TellChanges.
  dgSort_->SetCellNames(TGridRole::List, [this](int col, int) { return dgSortCellName(col); });
  dgSort_->installEventFilter(this);
  connect(dgSort_, &TDrawGrid::CellPressed, this,
          [this](int col, int, Qt::MouseButton button) { dgSortMouseDown(col, button); });
  // Dragging with the left button moves the selection along with the pointer.
  connect(dgSort_, &TDrawGrid::PointerMoved, this, &TfmConfig::dgSortMouseMove);
  connect(dgSort_, &TDrawGrid::CellReleased, this, [this](int col, int, Qt::MouseButton) { dgSortMouseUp(col); });

  auto* reset = Named(new QPushButton(tr(ResetText), this), "btReset", {dgSort_->x(), 208, 130, 25});
  connect(reset, &QPushButton::clicked, this, &TfmConfig::btResetClick);

  auto* help = Named(new QPushButton(TDialogText::Help(), this), "Button1", {8, 260, 80, 25});
  connect(help, &QPushButton::clicked, this, &TfmConfig::Button1Click);
  auto* ok = Named(new QPushButton(TDialogText::Ok(), this), "btOk", {265, 260, 80, 25});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = Named(new QPushButton(TDialogText::Cancel(), this), "btCancel", {353, 260, 80, 25});
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  connect(tbColors_, &QSlider::valueChanged, this, &TfmConfig::tbColorsChange);
  connect(tbSize_, &QSlider::valueChanged, this, &TfmConfig::tbSizeChange);
}

void TfmConfig::FormCreate(const TGameSettings& settings) {
  tbColors_->setValue(settings.ColorCount);
  tbSize_->setValue(settings.GridSize);
  SelectCell(LastCell);
  if (settings.EasyMode) rbEasy_->setChecked(true);
}

// These read the controls live, so they give the values as the dialog was left for as long as the
// dialog object exists.
std::int32_t TfmConfig::ColorCount() const { return tbColors_->value(); }

std::int32_t TfmConfig::GridSize() const { return tbSize_->value(); }

bool TfmConfig::EasyMode() const { return rbEasy_->isChecked(); }

// A new count moves the boundary between in-play and not-in-play cells, so the cell names are
// refreshed though no ball is redrawn.
void TfmConfig::tbColorsChange(int position) {
  laColors_->setText(tr(ColorsFormat, nullptr, position));
  dgSort_->TellChanges();
}

// Grid size touches only its label; the strip does not depend on it.
void TfmConfig::tbSizeChange(int position) { laSize_->setText(tr(SizeFormat).arg(position)); }

void TfmConfig::dgSortDrawCell(QPainter& canvas, int col, const QRect& rect) const {
  // The grid leaves its cells to us; the balls stand on the window colour as on the board.
  canvas.fillRect(rect, palette().color(QPalette::Base));
  BallPictures_.DrawBall(canvas, rect.left(), rect.top(), ColorOrderCopy_[static_cast<std::size_t>(col)], false,
                         col == SelectedCell_ && col < LastCell);
}

// Columns before the colour count are in play and numbered from 1: with 5 colours, column 4 reads
// Color 5 and column 5 reads Not in play.
QString TfmConfig::dgSortCellName(int col) const {
  const QString ball = BallDescription(ColorOrderCopy_[static_cast<std::size_t>(col)], BallPictures_.Symbols(), false);
  return col < tbColors_->value() ? tr(InPlayName).arg(QString::number(col + 1), ball) : tr(NotInPlayName).arg(ball);
}

void TfmConfig::dgSortMouseDown(int col, Qt::MouseButton button) {
  if (button == Qt::LeftButton) SelectCell(col);
}

void TfmConfig::dgSortMouseMove(QPoint point, Qt::MouseButtons buttons) {
  if (!buttons.testFlag(Qt::LeftButton)) return;
  // Off the cells CellAt yields nothing and the previous selection stays.
  if (const auto cell = dgSort_->CellAt(point)) SelectCell(cell->Col);
}

void TfmConfig::dgSortMouseUp(int col) {
  // Negative columns and the last cell move nothing. For the order A B C D E and col 1, rotating
  // [col, end) by one gives A C D E B: the clicked ball goes last and those after it step left.
  if (col < 0 || col >= LastCell) return;
  const auto first = ColorOrderCopy_.begin() + col;
  std::rotate(first, first + 1, ColorOrderCopy_.end());
  // The selection is parked and all cell names are refreshed, since each ball from col onward now
  // sits in a new place.
  SelectCell(LastCell);
  dgSort_->TellChanges();
}

bool TfmConfig::eventFilter(QObject* watched, QEvent* event) {
  // A press that ends off the cells moves nothing, yet the pressed ball must not stay pale.
  if (watched == dgSort_ && event->type() == QEvent::MouseButtonRelease &&
      !static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::LeftButton)) {
    SelectCell(LastCell);
  }
  return QDialog::eventFilter(watched, event);
}

// The selection is left as it is; update repaints the new order and TellChanges refreshes the
// names.
void TfmConfig::btResetClick() {
  ColorOrderCopy_ = IdentityColorOrder();
  dgSort_->update();
  dgSort_->TellChanges();
}

void TfmConfig::Button1Click() { ShowHelp(this, hcConfiguration); }

// Repaints the whole strip, so the old pale ball and the new one are both redrawn.
void TfmConfig::SelectCell(int col) {
  SelectedCell_ = col;
  dgSort_->update();
}

}  // namespace orbalo
