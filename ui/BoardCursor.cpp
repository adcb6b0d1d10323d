// Steers the board's keyboard cursor and draws its frame.
#include "BoardCursor.h"

#include <QPainter>

#include <algorithm>

namespace orbalo {

TBoardKey BoardKeyOf(int key, Qt::KeyboardModifiers modifiers) {
  // Only the keypad flag is masked out, so keypad arrows and keypad Enter map like the main keys;
  // any other modifier, as in Shift+Left, gives None.
  if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return TBoardKey::None;
  switch (key) {
    case Qt::Key_Left:
      return TBoardKey::Left;
    case Qt::Key_Right:
      return TBoardKey::Right;
    case Qt::Key_Up:
      return TBoardKey::Up;
    case Qt::Key_Down:
      return TBoardKey::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TBoardKey::Act;
    default:
      return TBoardKey::None;
  }
}

void TBoardCursor::Reset() {
  Col_ = 0;
  Row_ = 0;
  Shown_ = false;
}

void TBoardCursor::Step(TBoardKey key, int cols, int rows) {
  Shown_ = true;
  // Act and None give no movement on either axis, so Step with them only shows the cursor.
  const int dCol = key == TBoardKey::Left ? -1 : key == TBoardKey::Right ? 1 : 0;
  const int dRow = key == TBoardKey::Up ? -1 : key == TBoardKey::Down ? 1 : 0;
  // Clamping holds the cursor at the edge: at column 0, Left gives clamp(-1, 0, cols - 1) = 0, and
  // the cursor stays.
  Col_ = std::clamp(Col_ + dCol, 0, cols - 1);
  Row_ = std::clamp(Row_ + dRow, 0, rows - 1);
}

void TBoardCursor::MoveTo(int col, int row) {
  Col_ = col;
  Row_ = row;
}

void DrawCursorFrame(QPainter& canvas, const QRect& cell, const QColor& colour) {
  const int w = CursorFrameWidth;
  // The top and bottom strips span the full width, and the side strips fit between them, so no
  // corner is painted twice. For a 24-pixel cell at left 2, right() is 25 and the right strip
  // covers x 24 and 25.
  canvas.fillRect(QRect(cell.left(), cell.top(), cell.width(), w), colour);
  canvas.fillRect(QRect(cell.left(), cell.bottom() - w + 1, cell.width(), w), colour);
  canvas.fillRect(QRect(cell.left(), cell.top() + w, w, cell.height() - 2 * w), colour);
  canvas.fillRect(QRect(cell.right() - w + 1, cell.top() + w, w, cell.height() - 2 * w), colour);
}

}  // namespace orbalo
