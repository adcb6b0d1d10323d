// The keyboard cursor of the board: the cell it stands on, whether it shows, and the keys that steer it.
#pragma once

#include <QColor>
#include <QRect>
#include <Qt>

class QPainter;

namespace orbalo {

// What a key means to the board.
enum class TBoardKey { None, Left, Right, Up, Down, Act };

// Arrows move, Space and Enter act; keypad keys count the same. A key held with Ctrl, Alt, Shift or Meta belongs
// to the menu and its shortcuts, so it means nothing here.
TBoardKey BoardKeyOf(int key, Qt::KeyboardModifiers modifiers);

class TBoardCursor {
 public:
  int Col() const { return Col_; }
  int Row() const { return Row_; }
  bool Shown() const { return Shown_; }

  // Back to the top-left cell, hidden: where every game starts.
  void Reset();
  void Show() { Shown_ = true; }
  // Shows the cursor and moves it one cell in the key's direction, stopping at the edges of a cols x rows board.
  void Step(TBoardKey key, int cols, int rows);
  // Puts the cursor on a cell, shown or hidden as it was.
  void MoveTo(int col, int row);

 private:
  int Col_ = 0;
  int Row_ = 0;
  bool Shown_ = false;
};

// Frames the inside of a cell with a line of CursorFrameWidth pixels.
inline constexpr int CursorFrameWidth = 2;
void DrawCursorFrame(QPainter& canvas, const QRect& cell, const QColor& colour);

}  // namespace orbalo
