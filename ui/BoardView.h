// The board as the player sees and plays it: its cells drawn from the game, the keyboard cursor, and presses of a
// cell by the mouse or by Space and Enter.
#pragma once

#include "BallPictures.h"
#include "BoardCursor.h"
#include "DrawGrid.h"
#include "Game.h"
#include "GameSettings.h"

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;

namespace orbalo {

// Paints a cell white and the ball of a colour number on it, colour c as picture order[c - 1]; a colour outside
// 1..PictureCount leaves the cell white.
void DrawBallCell(QPainter& canvas, const QRect& cell, const TBallPictures& pictures, const TColorOrder& order,
                  std::int32_t colour, bool big, bool selected);

class TBoardView : public TDrawGrid {
  Q_OBJECT

 public:
  // The view reads the game and the settings whenever it paints; it changes neither.
  TBoardView(const TGame& game, const TGameSettings& settings, QWidget* parent = nullptr);

  // The pictures the balls are drawn with; until they are set every cell stays white.
  void SetPictures(const TBallPictures* pictures);
  // Sizes the board for the settings' grid and ball size.
  void UpdateLayout();
  // Puts the cursor back where a game starts.
  void ResetCursor();
  const TBoardCursor& Cursor() const { return Cursor_; }
  // Repaints the board after the game or the look of its balls changed, and tells assistive technology which
  // cells now read differently.
  void BoardChanged();

  // What a cell shows, as assistive technology reads it: "Row 3, column 5: red ball".
  QString CellName(int col, int row) const;
  // The cursor's cell.
  std::optional<TGridCell> FocusCell() const override;

 signals:
  // A cell pressed with any mouse button, or the cursor's cell with Space or Enter; the cursor already stands on it.
  void CellChosen(int col, int row);

 private:
  // The colour number a cell shows (0 for none) and whether its ball is the picked one, drawn pale.
  struct TCellLook {
    std::int32_t Colour = 0;
    bool Picked = false;
  };
  TCellLook LookOf(int col, int row) const;
  void DrawCell(QPainter& canvas, int col, int row, const QRect& rect) const;
  // Moves the cursor; assistive technology hears of the new cell when the cursor left the one it was on.
  void MoveCursor(const std::function<void()>& move);
  void MousePressed(int col, int row);
  bool KeyPressed(int key, Qt::KeyboardModifiers modifiers);

  const TGame& Game_;
  const TGameSettings& Settings_;
  const TBallPictures* Pictures_ = nullptr;
  TBoardCursor Cursor_;
};

}  // namespace orbalo
