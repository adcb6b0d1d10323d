// Formats the status line.
#include "StatusText.h"

#include <cmath>
#include <cstdio>

namespace orbalo {

std::string FormatStatusBase(const TGameSettings& settings) {
  char text[64];
  std::snprintf(text, sizeof text, "%d colors - %d x %d", settings.ColorCount, settings.GridSize, settings.GridSize);
  std::string base = text;
  if (settings.EasyMode) base += " (Easy mode)";
  return base;
}

std::string FormatStatus(const std::string& base, TPlayState playState, std::int32_t freeCells, std::int32_t gridSize) {
  if (playState == psNoGame) return base;
  const double filled = (1.0 - static_cast<double>(freeCells) / gridSize / gridSize) * 100.0;
  // printf's %.0f rounds halves to even; the status line rounds them away from zero (12.5 shows 13).
  return base + " (" + std::to_string(static_cast<long long>(std::round(filled))) + "%)";
}

}  // namespace orbalo
