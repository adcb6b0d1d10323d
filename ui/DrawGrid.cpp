// Frame, separators, cell geometry and mouse mapping of the owner-drawn grid.
#include "DrawGrid.h"

#include "AccessibleFactory.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace orbalo {

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent) {
  // The factory is installed before anything can ask Qt for this widget's accessible interface.
  // The observer lets RememberTold take a fresh snapshot whenever assistive technology starts or
  // stops listening.
  InstallAccessibleFactory();
  QAccessible::installActivationObserver(this);
  // The attribute holds because paintEvent fills every pixel with frame, separators or cells.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // With the default 1 x 1 grid of 24-pixel cells, the widget starts 28 x 28.
  UpdateSize();
}

// Unregisters so Qt never calls back into a destroyed grid.
TDrawGrid::~TDrawGrid() { QAccessible::removeActivationObserver(this); }

void TDrawGrid::SetGrid(int cols, int rows, int cellWidth, int cellHeight) {
  // A change of cell size alone keeps the cell names and indexes, so only a change of counts
  // resets the table model.
  const bool reshaped = cols != Cols_ || rows != Rows_;
  Cols_ = cols;
  Rows_ = rows;
  CellWidth_ = cellWidth;
  CellHeight_ = cellHeight;
  UpdateSize();
  update();
  if (reshaped && CellName_) {
    // The snapshot is taken before the reset is announced, so the next TellChanges compares
    // against the new shape rather than the old one.
    RememberTold();
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
}

void TDrawGrid::SetDrawCell(DrawCellHandler handler) {
  DrawCell_ = std::move(handler);
  update();
}

void TDrawGrid::SetKeyHandler(KeyHandler handler) { KeyHandler_ = std::move(handler); }

void TDrawGrid::SetCellNames(TGridRole role, CellNameHandler handler) {
  Role_ = role;
  CellName_ = std::move(handler);
  RememberTold();
}

void TDrawGrid::SetValueText(ValueHandler handler) {
  Role_ = TGridRole::Picture;
  Value_ = std::move(handler);
  RememberTold();
}

void TDrawGrid::accessibilityActiveChanged(bool) { RememberTold(); }

void TDrawGrid::RememberTold() {
  const bool listening = QAccessible::isActive();
  // While nobody listens, the snapshot stays empty, and CellNames and ValueText are not called.
  ToldNames_ = listening ? CellNames() : QStringList();
  ToldValue_ = listening ? ValueText() : QString();
}

QString TDrawGrid::CellName(int col, int row) const { return CellName_ ? CellName_(col, row) : QString(); }

QString TDrawGrid::ValueText() const { return Value_ ? Value_() : QString(); }

QStringList TDrawGrid::CellNames() const {
  QStringList names;
  if (!CellName_) return names;
  names.reserve(Cols_ * Rows_);
  // Names are row by row, so a cell's index is row * Cols_ + col, the same child index that
  // TellFocus and TellChanges use.
  for (int row = 0; row < Rows_; ++row) {
    for (int col = 0; col < Cols_; ++col) names << CellName_(col, row);
  }
  return names;
}

std::optional<TGridCell> TDrawGrid::FocusCell() const { return std::nullopt; }

void TDrawGrid::TellChanges() {
  if (!QAccessible::isActive()) return;
  const QStringList names = CellNames();
  for (int index = 0; index < names.size(); ++index) {
    // A name past the end of the old list, as after a grid grows, always counts as changed.
    if (index < ToldNames_.size() && names[index] == ToldNames_[index]) continue;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
  }
  ToldNames_ = names;
  const QString value = ValueText();
  if (value != ToldValue_) {
    ToldValue_ = value;
    // AT-SPI carries only numbers as values, so a picture's value goes out as its description as well.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void TDrawGrid::TellFocus() {
  const std::optional<TGridCell> cell = FocusCell();
  if (!cell || !hasFocus()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  // For example, column 3, row 2 of a 9-column grid is child 2 * 9 + 3 = 21.
  event.setChild(cell->Row * Cols_ + cell->Col);
  QAccessible::updateAccessibility(&event);
}

void TDrawGrid::UpdateSize() {
  // Cells and the separators between them inside the frame; the line after the last cell falls outside.
  setFixedSize(Cols_ * (CellWidth_ + 1) - 1 + 2 * FrameWidth, Rows_ * (CellHeight_ + 1) - 1 + 2 * FrameWidth);
}

QRect TDrawGrid::CellRect(int col, int row) const {
  return {FrameWidth + col * (CellWidth_ + 1), FrameWidth + row * (CellHeight_ + 1), CellWidth_, CellHeight_};
}

std::optional<TGridCell> TDrawGrid::CellAt(QPoint point) const {
  const int x = point.x() - FrameWidth;
  const int y = point.y() - FrameWidth;
  // Points on the frame's top or left give no cell.
  if (x < 0 || y < 0) return std::nullopt;
  // Each cell owns itself and the separator after it: x 24 with 24-pixel cells gives 24 / 25 = 0,
  // so column 0.
  const int col = x / (CellWidth_ + 1);
  const int row = y / (CellHeight_ + 1);
  if (col >= Cols_ || row >= Rows_) return std::nullopt;
  return TGridCell{col, row};
}

void TDrawGrid::PaintFrame(QPainter& painter) const {
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  const QColor shades[2][2] = {{QColor(0x80, 0x80, 0x80), Qt::white},
                               {QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8)}};
  // Ring 0 is outer, ring 1 inner; each is dark on top and left and light on bottom and right, so
  // the grid looks sunken.
  for (int ring = 0; ring < FrameWidth; ++ring) {
    const QRect r = outer.adjusted(ring, ring, -ring, -ring);
    painter.setPen(shades[ring][0]);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(shades[ring][1]);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
}

void TDrawGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The inside is filled with the line colour first; the cells then cover all of it except the
  // one-pixel gaps, which remain as separators.
  painter.fillRect(rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth), GridLineColor);
  PaintFrame(painter);
  if (!DrawCell_) return;
  for (int row = 0; row < Rows_; ++row) {
    for (int col = 0; col < Cols_; ++col) {
      const QRect cell = CellRect(col, row);
      // Cells outside the area to repaint are skipped, so an update of one cell runs the handler
      // once.
      if (!event->region().intersects(cell)) continue;
      painter.save();
      // The clip keeps a handler from painting over separators or the frame, and save/restore
      // stops its painter state from leaking into the next cell.
      painter.setClipRect(cell);
      DrawCell_(painter, col, row, cell);
      painter.restore();
    }
  }
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
  // A press on the frame gives no signal, whereas pointer moves are reported anywhere.
  if (const auto cell = CellAt(event->position().toPoint())) emit CellPressed(cell->Col, cell->Row, event->button());
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (const auto cell = CellAt(event->position().toPoint())) emit CellReleased(cell->Col, cell->Row, event->button());
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event) { emit PointerMoved(event->position().toPoint(), event->buttons()); }

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
  if (KeyHandler_ && KeyHandler_(event->key(), event->modifiers()))
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void TDrawGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Qt tells of the grid's focus after this handler; the focus cell's comes after it.
  QMetaObject::invokeMethod(this, &TDrawGrid::TellFocus, Qt::QueuedConnection);
}

}  // namespace orbalo
