// The turn cycle: a new game, picks and moves, the drops after a move, and the end of a game.
#include "Game.h"

namespace orbalo {

// FreeCells is set to the whole square before any ball goes down. The preview is rolled once more
// after the opening placements, so the colours it shows are the ones the first move drops.
void TGame::StartNewGame() {
  PlayState = psPickBall;
  State.Board = TBoard{};
  State.FreeCells = N() * N();
  RollNextBalls();
  State.SourceRow = 0;
  State.SourceCol = 0;
  PlaceRandomBall(0);
  PlaceRandomBall(1);
  PlaceRandomBall(2);
  RollNextBalls();
  PlaceRandomBall(0);
  RollNextBalls();
  State.Score = 0;
  Host_.GameStarted();
  ShowScoreText();
  Host_.RedrawPreview();
  Host_.RedrawBoard();
  Host_.UpdateStatus();
}

void TGame::HandleCellClick(std::int32_t row, std::int32_t col) {
  if (PlayState == psNoGame || !IsInside(row, col)) return;
  const bool isBall = Cell(row, col) > 0;
  // With no pick yet, only a ball starts one. Once a ball is picked, clicking another ball just
  // moves the pick, with no cue. An empty cell becomes the target and is moved to only when
  // CanReach allows; otherwise the pick stays.
  if (PlayState == psPickBall) {
    if (!isBall) return;
    PlayState = psPickTarget;
    State.SourceRow = row;
    State.SourceCol = col;
    Host_.RedrawBoard();
    Host_.PlayCue(scSource);
    return;
  }
  if (isBall) {
    State.SourceRow = row;
    State.SourceCol = col;
    Host_.RedrawBoard();
    return;
  }
  State.TargetRow = row;
  State.TargetCol = col;
  if (CanReach()) MoveBall();
}

void TGame::MoveBall() {
  Host_.PlayCue(scDest);
  Cell(State.TargetRow, State.TargetCol) = Cell(State.SourceRow, State.SourceCol);
  Cell(State.SourceRow, State.SourceCol) = 0;
  // A move that completes a run drops no new balls. Otherwise two drop in hack mode and three in
  // any other, and the preview is rolled again.
  if (!CheckRuns(State.TargetRow, State.TargetCol)) {
    PlaceRandomBall(0);
    PlaceRandomBall(1);
    if (!HackMode) PlaceRandomBall(2);
    RollNextBalls();
  }
  PlayState = psPickBall;
  Host_.UpdateStatus();
  Host_.RedrawPreview();
  Host_.RedrawBoard();
  // This is checked after the redraws, so the full board is drawn before the end-of-game dialogs
  // open.
  if (State.FreeCells == 0) EndGame();
}

void TGame::EndGame() {
  const std::int32_t mode = Settings_.ModeIndex();
  const std::int32_t colors = C();
  const std::int32_t grid = N();
  const std::int32_t rank = HighScores_.FindRank(mode, colors, grid, State.Score);
  if (rank > 0) {
    Host_.PlayCue(scRecord);
    LastPlayerName = Host_.AskRecordName(LastPlayerName);
    HighScores_.InsertScore(mode, colors, grid, rank, LastPlayerName, State.Score);
    HighScores_.HighlightRank = rank;
    Host_.ShowHighScores();
  }
  StartNewGame();
}

}  // namespace orbalo
