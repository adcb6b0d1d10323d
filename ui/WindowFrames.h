// Windows placed by their frames, as the player sees them: the desktop's screens, a restored window brought wholly
// onto one, a dialog centred on its owner or set at a given place.
#pragma once

#include "WindowPlacement.h"

#include <QList>
#include <QPoint>

class QDialog;
class QWidget;

namespace orbalo {

// The screens of the desktop, the primary one first.
QList<TScreenArea> DesktopScreens();

// The first time window is shown normal (not minimised) with its frame known, it is moved wholly onto a screen as
// OnScreen says: the window manager frames a window only after it is shown, so a placement checked before can be
// off by the frame. A window that starts minimised is checked when it is first restored.
void BringOnScreenWhenFramed(QWidget& window);

// Whenever dialog shows, its frame is centred on its owner's frame and kept within the owner's screen. Until the
// window manager has framed a window, its frame is taken to be like its nearest framed owner's, or none when it has
// no border.
void CentreOnOwner(QDialog& dialog);

// When window next shows, the corner of its frame comes to lie at corner.
void ShowFrameAt(QWidget& window, QPoint corner);

}  // namespace orbalo
