// What the status line tells: the configuration, and how full the board is once a game runs.
#pragma once

#include "GameSettings.h"
#include "GameState.h"

#include <cstdint>
#include <optional>

namespace orbalo {

struct TStatusFigures {
  std::int32_t ColorCount = 0;
  std::int32_t GridSize = 0;
  bool EasyMode = false;
  // The share of occupied cells in whole percent, halves rounded away from zero (12.5 gives 13); none before the
  // first game.
  std::optional<std::int32_t> FilledPercent;

  bool operator==(const TStatusFigures&) const = default;
};

TStatusFigures StatusFigures(const TGameSettings& settings, TPlayState playState, std::int32_t freeCells);

}  // namespace orbalo
