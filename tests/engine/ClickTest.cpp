// A press on the board in each play state: picks, changes of pick, refused targets and ignored cells.
#include "GameFixture.h"

#include <limits>

namespace orbalo {
namespace {

// The picked ball at (1, 1) can reach every empty cell but the walled-in one at (4, 6); another ball is at (6, 2).
const TPicture ClickBoard = {".........",
                             ".S.......",
                             ".........",
                             ".....333.",
                             ".....3.3.",
                             ".....333.",
                             "..2......",
                             ".........",
                             "........."};

// One click case: the play state before, the clicked cell, the expected play state, source and
// target afterwards, and the host calls the click must make in order.
struct TClickCase {
  const char* Name;
  TPlayState Before;
  std::int32_t Row;
  std::int32_t Col;
  TPlayState After;
  std::int32_t SourceRow;
  std::int32_t SourceCol;
  std::int32_t TargetRow;
  std::int32_t TargetCol;
  std::vector<std::string> Calls;
};

// Gives googletest the case name to print when a case fails.
void PrintTo(const TClickCase& c, std::ostream* os) { *os << c.Name; }

class CellClick : public TGameFixture, public ::testing::WithParamInterface<TClickCase> {};

TEST_P(CellClick, ChangesThePickAsThePlayStateAndTheCellSay) {
  const TClickCase& c = GetParam();
  SetBoard(ClickBoard);
  Game.PlayState = c.Before;
  // The target is set to (7, 7) beforehand. A case that expects (7, 7) afterwards shows that the
  // click left the target alone.
  State().TargetRow = 7;
  State().TargetCol = 7;
  // The whole state is copied, so a change to any field besides source and target fails the
  // comparison.
  TGameState expected = State();
  expected.SourceRow = c.SourceRow;
  expected.SourceCol = c.SourceCol;
  expected.TargetRow = c.TargetRow;
  expected.TargetCol = c.TargetCol;

  Click(c.Row, c.Col);

  EXPECT_EQ(Game.PlayState, c.After);
  EXPECT_EQ(Host.Calls, c.Calls);
  EXPECT_EQ(State(), expected) << "source (" << State().SourceRow << ", " << State().SourceCol
                                            << "), target (" << State().TargetRow << ", " << State().TargetCol << ")";
}

// The source (1, 1) in every row comes from the 'S' in ClickBoard. Only PickBallBall moves on to
// psPickTarget, with RedrawBoard and cue 1. The walled-in (4, 6) becomes the target but makes no
// call and keeps psPickTarget.
const TClickCase ClickCases[] = {
    {"NoGameBall", psNoGame, 6, 2, psNoGame, 1, 1, 7, 7, {}},
    {"NoGameEmptyCell", psNoGame, 0, 0, psNoGame, 1, 1, 7, 7, {}},
    {"PickBallEmptyCell", psPickBall, 0, 0, psPickBall, 1, 1, 7, 7, {}},
    {"PickBallBall", psPickBall, 6, 2, psPickTarget, 6, 2, 7, 7, {"RedrawBoard", "PlayCue:1"}},
    {"PickTargetAnotherBall", psPickTarget, 6, 2, psPickTarget, 6, 2, 7, 7, {"RedrawBoard"}},
    {"PickTargetThePickedBall", psPickTarget, 1, 1, psPickTarget, 1, 1, 7, 7, {"RedrawBoard"}},
    {"PickTargetUnreachableCell", psPickTarget, 4, 6, psPickTarget, 1, 1, 4, 6, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CellClick, ::testing::ValuesIn(ClickCases), CaseName<TClickCase>);

using Clicks = TGameFixture;

TEST_F(Clicks, OutsideTheSquareAreIgnoredInEveryPlayState) {
  // The cells cover one past each side of the 9 x 9 square, its far corner, cells up to 16, and
  // both int32 extremes. Each one must leave the play state, the game state and the host
  // untouched.
  constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t small = std::numeric_limits<std::int32_t>::min();
  const std::pair<std::int32_t, std::int32_t> cells[] = {{-1, 0}, {0, -1}, {9, 0},     {0, 9},     {9, 9},
                                                         {8, 9},  {15, 15}, {16, 16}, {big, 0}, {0, small}};
  for (const TPlayState playState : {psNoGame, psPickBall, psPickTarget}) {
    for (const auto& [row, col] : cells) {
      SCOPED_TRACE("play state " + std::to_string(playState) + ", cell (" + std::to_string(row) + ", " +
                   std::to_string(col) + ")");
      // The board and play state are reset on each pass. Host.Calls is never cleared, so a call
      // made in one pass also fails every later pass.
      SetBoard(ClickBoard);
      Game.PlayState = playState;
      const TGameState before = State();

      Click(row, col);

      EXPECT_EQ(Game.PlayState, playState);
      EXPECT_EQ(State(), before);
      EXPECT_TRUE(Host.Calls.empty());
    }
  }
}

}  // namespace
}  // namespace orbalo
