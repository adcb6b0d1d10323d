// Paints the submission dialog's tool-button pictures and the program's window icon, with alpha.
#pragma once

#include <QImage>

namespace orbalo {

inline constexpr int ToolIconSize = 24;
inline constexpr int ProgramIconSize = 64;

// Each tool picture is ToolIconSize square in logical pixels; scale 2 gives the double-density twin.
QImage PaintCopyIcon(int scale);
QImage PaintHelpIcon(int scale);
QImage PaintExitIcon(int scale);

// A glossy ball, size pixels square: the drawing of ProgramIconSize scaled, so that every size looks alike.
QImage PaintProgramIcon(int size);

}  // namespace orbalo
