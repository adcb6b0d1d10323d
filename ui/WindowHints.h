// What a window asks of the window manager beyond what the toolkit's window flags can say.
#pragma once

class QWidget;

namespace orbalo {

// Asks for a title bar and a border without the window menu, minimise, maximise or close button, through the Motif
// window-manager hints that X window managers read (_MOTIF_WM_HINTS). For a title bar without buttons the toolkit
// leaves the decorations to the window manager, and most then draw the window menu. Elsewhere than on X it does
// nothing.
void AskForTitleOnly(QWidget& window);

}  // namespace orbalo
