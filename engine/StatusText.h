// The texts of the status line: the configuration, and how full the board is once a game runs.
#pragma once

#include "GameSettings.h"
#include "GameState.h"

#include <cstdint>
#include <string>

namespace orbalo {

// "7 colors - 9 x 9", with " (Easy mode)" appended in easy mode.
std::string FormatStatusBase(const TGameSettings& settings);

// The base alone before the first game; afterwards the base with the share of occupied cells,
// rounded to a whole percent with halves away from zero: "7 colors - 9 x 9 (5%)".
std::string FormatStatus(const std::string& base, TPlayState playState, std::int32_t freeCells, std::int32_t gridSize);

}  // namespace orbalo
