// The ranges a saved game must keep to be continued.
#include "SavedGame.h"

namespace orbalo {

namespace {

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

// Whether five or more balls of one colour stand in a row inside the square, on any axis. Walking each axis one
// way from every ball finds every run.
bool HoldsRun(const TSavedGame& game) {
  const std::int32_t n = game.GridSize;
  const auto colourAt = [&game, n](std::int32_t row, std::int32_t col) {
    if (row < 0 || row >= n || col < 0 || col >= n) return 0;
    return game.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  };
  for (std::int32_t row = 0; row < n; ++row) {
    for (std::int32_t col = 0; col < n; ++col) {
      const std::int32_t colour = colourAt(row, col);
      if (colour == 0) continue;
      for (const TAxis& axis : Axes) {
        std::int32_t length = 1;
        while (length <= MinRunNeighbours &&
               colourAt(row + length * axis.Second.Row, col + length * axis.Second.Col) == colour) {
          ++length;
        }
        if (length > MinRunNeighbours) return true;
      }
    }
  }
  return false;
}

}  // namespace

std::string_view SavedGameProblem(const TSavedGame& game) {
  if (!InRange(game.GridSize, MinGridSize, MaxGridSize)) return "grid size out of range";
  if (!InRange(game.ColorCount, MinColorCount, MaxColorCount)) return "colour count out of range";
  if (!IsPermutation(game.ColorOrder)) return "colour order is not a permutation";
  std::int32_t empty = 0;
  for (std::int32_t row = 0; row < BoardCapacity; ++row) {
    for (std::int32_t col = 0; col < BoardCapacity; ++col) {
      const std::int32_t colour = game.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      const bool inside = row < game.GridSize && col < game.GridSize;
      if (!InRange(colour, 0, inside ? game.ColorCount : 0)) return "cell colour out of range";
      if (inside && colour == 0) ++empty;
    }
  }
  // The game removes every run it completes, and scoring a move counts on there being none already.
  if (HoldsRun(game)) return "board holds a run of five";
  if (game.FreeCells != empty) return "free-cell count does not match the board";
  if (game.FreeCells == 0) return "board is full";
  for (const std::int32_t colour : game.NextColors)
    if (!InRange(colour, 1, game.ColorCount)) return "next colour out of range";
  if (game.Score < 0) return "negative score";
  return {};
}

}  // namespace orbalo
