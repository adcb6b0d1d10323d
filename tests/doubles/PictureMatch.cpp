// Pixel by pixel, channel by channel comparison of two pictures.
#include "PictureMatch.h"

#include <array>
#include <cstdlib>

namespace orbalo {

namespace {

// Formats a pixel as its red, green, blue and alpha values, so a failure message can show both
// pixels' channels side by side.
QString Describe(QRgb pixel) {
  return QStringLiteral("(%1,%2,%3,%4)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel)).arg(qAlpha(pixel));
}

// Each of the four channel differences must stay within tolerance. With tolerance 2, red 200
// against 198 passes, but 203 against 200 fails.
bool Near(QRgb a, QRgb b, int tolerance) {
  const std::array<int, 4> differences{qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b),
                                       qAlpha(a) - qAlpha(b)};
  for (const int difference : differences)
    if (std::abs(difference) > tolerance) return false;
  return true;
}

}  // namespace

QString PictureDifference(const QImage& actual, const QImage& expected, int tolerance) {
  if (actual.size() != expected.size())
    return QStringLiteral("sizes differ: %1 x %2 against %3 x %4")
        .arg(actual.width())
        .arg(actual.height())
        .arg(expected.width())
        .arg(expected.height());
  // Both pictures get the same premultiplied 32-bit format, so each scanline can be read as QRgb
  // words. A faint pixel's colour channels are scaled by its alpha before they are compared.
  const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The scan runs row by row, left to right, and stops at the first pixel out of tolerance. Only
  // that pixel is reported.
  for (int y = 0; y < a.height(); ++y) {
    const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (!Near(lineA[x], lineB[x], tolerance))
        return QStringLiteral("pixel (%1,%2) is %3 premultiplied, expected %4 within %5")
            .arg(x)
            .arg(y)
            .arg(Describe(lineA[x]), Describe(lineB[x]))
            .arg(tolerance);
    }
  }
  // An empty string means every pixel matched.
  return {};
}

}  // namespace orbalo
