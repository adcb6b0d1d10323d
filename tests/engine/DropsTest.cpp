// The next three colours and where a dropped ball lands.
#include "GameFixture.h"

namespace orbalo {
namespace {

using Drops = TGameFixture;

// Each colour is drawn as Random(colours) and stored one higher, in preview order. With 7 colours,
// the draws 0, 6 and 2 become 1, 7 and 3. Asked is cleared so that only this roll's draws are
// compared.
TEST_F(Drops, NextColoursAreThreeDrawsOfTheColourCountInPreviewOrder) {
  for (const std::int32_t colours : {5, 7, 9}) {
    SCOPED_TRACE(std::to_string(colours) + " colours");
    Settings.ColorCount = colours;
    Random.Asked.clear();
    Random.Script({0, colours - 1, 2});

    Game.RollNextBalls();

    EXPECT_EQ(State().NextColors, (std::array<std::int32_t, 3>{1, colours, 3}));
    EXPECT_EQ(Random.Asked, (std::vector<std::int32_t>{colours, colours, colours}));
  }
}

// One cell check: whether the cell holds a ball, whether it is the source cell, the free-cell
// count, and whether IsDropCell should accept it.
struct TDropCellCase {
  const char* Name;
  bool Ball;
  bool Source;
  // As the drop sees it: already lowered for the ball being dropped.
  std::int32_t FreeCells;
  bool Allowed;
};

void PrintTo(const TDropCellCase& c, std::ostream* os) { *os << c.Name; }

class DropCell : public TGameFixture, public ::testing::WithParamInterface<TDropCellCase> {};

TEST_P(DropCell, KeepsTheSourceCellFreeWhileOtherCellsCanTakeTheBall) {
  const TDropCellCase& c = GetParam();
  // The 's' at (3, 4) marks the cell a moved ball has just left. SetBoard takes it as the source
  // without picking anything.
  SetBoard({".........",
            ".........",
            ".........",
            "....s....",
            ".........",
            ".........",
            ".........",
            ".........",
            "........."});
  // Source cases test (3, 4) itself; the others test the ordinary cell (6, 2).
  const std::int32_t row = c.Source ? 3 : 6;
  const std::int32_t col = c.Source ? 4 : 2;
  if (c.Ball) State().Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = 2;
  // This overrides the count taken from the picture, so each case sets exactly the number the drop
  // would see.
  State().FreeCells = c.FreeCells;

  EXPECT_EQ(Game.IsDropCell(row, col), c.Allowed);
}

// A cell holding a ball is always refused. An empty ordinary cell is accepted even when no other
// cell is free. The source cell is refused while FreeCells is 2 or more, and accepted at 1 or 0.
const TDropCellCase DropCellCases[] = {
    {"EmptyCell", false, false, 40, true},
    {"EmptyCellWithNoOtherFree", false, false, 0, true},
    {"Ball", true, false, 40, false},
    {"BallOnTheSourceCell", true, true, 1, false},
    {"SourceCellWithManyFree", false, true, 40, false},
    {"SourceCellWithTwoOthersFree", false, true, 2, false},
    {"SourceCellWithOneOtherFree", false, true, 1, true},
    {"SourceCellAsTheLastFreeCell", false, true, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, DropCell, ::testing::ValuesIn(DropCellCases), CaseName<TDropCellCase>);

struct TDropCase {
  const char* Name;
  // 's' marks the cell a moved ball has just left.
  TPicture Board;
  std::int32_t Index;
  std::int32_t DrawnRow;
  std::int32_t DrawnCol;
  std::int32_t LandingRow;
  std::int32_t LandingCol;
};

void PrintTo(const TDropCase& c, std::ostream* os) { *os << c.Name; }

class Drop : public TGameFixture, public ::testing::WithParamInterface<TDropCase> {};

// The landing cell must get NextColors[Index]. Since the preview is 5, 6, 7, that is the digit '5'
// + Index. The free count must fall by one and the host must hear nothing.
TEST_P(Drop, LandsOnTheFirstAllowedCellFromTheDrawnOneInRowMajorOrder) {
  const TDropCase& c = GetParam();
  SetBoard(c.Board);
  State().NextColors = {5, 6, 7};
  const std::int32_t freeBefore = State().FreeCells;
  TPicture expected = Picture();
  expected[static_cast<std::size_t>(c.LandingRow)][static_cast<std::size_t>(c.LandingCol)] =
      static_cast<char>('5' + c.Index);
  // ScriptDrop scripts the row and then the column. Each is drawn as Random(9) on this 9 x 9
  // board, hence the expected Asked of {9, 9}.
  ScriptDrop(c.DrawnRow, c.DrawnCol);

  Game.PlaceRandomBall(c.Index);

  // The drop draws a cell only once and never redraws. A taken cell is passed over by scanning
  // onward, not by drawing again.
  EXPECT_EQ(Random.Asked, (std::vector<std::int32_t>{9, 9}));
  EXPECT_EQ(Picture(), expected);
  EXPECT_EQ(State().FreeCells, freeBefore - 1);
  EXPECT_TRUE(Host.Calls.empty());
}

// PastBallsIntoTheNextRow draws (2, 7) and (2, 8) holds a ball too, so the scan lands at (3, 0).
// From (8, 7) on a nearly full board, the scan wraps from the last cell to (0, 0). With the source
// at (4, 4) and (7, 7) and (8, 8) free, the picture count is 3 and the drop sees 2. The source is
// skipped, so the ball lands at (7, 7). With (8, 8) filled, the drop sees 1 and lands on the
// source.
const TDropCase DropCases[] = {
    {"OnTheDrawnCellRowFirst",
     {"s........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     0, 2, 7, 2, 7},
    {"PastBallsIntoTheNextRow",
     {"s........",
      ".........",
      "......312",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     1, 2, 7, 3, 0},
    {"FromTheLastCellAroundToTheFirst",
     {".12341234",
      "341234123",
      "123412341",
      "341234123",
      "123412341",
      "34123s123",
      "12341234.",
      "341234123",
      "123412341"},
     2, 8, 7, 0, 0},
    {"PastTheSourceCell",
     {".........",
      ".........",
      ".........",
      "...s.....",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     0, 3, 3, 3, 4},
    {"PastTheSourceCellWhileTwoOthersAreFree",
     {"123412341",
      "341234123",
      "123412341",
      "341234123",
      "1234s2341",
      "341234123",
      "123412341",
      "3412341.3",
      "12341234."},
     0, 4, 0, 7, 7},
    {"OnTheSourceCellWhenOneOtherIsFree",
     {"123412341",
      "341234123",
      "123412341",
      "341234123",
      "1234s2341",
      "341234123",
      "123412341",
      "3412341.3",
      "123412341"},
     1, 4, 0, 4, 4},
    {"OnTheSourceCellWhenItIsTheOnlyFreeCell",
     {"123412341",
      "341234123",
      "123412341",
      "341234123",
      "1234s2341",
      "341234123",
      "123412341",
      "341234123",
      "123412341"},
     2, 0, 0, 4, 4},
    {"PastTheSourceInTheLastCellAroundToTheFirst",
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........s"},
     0, 8, 8, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Drop, ::testing::ValuesIn(DropCases), CaseName<TDropCase>);

// On a full board the drop makes no draw at all. A draw here would also show up as an unscripted
// fault in TearDown.
TEST_F(Drops, FullBoardTakesNoBallAndDrawsNothing) {
  SetBoard({"123412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341"});
  const TPicture before = Picture();

  Game.PlaceRandomBall(0);

  EXPECT_TRUE(Random.Asked.empty());
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(State().FreeCells, 0);
  EXPECT_TRUE(Host.Calls.empty());
}

// The ball NextColors[1] = 2 lands at (4, 4) and completes five 2s in row 4. The run is cleared,
// so the free count goes from 76 back to 81 and the score rises from 30 to 40. After cue 3,
// ShowScore shows the padded "  40".
TEST_F(Drops, BallThatCompletesARunScoresForThePlayer) {
  SetBoard({"s........",
            ".........",
            ".........",
            ".........",
            "2222.....",
            ".........",
            ".........",
            ".........",
            "........."});
  State().NextColors = {1, 2, 3};
  State().Score = 30;
  ScriptDrop(4, 4);

  Game.PlaceRandomBall(1);

  EXPECT_EQ(Picture(), (TPicture{".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "........."}));
  EXPECT_EQ(State().FreeCells, 81);
  EXPECT_EQ(State().Score, 40);
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:3", "ShowScore:  40"}));
}

}  // namespace
}  // namespace orbalo
