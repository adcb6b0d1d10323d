// The sixteen symbols that tell the balls apart by shape as well as by colour, one for each ball picture.
#pragma once

#include <QColor>
#include <QPainterPath>

class QImage;

namespace orbalo {

// In picture order. Besides the outline, the symbols differ in kind where colours are easily confused: filled or
// hollow, round or angular, one part or several. The reds, greens, browns, oranges and yellow-greens all differ in
// kind from one another, as do blue and purple, and green from cyan and from grey. No symbol is another one turned
// or mirrored.
enum class TBallSymbol {
  Star,            // white
  Triangle,        // yellow
  Frame,           // orange: hollow, angular
  Plus,            // red: filled, angular
  Ring,            // brown: hollow, round
  Trefoil,         // yellow-green: three round dots
  Dot,             // green: filled, round
  Bars,            // dark green: two angular bars
  Hourglass,       // cyan
  Crescent,        // sky blue
  Checker,         // steel blue
  Diamond,         // blue: filled, angular
  Asterisk,        // magenta
  Bullseye,        // purple: hollow, round, two parts
  Chevron,         // grey: angular
  Arrow,           // black
};

// The symbol a picture carries. The colour order maps colours to pictures, so the symbol goes with the picture
// and a ball keeps its symbol whatever place the player gives it in the order. Picture index 0..PictureCount - 1.
TBallSymbol SymbolOfPicture(int picture);

// The symbol as one area to fill, in a square two units wide centred on (0, 0), y downwards.
QPainterPath SymbolShape(TBallSymbol symbol);

// Black on a light ball, near-white on a dark one: whichever contrasts more with the ball's colour. Never pure
// white, since pure white pixels of a ball picture are transparent.
QColor SymbolColour(const QColor& ball);

// Paints the picture's symbol over the middle of its ball, in the colour that contrasts with the ball. The picture
// is one of the ball pictures of its size (big: 36 logical pixels, else 24) at any pixel density.
void DrawBallSymbol(QImage& picture, int index, bool big);

}  // namespace orbalo
