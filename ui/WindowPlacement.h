// Where a window goes so that it lies on the screen: kept within the screen's free area, or set beside another.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orbalo {

// The top-left corner for frame that moves it up and left only as far as it overhangs the right or bottom of
// area, and never past area's top-left corner: a frame larger than area keeps to its top or left edge.
QPoint KeptWithin(const QRect& frame, const QRect& area);

// The place for a window of size beside the window at asker, their tops level: right of it when area has room
// there, else left of it when area has room there, else at the side with more room, narrowed to that room but
// not below minimumWidth; then kept within area.
QRect Beside(const QRect& asker, const QSize& size, int minimumWidth, const QRect& area);

}  // namespace orbalo
