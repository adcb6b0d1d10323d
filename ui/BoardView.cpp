// Draws the board's cells and its cursor, and turns presses and keys into chosen cells.
#include "BoardView.h"

#include "BallNames.h"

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
  SetCellNames(TGridRole::Table, [this](int col, int row) { return CellName(col, row); });
  // The board is the only control that takes the focus, so it has it whenever the window is active.
  setFocusPolicy(Qt::StrongFocus);
}

void TBoardView::SetPictures(const TBallPictures* pictures) {
  Pictures_ = pictures;
  BoardChanged();
}

void TBoardView::BoardChanged() {
  update();
  TellChanges();
}

void TBoardView::UpdateLayout() {
  const int pitch = Settings_.BigSize ? BigPitch : SmallPitch;
  SetGrid(Settings_.GridSize, Settings_.GridSize, pitch - 1, pitch - 1);
}

void TBoardView::ResetCursor() {
  MoveCursor([this] { Cursor_.Reset(); });
  update();
}

TBoardView::TCellLook TBoardView::LookOf(int col, int row) const {
  if (Game_.PlayState == psNoGame || Pictures_ == nullptr) return {};
  const TGameState& state = Game_.State;
  return {state.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)],
          Game_.PlayState == psPickTarget && row == state.SourceRow && col == state.SourceCol};
}

void TBoardView::DrawCell(QPainter& canvas, int col, int row, const QRect& rect) const {
  const TCellLook look = LookOf(col, row);
  if (look.Colour == 0) {
    canvas.fillRect(rect, Qt::white);
  } else {
    DrawBallCell(canvas, rect, *Pictures_, Settings_.ColorOrder, look.Colour, Settings_.BigSize, look.Picked);
  }
  if (Cursor_.Shown() && col == Cursor_.Col() && row == Cursor_.Row())
    DrawCursorFrame(canvas, rect, palette().color(QPalette::Highlight));
}

QString TBoardView::CellName(int col, int row) const {
  const TCellLook look = LookOf(col, row);
  const bool ball = look.Colour > 0 && look.Colour <= PictureCount;
  const QString content =
      ball ? BallDescription(Settings_.ColorOrder[static_cast<std::size_t>(look.Colour - 1)], Pictures_->Symbols(),
                             look.Picked)
           : EmptyCellName();
  //: A cell of the board, counted from 1 at the top left; %3 is what it holds: "Row 3, column 5: red ball".
  return tr("Row %1, column %2: %3").arg(QString::number(row + 1), QString::number(col + 1), content);
}

std::optional<TGridCell> TBoardView::FocusCell() const { return TGridCell{Cursor_.Col(), Cursor_.Row()}; }

void TBoardView::MoveCursor(const std::function<void()>& move) {
  const TGridCell before{Cursor_.Col(), Cursor_.Row()};
  move();
  if (before.Col != Cursor_.Col() || before.Row != Cursor_.Row()) TellFocus();
}

void TBoardView::MousePressed(int col, int row) {
  MoveCursor([this, col, row] { Cursor_.MoveTo(col, row); });
  update();
  emit CellChosen(col, row);
}

bool TBoardView::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  const TBoardKey boardKey = BoardKeyOf(key, modifiers);
  if (boardKey == TBoardKey::None || Game_.PlayState == psNoGame) return false;
  update();
  if (boardKey != TBoardKey::Act) {
    MoveCursor([this, boardKey] { Cursor_.Step(boardKey, ColCount(), RowCount()); });
    return true;
  }
  Cursor_.Show();
  emit CellChosen(Cursor_.Col(), Cursor_.Row());
  return true;
}

}  // namespace orbalo
