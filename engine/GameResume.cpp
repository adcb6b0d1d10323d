// Keeping the game in progress for the next run, and going on with a kept one.
#include "Game.h"

namespace orbalo {

std::optional<TSavedGame> TGame::SavedGame() const {
  if (PlayState == psNoGame || State.FreeCells == 0) return std::nullopt;
  TSavedGame saved;
  saved.GridSize = Settings_.GridSize;
  saved.ColorCount = Settings_.ColorCount;
  saved.EasyMode = Settings_.EasyMode;
  saved.ColorOrder = Settings_.ColorOrder;
  saved.Board = State.Board;
  saved.NextColors = State.NextColors;
  saved.FreeCells = State.FreeCells;
  saved.Score = State.Score;
  return saved;
}

void TGame::ContinueGame(const TSavedGame& saved) {
  Settings_.GridSize = saved.GridSize;
  Settings_.ColorCount = saved.ColorCount;
  Settings_.EasyMode = saved.EasyMode;
  Settings_.ColorOrder = saved.ColorOrder;
  State = TGameState{};
  State.Board = saved.Board;
  State.NextColors = saved.NextColors;
  State.FreeCells = saved.FreeCells;
  State.Score = saved.Score;
  // A pick is not kept: the game goes on as it stood after the last move.
  PlayState = psPickBall;
  Host_.GameStarted();
  ShowScoreText();
  Host_.RedrawPreview();
  Host_.RedrawBoard();
  Host_.UpdateStatus();
}

}  // namespace orbalo
