// The text of the main window's status line, composed from the figures the game gives.
#pragma once

#include "StatusText.h"

#include <QString>

namespace orbalo {

// "7 colors - 9 x 9", with " (Easy mode)" in easy mode and the filled share once a game runs:
// "7 colors - 9 x 9 (Easy mode) (20%)".
QString StatusLineText(const TStatusFigures& figures);

}  // namespace orbalo
