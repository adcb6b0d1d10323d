// The game's construction: the records, the host and the generator it acts on for the whole run.
#include "Game.h"

namespace orbalo {

TGame::TGame(TGameSettings& settings, THighScoreTable& highScores, TGameHost& host, TRandom& random)
    : Settings_(settings), HighScores_(highScores), Host_(host), Random_(random) {}

}  // namespace orbalo
