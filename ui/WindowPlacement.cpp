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

QPoint Beside(const QRect& asker, const QSize& size, const QRect& area) {
  const int right = asker.right() + 1 + BesideGap;
  const int left = asker.left() - BesideGap - size.width();
  const int roomRight = area.right() + 1 - (right + size.width());
  const int roomLeft = left - area.left();
  int x = right;
  if (roomRight < 0 && (roomLeft >= 0 || roomLeft > roomRight)) x = left;
  return KeptWithin(QRect(QPoint(x, asker.top()), size), area);
}

}  // namespace orbalo
