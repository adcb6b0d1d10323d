// Window positions worked out on rectangles alone, so that any screen serves.
#include "WindowPlacement.h"

#include <algorithm>

namespace orbalo {

namespace {

// A small gap, so that the two frames read as two windows.
constexpr int BesideGap = 8;

}  // namespace

QPoint KeptWithin(const QRect& frame, const QRect& area) {
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  return {left, top};
}

QRect Beside(const QRect& asker, const QSize& size, int minimumWidth, const QRect& area) {
  const int roomRight = area.right() - asker.right() - BesideGap;
  const int roomLeft = asker.left() - area.left() - BesideGap;
  const bool right = roomRight >= size.width() || (roomLeft < size.width() && roomRight >= roomLeft);
  const int width = std::max(std::min(size.width(), right ? roomRight : roomLeft), minimumWidth);
  const QPoint corner(right ? asker.right() + 1 + BesideGap : asker.left() - BesideGap - width, asker.top());
  const QRect place(corner, QSize(width, size.height()));
  return QRect(KeptWithin(place, area), place.size());
}

}  // namespace orbalo
