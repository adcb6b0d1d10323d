// Runs, reachability and random drops on the board of the game in progress.
#include "Game.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace orbalo {

TGame::TGame(TGameSettings& settings, THighScoreTable& highScores, TGameHost& host, TRandom& random)
    : Settings_(settings), HighScores_(highScores), Host_(host), Random_(random) {}

std::int32_t TGame::N() const {
  assert(Settings_.GridSize >= MinGridSize && Settings_.GridSize <= MaxGridSize);
  return std::clamp(Settings_.GridSize, MinGridSize, MaxGridSize);
}

std::int32_t TGame::C() const {
  assert(Settings_.ColorCount >= MinColorCount && Settings_.ColorCount <= MaxColorCount);
  return std::clamp(Settings_.ColorCount, MinColorCount, MaxColorCount);
}

bool TGame::IsInside(std::int32_t row, std::int32_t col) const {
  const std::int32_t n = N();
  return row >= 0 && row < n && col >= 0 && col < n;
}

std::int32_t& TGame::Cell(std::int32_t row, std::int32_t col) {
  return State.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

std::int32_t TGame::Cell(std::int32_t row, std::int32_t col) const {
  return State.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

std::int32_t TGame::CountRun(std::int32_t row, std::int32_t col, TStep step, std::int32_t colour) const {
  std::int32_t count = 0;
  for (row += step.Row, col += step.Col; IsInside(row, col) && Cell(row, col) == colour;
       row += step.Row, col += step.Col) {
    ++count;
  }
  return count;
}

void TGame::RemoveRun(std::int32_t row, std::int32_t col, TStep step, std::int32_t colour) {
  for (row += step.Row, col += step.Col; IsInside(row, col) && Cell(row, col) == colour;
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
    points += RunScores[static_cast<std::size_t>(k - MinRunNeighbours)];
    RemoveRun(row, col, axis.First, colour);
    RemoveRun(row, col, axis.Second, colour);
  }
  if (points <= 0) return false;
  Host_.PlayCue(scLine);
  State.Score += points;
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
  if (!IsInside(row, col) || Cell(row, col) != 0) return;
  bool& mark = reached[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  if (mark) return;
  mark = true;
  FloodReach(row - 1, col, reached);
  FloodReach(row + 1, col, reached);
  FloodReach(row, col - 1, reached);
  FloodReach(row, col + 1, reached);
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
