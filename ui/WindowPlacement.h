// Where a window goes so that it lies on the screen: kept within the screen's free area, brought back onto a
// screen, set beside another or centred on it.
#pragma once

#include "WindowState.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace orbalo {

// A screen of the desktop: all of it, and the part of it free for windows (without panels and docks).
struct TScreenArea {
  QRect Geometry;
  QRect Available;
};

// The top-left corner for frame that moves it up and left only as far as it overhangs the right or bottom of
// area, and never past area's top-left corner: a frame larger than area keeps to its top or left edge.
QPoint KeptWithin(const QRect& frame, const QRect& area);

// The place for a window of size beside the window at asker, their tops level: right of it when area has room
// there, else left of it when area has room there, else at the side with more room, narrowed to that room but
// not below minimumWidth; then kept within area.
QRect Beside(const QRect& asker, const QSize& size, int minimumWidth, const QRect& area);

// The frame a saved placement stands for: its saved corner, and its saved size kept between least (the window's
// size now) and twice that, since a hand-edited file may say anything and no window manager's frame doubles a
// window. Corners beyond any screen are drawn in to a few million pixels away, still beyond any screen, so that
// no sum with them overflows.
QRect SavedFrame(const TWindowPlacement& saved, const QSize& least);

// The top-left corner for frame that puts it wholly on a screen. A frame wholly within the free area of one of
// screens stays where it is. Any other goes to the screen it mostly lies on, or to the first of screens (the
// primary one) when it lies on none: moved the least distance that puts it within that screen's free area, or,
// larger than that area, centred on it but never past its top or left edge. The size never changes.
QPoint OnScreen(const QRect& frame, const QList<TScreenArea>& screens);

// The top-left corner for a frame of size centred on the frame owner, then kept within area.
QPoint CentredOn(const QRect& owner, const QSize& size, const QRect& area);

}  // namespace orbalo
