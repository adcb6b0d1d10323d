// Runs, reachability and random drops on the board of the game in progress.
#include "Game.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <limits>

namespace orbalo {

namespace {

// N is read once by the caller for a whole walk: the walks along the board are the engine's inner loops.
bool InSquare(std::int32_t row, std::int32_t col, std::int32_t n) { return row >= 0 && row < n && col >= 0 && col < n; }

}  // namespace

std::int32_t TGame::N() const {
  assert(Settings_.GridSize >= MinGridSize && Settings_.GridSize <= MaxGridSize);
  return std::clamp(Settings_.GridSize, MinGridSize, MaxGridSize);
}

std::int32_t TGame::C() const {
  assert(Settings_.ColorCount >= MinColorCount && Settings_.ColorCount <= MaxColorCount);
  return std::clamp(Settings_.ColorCount, MinColorCount, MaxColorCount);
}

bool TGame::IsInside(std::int32_t row, std::int32_t col) const { return InSquare(row, col, N()); }

std::int32_t& TGame::Cell(std::int32_t row, std::int32_t col) {
  return State.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

std::int32_t TGame::Cell(std::int32_t row, std::int32_t col) const {
  return State.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

std::int32_t TGame::CountRun(std::int32_t row, std::int32_t col, TStep step, std::int32_t colour) const {
  const std::int32_t n = N();
  std::int32_t count = 0;
  for (row += step.Row, col += step.Col; InSquare(row, col, n) && Cell(row, col) == colour;
       row += step.Row, col += step.Col) {
    ++count;
  }
  return count;
}

void TGame::RemoveRun(std::int32_t row, std::int32_t col, TStep step, std::int32_t colour) {
  const std::int32_t n = N();
  for (row += step.Row, col += step.Col; InSquare(row, col, n) && Cell(row, col) == colour;
       row += step.Row, col += step.Col) {
    Cell(row, col) = 0;
    ++State.FreeCells;
  }
}

void TGame::ShowScoreText() {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", State.Score);
  Host_.ShowScore(text);
}

bool TGame::CheckRuns(std::int32_t row, std::int32_t col) {
  assert(IsInside(row, col) && Cell(row, col) > 0);
  const std::int32_t colour = Cell(row, col);
  std::int32_t points = 0;
  for (const TAxis& axis : Axes) {
    const std::int32_t k = CountRun(row, col, axis.First, colour) + CountRun(row, col, axis.Second, colour);
    if (k < MinRunNeighbours) continue;
    // No run of five stands on the board before the ball arrives, so a run holds nine balls at the most.
    assert(k - MinRunNeighbours < static_cast<std::int32_t>(RunScores.size()));
    points += RunScores[static_cast<std::size_t>(k - MinRunNeighbours)];
    RemoveRun(row, col, axis.First, colour);
    RemoveRun(row, col, axis.Second, colour);
  }
  if (points <= 0) return false;
  Host_.PlayCue(scLine);
  // A saved game may carry any score; one at the top of its range stays there rather than wrapping round.
  constexpr std::int32_t HighestScore = std::numeric_limits<std::int32_t>::max();
  State.Score = State.Score > HighestScore - points ? HighestScore : State.Score + points;
  ShowScoreText();
  Cell(row, col) = 0;
  ++State.FreeCells;
  return true;
}

bool TGame::CanReach() {
  if (Settings_.EasyMode) return true;
  TReachMap reached{};
  const std::int32_t colour = Cell(State.SourceRow, State.SourceCol);
  // The picked ball must not block its own start.
  Cell(State.SourceRow, State.SourceCol) = 0;
  FloodReach(State.SourceRow, State.SourceCol, reached);
  Cell(State.SourceRow, State.SourceCol) = colour;
  return reached[static_cast<std::size_t>(State.TargetRow)][static_cast<std::size_t>(State.TargetCol)];
}

void TGame::FloodReach(std::int32_t row, std::int32_t col, TReachMap& reached) const {
  // A list of cells still to spread from instead of recursion: the same cells end up marked, and a cell is
  // marked when it is listed, so the list never holds more than the N x N cells.
  struct TOpenCell {
    std::int32_t Row;
    std::int32_t Col;
  };
  const std::int32_t n = N();
  const auto mark = [&](std::int32_t r, std::int32_t c) {
    if (!InSquare(r, c, n) || Cell(r, c) != 0) return false;
    bool& marked = reached[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (marked) return false;
    marked = true;
    return true;
  };
  std::array<TOpenCell, BoardCapacity * BoardCapacity> open;
  std::size_t count = 0;
  if (mark(row, col)) open[count++] = {row, col};
  while (count > 0) {
    const TOpenCell cell = open[--count];
    if (mark(cell.Row - 1, cell.Col)) open[count++] = {cell.Row - 1, cell.Col};
    if (mark(cell.Row + 1, cell.Col)) open[count++] = {cell.Row + 1, cell.Col};
    if (mark(cell.Row, cell.Col - 1)) open[count++] = {cell.Row, cell.Col - 1};
    if (mark(cell.Row, cell.Col + 1)) open[count++] = {cell.Row, cell.Col + 1};
  }
}

void TGame::RollNextBalls() {
  for (std::int32_t& colour : State.NextColors) colour = Random_.Random(C()) + 1;
}

bool TGame::IsDropCell(std::int32_t row, std::int32_t col) const {
  return Cell(row, col) == 0 && !(State.FreeCells > 1 && row == State.SourceRow && col == State.SourceCol);
}

void TGame::PlaceRandomBall(std::int32_t index) {
  assert(index >= 0 && index < NextBallCount);
  if (State.FreeCells == 0) return;
  --State.FreeCells;
  const std::int32_t n = N();
  std::int32_t row = Random_.Random(n);
  std::int32_t col = Random_.Random(n);
  // Terminates: FreeCells counts the empty cells, and the source cell is excluded only while two others are empty.
  while (!IsDropCell(row, col)) {
    if (++col == n) {
      col = 0;
      if (++row == n) row = 0;
    }
  }
  Cell(row, col) = State.NextColors[static_cast<std::size_t>(index)];
  CheckRuns(row, col);
}

}  // namespace orbalo
