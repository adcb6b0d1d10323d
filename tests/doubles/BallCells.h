// Pictures of the board as the player sees them, and as they should look.
#pragma once

#include <QColor>
#include <QImage>

class QWidget;

namespace orbalo {

// The widget as painted, without alpha.
QImage GrabWidget(QWidget* widget);

// A cell holding a ball: the cell's background, then the ball as a fresh picture list draws it.
QImage ExpectedCell(int picture, bool big, bool pale, bool symbols = false, QColor background = Qt::white);

}  // namespace orbalo
