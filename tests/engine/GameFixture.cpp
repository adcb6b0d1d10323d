// Board pictures and scripted draws for the engine tests.
#include "GameFixture.h"

#include <cstdio>

namespace orbalo {

namespace {

std::int32_t At(const TGameState& state, std::int32_t row, std::int32_t col) {
  return state.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

}  // namespace

// The score is right-aligned in four characters, so 40 gives "  40" and 0 gives "   0", as the
// ShowScore calls expect.
std::string ScoreText(std::int32_t score) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", score);
  return text;
}

// Every fault the scripted generator noted becomes a separate failure. Numbers left undrawn fail
// as well, so a script must match the game's draws exactly.
void TGameFixture::TearDown() {
  for (const std::string& fault : Random.Faults) ADD_FAILURE() << fault;
  EXPECT_EQ(Random.Unused(), 0u) << "scripted numbers that the game never drew";
}

// The row count sets the grid size. A picked marker gives psPickTarget with the source at that
// cell. Otherwise the play state is psPickBall, and a left marker, if present, still sets the
// source. The ASSERTs return only from this helper, so the calling test goes on after a failure
// here.
void TGameFixture::SetBoard(const TPicture& rows) {
  const TBoardText text = ReadBoard(rows);
  ASSERT_EQ(text.Fault, "");
  const auto n = static_cast<std::int32_t>(rows.size());
  ASSERT_TRUE(n >= MinGridSize && n <= MaxGridSize) << "a picture of " << n << " rows";
  Settings.GridSize = n;
  State().Board = text.Board;
  State().FreeCells = text.FreeCells;
  Game.PlayState = text.Picked ? psPickTarget : psPickBall;
  if (const auto source = text.Picked ? text.Picked : text.Left) {
    State().SourceRow = source->Row;
    State().SourceCol = source->Col;
  }
  if (text.Target) {
    State().TargetRow = text.Target->Row;
    State().TargetCol = text.Target->Col;
  }
}

// Only the GridSize square is written, so balls stored outside it never appear in a picture.
TPicture TGameFixture::Picture() const { return WriteBoard(Game.State.Board, Settings.GridSize); }

// Scans the whole BoardCapacity square and counts nonzero cells in a row or column at or past
// GridSize.
std::int32_t TGameFixture::BallsOutsideSquare() const {
  std::int32_t count = 0;
  for (std::int32_t row = 0; row < BoardCapacity; ++row) {
    for (std::int32_t col = 0; col < BoardCapacity; ++col) {
      if ((row >= Settings.GridSize || col >= Settings.GridSize) && At(Game.State, row, col) != 0) ++count;
    }
  }
  return count;
}

// Colours are numbered from 1 but drawn from 0, so ScriptColours(1, 2, 3) scripts 0, 1, 2.
void TGameFixture::ScriptColours(std::int32_t first, std::int32_t second, std::int32_t third) {
  Random.Script({first - 1, second - 1, third - 1});
}

void TGameFixture::ScriptDrop(std::int32_t row, std::int32_t col) { Random.Script({row, col}); }

// The new game is scripted as: colours 1, 2, 3 landing at (1, 1), (2, 2) and (3, 3), then a roll
// of 4, 5, 1 whose first ball lands at (4, 4), then a roll of 5, 4, 3. This yields the diagonal
// that NewGamePicture expects.
void TGameFixture::ScriptNewGame() {
  ScriptColours(1, 2, 3);
  ScriptDrop(1, 1);
  ScriptDrop(2, 2);
  ScriptDrop(3, 3);
  ScriptColours(4, 5, 1);
  ScriptDrop(4, 4);
  ScriptColours(5, 4, 3);
}

// The expected board is empty except for balls 1 to 4 on the diagonal, from (1, 1) to (4, 4), at
// the current grid size.
TPicture TGameFixture::NewGamePicture() const {
  const auto n = static_cast<std::size_t>(Settings.GridSize);
  TPicture rows(n, std::string(n, '.'));
  for (std::size_t i = 1; i <= 4; ++i) rows[i][i] = static_cast<char>('0' + i);
  return rows;
}

}  // namespace orbalo
