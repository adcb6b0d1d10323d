// Status-bar items without the sunken frame the widget style draws around each of them.
#pragma once

class QStatusBar;

namespace orbalo {

// Gives bar a style of its own (owned by bar) that draws everything as the application's style does, except the
// items' frames. A style sheet would do the same, but load its whole machinery before the window's first paint.
void HideItemFrames(QStatusBar& bar);

}  // namespace orbalo
