// Fonts shrunk to fit: a text that must show whole in a fixed width is set smaller rather than cut.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace orbalo {

// font at its own size when text fits into width; else at the largest smaller pixel size at which it fits, but
// not below minimumPixelSize.
QFont FontToFit(QFont font, const QString& text, int width, int minimumPixelSize = 1);
// The same for a text wrapped at word breaks into a box: the font at which its lines fit the box's height.
QFont FontToFitWrapped(QFont font, const QString& text, QSize box, int minimumPixelSize = 1);

}  // namespace orbalo
