// Frame, separators, cell geometry and mouse mapping of the owner-drawn grid.
#include "DrawGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace orbalo {

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  UpdateSize();
}

void TDrawGrid::SetGrid(int cols, int rows, int cellWidth, int cellHeight) {
  Cols_ = cols;
  Rows_ = rows;
  CellWidth_ = cellWidth;
  CellHeight_ = cellHeight;
  UpdateSize();
  update();
}

void TDrawGrid::SetDrawCell(DrawCellHandler handler) {
  DrawCell_ = std::move(handler);
  update();
}

void TDrawGrid::SetKeyHandler(KeyHandler handler) { KeyHandler_ = std::move(handler); }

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
  if (x < 0 || y < 0) return std::nullopt;
  const int col = x / (CellWidth_ + 1);
  const int row = y / (CellHeight_ + 1);
  if (col >= Cols_ || row >= Rows_) return std::nullopt;
  return TGridCell{col, row};
}

void TDrawGrid::PaintFrame(QPainter& painter) const {
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  const QColor shades[2][2] = {{QColor(0x80, 0x80, 0x80), Qt::white},
                               {QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8)}};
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
  painter.fillRect(rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth), GridLineColor);
  PaintFrame(painter);
  if (!DrawCell_) return;
  for (int row = 0; row < Rows_; ++row) {
    for (int col = 0; col < Cols_; ++col) {
      const QRect cell = CellRect(col, row);
      if (!event->region().intersects(cell)) continue;
      painter.save();
      painter.setClipRect(cell);
      DrawCell_(painter, col, row, cell);
      painter.restore();
    }
  }
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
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

}  // namespace orbalo
