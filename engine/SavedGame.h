// An unfinished game as it is kept from one run to the next: the configuration it is played in, and its board,
// preview, free-cell count and score.
#pragma once

#include "GameSettings.h"
#include "GameState.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orbalo {

struct TSavedGame {
  std::int32_t GridSize = 9;
  std::int32_t ColorCount = 7;
  bool EasyMode = false;
  TColorOrder ColorOrder = IdentityColorOrder();
  TBoard Board{};
  std::array<std::int32_t, NextBallCount> NextColors{};
  std::int32_t FreeCells = 0;
  std::int32_t Score = 0;

  bool operator==(const TSavedGame&) const = default;
};

// Why game cannot be a game in progress, or empty when it can: grid 9..16 and colours 5..9, the colour order a
// permutation of the 16 pictures, colours 0..C inside the N x N square and 0 outside it, no five balls of one
// colour in a row on any axis (the game removes each run it completes), FreeCells the number of empty cells and
// above 0 (a full board has ended its game), next colours 1..C and a score of at least 0.
std::string_view SavedGameProblem(const TSavedGame& game);

}  // namespace orbalo
