// Draws the board's cells and its cursor, and turns presses and keys into chosen cells.
#include "BoardView.h"

#include <QPainter>

namespace orbalo {

namespace {

// Cells and the line after each: 25 pixels a cell for small balls, 37 for big ones.
constexpr int SmallPitch = 25;
constexpr int BigPitch = 37;

}  // namespace

void DrawBallCell(QPainter& canvas, const QRect& cell, const TBallPictures& pictures, const TColorOrder& order,
                  std::int32_t colour, bool big, bool selected) {
  canvas.fillRect(cell, Qt::white);
  if (colour <= 0 || colour > PictureCount) return;
  pictures.DrawBall(canvas, cell.x(), cell.y(), order[static_cast<std::size_t>(colour - 1)], big, selected);
}

TBoardView::TBoardView(const TGame& game, const TGameSettings& settings, QWidget* parent)
    : TDrawGrid(parent), Game_(game), Settings_(settings) {
  SetDrawCell([this](QPainter& canvas, int col, int row, const QRect& rect) { DrawCell(canvas, col, row, rect); });
  // Connected before anyone else, so that the cursor stands on the cell before the press is acted on.
  connect(this, &TDrawGrid::CellPressed, this, [this](int col, int row, Qt::MouseButton) { MousePressed(col, row); });
  SetKeyHandler([this](int key, Qt::KeyboardModifiers modifiers) { return KeyPressed(key, modifiers); });
  // The board is the only control that takes the focus, so it has it whenever the window is active.
  setFocusPolicy(Qt::StrongFocus);
}

void TBoardView::SetPictures(const TBallPictures* pictures) {
  Pictures_ = pictures;
  update();
}

void TBoardView::UpdateLayout() {
  const int pitch = Settings_.BigSize ? BigPitch : SmallPitch;
  SetGrid(Settings_.GridSize, Settings_.GridSize, pitch - 1, pitch - 1);
}

void TBoardView::ResetCursor() {
  Cursor_.Reset();
  update();
}

void TBoardView::DrawCell(QPainter& canvas, int col, int row, const QRect& rect) const {
  if (Game_.PlayState == psNoGame || Pictures_ == nullptr) {
    canvas.fillRect(rect, Qt::white);
  } else {
    const TGameState& state = Game_.State;
    const bool selected = Game_.PlayState == psPickTarget && row == state.SourceRow && col == state.SourceCol;
    DrawBallCell(canvas, rect, *Pictures_, Settings_.ColorOrder,
                 state.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)], Settings_.BigSize,
                 selected);
  }
  if (Cursor_.Shown() && col == Cursor_.Col() && row == Cursor_.Row())
    DrawCursorFrame(canvas, rect, palette().color(QPalette::Highlight));
}

void TBoardView::MousePressed(int col, int row) {
  Cursor_.MoveTo(col, row);
  update();
  emit CellChosen(col, row);
}

bool TBoardView::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  const TBoardKey boardKey = BoardKeyOf(key, modifiers);
  if (boardKey == TBoardKey::None || Game_.PlayState == psNoGame) return false;
  update();
  if (boardKey != TBoardKey::Act) {
    Cursor_.Step(boardKey, ColCount(), RowCount());
    return true;
  }
  Cursor_.Show();
  emit CellChosen(Cursor_.Col(), Cursor_.Row());
  return true;
}

}  // namespace orbalo
