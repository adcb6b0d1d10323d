// The unfinished game the tests keep, write and continue.
#pragma once

#include "SavedGame.h"

namespace orbalo {

// 12 x 12 with 9 colours in easy mode, in a shuffled colour order (colour 9 is picture 8), with balls in three
// corners of the square and one inside it, a preview of 5, 9 and 1, and a score.
inline TSavedGame SampleSavedGame() {
  TSavedGame game;
  game.GridSize = 12;
  game.ColorCount = 9;
  game.EasyMode = true;
  game.ColorOrder = {3, 1, 4, 15, 5, 9, 2, 6, 8, 7, 0, 10, 11, 12, 13, 14};
  game.Board[0][0] = 9;
  game.Board[0][11] = 1;
  game.Board[11][0] = 4;
  game.Board[6][7] = 2;
  game.FreeCells = 144 - 4;
  game.NextColors = {5, 9, 1};
  game.Score = 1234;
  return game;
}

}  // namespace orbalo
