// Shrinks a font a pixel at a time until the text fits.
#include "FontFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>

#include <utility>

namespace orbalo {

namespace {

// Shrinks font a pixel at a time while it is above minimumPixelSize and too large.
template <class TTooLarge>
QFont Shrunk(QFont font, int minimumPixelSize, TTooLarge tooLarge) {
  // A font set in points has no pixel size of its own until it is matched.
  if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
  while (font.pixelSize() > minimumPixelSize && tooLarge(QFontMetrics(font))) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace

QFont FontToFit(QFont font, const QString& text, int width, int minimumPixelSize) {
  return Shrunk(std::move(font), minimumPixelSize,
                [&](const QFontMetrics& metrics) { return metrics.horizontalAdvance(text) > width; });
}

QFont FontToFitWrapped(QFont font, const QString& text, QSize box, int minimumPixelSize) {
  return Shrunk(std::move(font), minimumPixelSize, [&](const QFontMetrics& metrics) {
    return metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, text).height() > box.height();
  });
}

}  // namespace orbalo
