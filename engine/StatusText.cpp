// The figures of the status line.
#include "StatusText.h"

#include <cmath>

namespace orbalo {

TStatusFigures StatusFigures(const TGameSettings& settings, TPlayState playState, std::int32_t freeCells) {
  TStatusFigures figures;
  figures.ColorCount = settings.ColorCount;
  figures.GridSize = settings.GridSize;
  figures.EasyMode = settings.EasyMode;
  if (playState == psNoGame) return figures;
  const std::int32_t n = settings.GridSize;
  const double filled = (1.0 - static_cast<double>(freeCells) / n / n) * 100.0;
  // std::round takes halves away from zero, where printf's %.0f would take them to the even neighbour.
  figures.FilledPercent = static_cast<std::int32_t>(std::round(filled));
  return figures;
}

}  // namespace orbalo
