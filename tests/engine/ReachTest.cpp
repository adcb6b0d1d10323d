// Which empty cells a picked ball may move to, in normal and in easy mode.
#include "GameFixture.h"

namespace orbalo {
namespace {

// One reach case. Board is drawn with S on the picked ball and T on the target cell. Reachable is
// what CanReach must answer in normal mode.
struct TReachCase {
  const char* Name;
  TPicture Board;
  bool Reachable;
};

// Lets googletest print a failing parameter by its case name instead of as raw bytes.
void PrintTo(const TReachCase& c, std::ostream* os) { *os << c.Name; }

class Reach : public TGameFixture, public ::testing::WithParamInterface<TReachCase> {};

TEST_P(Reach, NormalModeFollowsOrthogonalPathsOfEmptyCells) {
  SetBoard(GetParam().Board);
  const TPicture before = Picture();

  EXPECT_EQ(Game.CanReach(), GetParam().Reachable);
  // CanReach only answers a question. The board picture must come out exactly as it went in,
  // whichever answer it gives.
  EXPECT_EQ(Picture(), before);
}

TEST_P(Reach, EasyModeReachesEveryEmptyCell) {
  SetBoard(GetParam().Board);
  Settings.EasyMode = true;
  const TPicture before = Picture();

  // Easy mode ignores what lies between, so even the cases whose Reachable is false must answer
  // true here. Every case has its T on an empty cell.
  EXPECT_TRUE(Game.CanReach());
  EXPECT_EQ(Picture(), before);
}

// In AreasJoinedOnlyAtACorner the top-left area touches the rest only diagonally at (2,2)–(3,3).
// In WindingCorridorBlockedOnce a single ball of colour 4 cuts the corridor. In the row-end cases
// S ends its row while T starts the next one, so a walk that wrapped from one row into the next
// would wrongly join them, on the 9-wide and the 16-wide square alike. In
// CellsOutsideTheSquareAreNoDetour the board stores more columns than the 9 × 9 square, and those
// empty cells must not lead around the full wall.
const TReachCase ReachCases[] = {
    {"AcrossAnOpenBoard",
     {"S........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........T"},
     true},
    {"NextToAHemmedInBall",
     {"222......",
      "2S2......",
      "2T2......",
      "222......",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     true},
    {"WalledInTarget",
     {".........",
      ".S.......",
      ".........",
      ".....333.",
      ".....3T3.",
      ".....333.",
      ".........",
      ".........",
      "........."},
     false},
    {"AreasJoinedOnlyAtACorner",
     {"S..2.....",
      "...2.....",
      "...2.....",
      "222......",
      ".........",
      ".........",
      ".........",
      ".........",
      "........T"},
     false},
    {"WindingCorridor",
     {"S2...2...",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      "...2...2T"},
     true},
    {"WindingCorridorBlockedOnce",
     {"S2...2...",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      ".2.2.2.2.",
      "...2.4.2T"},
     false},
    {"BallInAGapOfAWallReachesTheOtherSide",
     {".........",
      ".........",
      ".........",
      ".........",
      "2222S2222",
      ".........",
      ".........",
      ".........",
      "........T"},
     true},
    {"RowEndIsNoPassageToTheNextRow",
     {".2.......",
      ".2.......",
      ".2.......",
      ".2.......",
      ".2......S",
      "T2.......",
      ".2.......",
      ".2.......",
      ".2......."},
     false},
    {"CellsOutsideTheSquareAreNoDetour",
     {"S........",
      ".........",
      ".........",
      ".........",
      "222222222",
      ".........",
      ".........",
      ".........",
      "........T"},
     false},
    {"WidestRowEndIsNoPassageToTheNextRow",
     {".2..............",
      ".2..............",
      ".2..............",
      ".2..............",
      ".2.............S",
      "T2..............",
      ".2..............",
      ".2..............",
      ".2..............",
      ".2..............",
      ".2..............",
      ".2..............",
      ".2..............",
      ".2..............",
      ".2..............",
      ".2.............."},
     false},
};

// Every case runs through both tests above, and CaseName turns each one into its test name.
INSTANTIATE_TEST_SUITE_P(Cases, Reach, ::testing::ValuesIn(ReachCases), CaseName<TReachCase>);

using Reaching = TGameFixture;

TEST_F(Reaching, PutsThePickedBallBackInItsOwnColour) {
  SetBoard({".........",
            ".S.......",
            ".........",
            ".....333.",
            ".....3T3.",
            ".....333.",
            ".........",
            ".........",
            "........."});
  // Colour 7 is set by hand so that the checks below see whether CanReach restores this exact
  // colour.
  State().Board[1][1] = 7;

  // The walled-in target gives a false answer first, and the ball's colour must come back on that
  // path too.
  EXPECT_FALSE(Game.CanReach());
  EXPECT_EQ(State().Board[1][1], 7);
  // Moving the target to the open corner (8,8) gives a true answer, so the colour is checked after
  // both outcomes.
  State().TargetRow = 8;
  State().TargetCol = 8;
  EXPECT_TRUE(Game.CanReach());
  EXPECT_EQ(State().Board[1][1], 7);
}

// One fill case. Row and Col are where FloodReach starts, which may lie outside the drawn square.
struct TFloodCase {
  const char* Name;
  TPicture Board;
  std::int32_t Row;
  std::int32_t Col;
  // The board with '*' on every cell the fill marks.
  TPicture Marked;
};

void PrintTo(const TFloodCase& c, std::ostream* os) { *os << c.Name; }

class Flood : public TGameFixture, public ::testing::WithParamInterface<TFloodCase> {};

TEST_P(Flood, MarksExactlyTheOrthogonallyConnectedEmptyArea) {
  const TFloodCase& c = GetParam();
  SetBoard(c.Board);
  // Value-initialised, so every cell starts unmarked and only what FloodReach sets shows up.
  TReachMap reached{};

  Game.FloodReach(c.Row, c.Col, reached);

  TPicture marked = Picture();
  // The loops cover the whole BoardCapacity storage, not just the square, so a mark that leaks
  // past the square is caught.
  for (std::size_t row = 0; row < BoardCapacity; ++row) {
    for (std::size_t col = 0; col < BoardCapacity; ++col) {
      if (!reached[row][col]) continue;
      // Stops the test before marked is indexed past its size. The picture is square, so one size
      // bounds both row and column.
      ASSERT_TRUE(row < marked.size() && col < marked.size()) << "marked (" << row << ", " << col << ")";
      marked[row][col] = '*';
    }
  }
  EXPECT_EQ(marked, c.Marked);
}

// In FillsAroundIslands the cell inside the ring of 3s and the pocket left of the lower 4s stay
// unmarked. The gap at the right end of the row of 4s lets the fill into the bottom-right corner.
// The last two cases start at (9,0) and (0,-1), just outside the 9 × 9 square, and must mark
// nothing.
const TFloodCase FloodCases[] = {
    {"StopsAtBallsAndCorners",
     {"..2......",
      "..2......",
      "22.......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     0, 0,
     {"**2......",
      "**2......",
      "22.......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"FillsAroundIslands",
     {".........",
      ".........",
      "..333....",
      "..3.3....",
      "..333....",
      ".........",
      "44444444.",
      "......4..",
      "......4.."},
     0, 0,
     {"*********",
      "*********",
      "**333****",
      "**3.3****",
      "**333****",
      "*********",
      "44444444*",
      "......4**",
      "......4**"}},
    {"FromABallMarksNothing",
     {".........",
      ".........",
      ".........",
      ".........",
      "....5....",
      ".........",
      ".........",
      ".........",
      "........."},
     4, 4,
     {".........",
      ".........",
      ".........",
      ".........",
      "....5....",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"FromBelowTheSquareMarksNothing",
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     9, 0,
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"FromLeftOfTheSquareMarksNothing",
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     0, -1,
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Flood, ::testing::ValuesIn(FloodCases), CaseName<TFloodCase>);

}  // namespace
}  // namespace orbalo
