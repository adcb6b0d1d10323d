// Shrinks a font a pixel at a time until the text fits.
#include "FontFit.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace orbalo {

QFont FontToFit(QFont font, const QString& text, int width, int minimumPixelSize) {
  // A font set in points has no pixel size of its own until it is matched.
  if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
  while (font.pixelSize() > minimumPixelSize && QFontMetrics(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace orbalo
