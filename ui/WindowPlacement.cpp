// Window positions worked out on rectangles alone, so that any screen serves.
#include "WindowPlacement.h"

#include <algorithm>

namespace orbalo {

namespace {

// A small gap, so that the two frames read as two windows.
constexpr int BesideGap = 8;

// Beyond any screen, and far from where sums with it could overflow.
constexpr qint64 FarAway = qint64{1} << 22;

// Clamped as 64-bit before the cast, so the int is always in range: a saved 10000000000 becomes
// 4194304.
int DrawnIn(qint64 coordinate) { return static_cast<int>(std::clamp(coordinate, -FarAway, FarAway)); }

}  // namespace

QPoint KeptWithin(const QRect& frame, const QRect& area) {
  // The inner min pulls the frame back by its overhang; the outer max wins last, so a frame wider
  // than area starts at its left. With area 0..999, left 900 and width 200: min(900, 800), then
  // max(0, 800) gives 800.
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  return {left, top};
}

QRect Beside(const QRect& asker, const QSize& size, int minimumWidth, const QRect& area) {
  // The room excludes the gap and is negative when asker reaches past that edge of area.
  const int roomRight = area.right() - asker.right() - BesideGap;
  const int roomLeft = asker.left() - area.left() - BesideGap;
  const bool right = roomRight >= size.width() || (roomLeft < size.width() && roomRight >= roomLeft);
  // With width 400 and roomRight 300 this gives 300, but a minimumWidth of 350 wins.
  const int width = std::max(std::min(size.width(), right ? roomRight : roomLeft), minimumWidth);
  const QPoint corner(right ? asker.right() + 1 + BesideGap : asker.left() - BesideGap - width, asker.top());
  const QRect place(corner, QSize(width, size.height()));
  return QRect(KeptWithin(place, area), place.size());
}

QRect SavedFrame(const TWindowPlacement& saved, const QSize& least) {
  const auto size = [](qint64 from, qint64 to, int window) {
    // Width 1900 (100 to 2000) with least 600 is cut to 1200.
    return static_cast<int>(std::clamp(to - from, qint64{window}, 2 * qint64{window}));
  };
  return {DrawnIn(saved.Left), DrawnIn(saved.Top), size(saved.Left, saved.Right, least.width()),
          size(saved.Top, saved.Bottom, least.height())};
}

QPoint OnScreen(const QRect& frame, const QList<TScreenArea>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  const auto shared = [&frame](const QRect& area) {
    const QRect common = frame.intersected(area);
    // Computed in 64 bits, since the product of two int sides can overflow.
    return static_cast<qint64>(common.width()) * common.height();
  };
  const TScreenArea* home = &screens.first();
  for (const TScreenArea& screen : screens) {
    if (screen.Available.contains(frame)) return frame.topLeft();
    // Only a strictly larger overlap replaces home, so on a tie the earlier screen, the primary
    // first, stays.
    if (shared(screen.Geometry) > shared(home->Geometry)) home = &screen;
  }
  const QRect& area = home->Available;
  if (frame.width() <= area.width() && frame.height() <= area.height()) return KeptWithin(frame, area);
  return {std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
          std::max(area.top(), area.top() + (area.height() - frame.height()) / 2)};
}

QPoint CentredOn(const QRect& owner, const QSize& size, const QRect& area) {
  const QPoint corner(owner.left() + (owner.width() - size.width()) / 2,
                      owner.top() + (owner.height() - size.height()) / 2);
  return KeptWithin(QRect(corner, size), area);
}

}  // namespace orbalo
