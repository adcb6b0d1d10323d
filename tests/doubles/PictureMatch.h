// Compares painted pictures with a small tolerance per channel, since Qt's raster engine rounds differently
// on different processors.
#pragma once

#include <QImage>
#include <QString>

namespace orbalo {

// Enough for the rounding of a premultiplied-alpha round trip; far below what a wrong picture, a wrong colour
// or a missing pale mix changes.
inline constexpr int PictureTolerance = 2;

// Empty when both pictures have the same size and every channel of every pixel, taken premultiplied (so a
// nearly transparent pixel counts for little), differs by at most tolerance; else says where they differ.
QString PictureDifference(const QImage& actual, const QImage& expected, int tolerance = PictureTolerance);

inline bool PicturesMatch(const QImage& actual, const QImage& expected, int tolerance = PictureTolerance) {
  return PictureDifference(actual, expected, tolerance).isEmpty();
}

}  // namespace orbalo
