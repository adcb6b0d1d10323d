// The words for what a ball looks like, as a player names it: the colour of each picture, the ball, its symbol
// and whether it is picked, for assistive technology to speak.
#pragma once

#include <QString>

namespace orbalo {

// "red", for picture index 0..PictureCount - 1; empty for any other index.
QString ColourName(int picture);

// "red ball", with the picture's symbol when symbols are on ("red ball, plus") and ", picked" for the pale picked
// ball ("red ball, plus, picked"). A picture index outside 0..PictureCount - 1 draws nothing, so it reads "empty".
QString BallDescription(int picture, bool symbols, bool picked);

// "empty": a cell without a ball.
QString EmptyCellName();

}  // namespace orbalo
