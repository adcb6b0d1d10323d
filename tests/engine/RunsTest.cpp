// Runs through a placed ball: which are removed, what they score, and where a walk along the board stops.
#include "GameFixture.h"

#include <tuple>

namespace orbalo {
namespace {

using Runs = TGameFixture;

// One row of the scoring table. A run of Length balls earns Points, and Text is what ShowScore
// receives when the score was 0 before. A run of 4 earns nothing and stays on the board.
struct TRunScore {
  std::int32_t Length;
  std::int32_t Points;
  const char* Text;
};

// What each run length scores, with the score text of a game that started at 0.
constexpr TRunScore RunScoreCases[] = {
    {4, 0, ""}, {5, 10, "  10"}, {6, 12, "  12"}, {7, 18, "  18"}, {8, 28, "  28"}, {9, 45, "  45"},
};

// Names the parameter as "run of N" in failure output.
void PrintTo(const TRunScore& c, std::ostream* os) { *os << "run of " << c.Length; }

// The parameter pairs an index into Axes with one row of the scoring table, and Combine below
// forms every pair.
class RunLength : public TGameFixture, public ::testing::WithParamInterface<std::tuple<std::size_t, TRunScore>> {};

// Lays a run of colour 1 along one axis of a 16 x 16 board with a ball of colour 2 at each end,
// then tests it from every ball of the run.
TEST_P(RunLength, ScoresAndEmptiesTheWholeRunFromAnyOfItsBalls) {
  const auto [axisIndex, expected] = GetParam();
  // along is the step from one ball of the run to the next on the chosen axis.
  const TStep along = Axes[axisIndex].Second;
  const std::int32_t firstRow = 3;
  // A run stepping left starts at column 12. With its caps at i = -1 and i = Length, a nine-ball
  // run then spans columns 13 down to 3. Any other run spans 2 to 12. Both stay inside the 16
  // columns.
  const std::int32_t firstCol = along.Col < 0 ? 12 : 3;
  // cell(i) is the i-th ball of the run. Its caps at i = -1 and i = Length are colour 2, so the
  // run is exactly Length long.
  const auto cell = [&](std::int32_t i) {
    return std::pair{firstRow + i * along.Row, firstCol + i * along.Col};
  };
  // Each pass checks from a different ball along the run, so the walk must find both ends from the
  // first, the last or any middle ball.
  for (std::int32_t placed = 0; placed < expected.Length; ++placed) {
    SCOPED_TRACE("tested from ball " + std::to_string(placed) + " of the run");
    // The board is rebuilt on each pass, because a scoring pass has emptied the run.
    TPicture board(16, std::string(16, '.'));
    TPicture after = board;
    for (std::int32_t i = -1; i <= expected.Length; ++i) {
      const auto [row, col] = cell(i);
      const bool end = i == -1 || i == expected.Length;
      const char ball = end ? '2' : '1';
      board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = ball;
      // The caps always stay in the expected picture. The run's balls go only when the run scores.
      after[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = end || expected.Points == 0 ? ball : '.';
    }
    SetBoard(board);
    // The score is reset so the text matches the table's start-from-0 texts. Clearing Calls leaves
    // only the host calls that CheckRuns makes.
    State().Score = 0;
    Host.Calls.clear();
    const std::int32_t freeBefore = State().FreeCells;
    const auto [row, col] = cell(placed);

    // CheckRuns answers true exactly when something scored.
    EXPECT_EQ(Game.CheckRuns(row, col), expected.Points > 0);
    EXPECT_EQ(State().Score, expected.Points);
    EXPECT_EQ(Picture(), after);
    if (expected.Points > 0) {
      // Only the run's balls leave, so the free cells rise by exactly Length.
      EXPECT_EQ(State().FreeCells, freeBefore + expected.Length);
      // Sound cue 3 must come before the score text.
      EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:3", std::string("ShowScore:") + expected.Text}));
    } else {
      EXPECT_EQ(State().FreeCells, freeBefore);
      // A check that scores nothing must not call the host at all.
      EXPECT_TRUE(Host.Calls.empty());
    }
  }
}

// Builds names such as FallingOf7 from axis index 2 and length 7, indexing axisNames by the same
// number as Axes.
std::string RunLengthName(const ::testing::TestParamInfo<RunLength::ParamType>& param) {
  static const char* const axisNames[] = {"Vertical", "Horizontal", "Falling", "Rising"};
  return std::string(axisNames[std::get<0>(param.param)]) + "Of" + std::to_string(std::get<1>(param.param).Length);
}

// 4 axes times 6 lengths give 24 tests.
INSTANTIATE_TEST_SUITE_P(EveryAxisAndLength, RunLength,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 4), ::testing::ValuesIn(RunScoreCases)),
                         RunLengthName);

// Row and Col give the ball just placed. Points is the score expected after the check, and After
// is the expected picture.
struct TRunCase {
  const char* Name;
  TPicture Board;
  std::int32_t Row;
  std::int32_t Col;
  std::int32_t Points;
  TPicture After;
};

void PrintTo(const TRunCase& c, std::ostream* os) { *os << c.Name; }

class RunPicture : public TGameFixture, public ::testing::WithParamInterface<TRunCase> {};

TEST_P(RunPicture, RemovesAndScoresOnlyWhatRunsThroughTheBall) {
  const TRunCase& c = GetParam();
  SetBoard(c.Board);
  const std::int32_t freeBefore = State().FreeCells;

  EXPECT_EQ(Game.CheckRuns(c.Row, c.Col), c.Points > 0);
  EXPECT_EQ(State().Score, c.Points);
  EXPECT_EQ(Picture(), c.After);
  // Counts the cells whose picture differs between Board and After. A check only empties cells, so
  // each difference is one freed cell.
  std::int32_t freed = 0;
  for (std::size_t row = 0; row < c.Board.size(); ++row) {
    for (std::size_t col = 0; col < c.Board.size(); ++col) freed += c.Board[row][col] != c.After[row][col];
  }
  EXPECT_EQ(State().FreeCells, freeBefore + freed);
  if (c.Points > 0) {
    // The cue comes first, then the new total as ScoreText formats it.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:3", "ShowScore:" + ScoreText(c.Points)}));
  } else {
    EXPECT_TRUE(Host.Calls.empty());
  }
}

// Five across and five down share the centre, so nine cells empty and 10 + 10 = 20. The star has
// five on all four axes through (4,4), so 4 × 10 = 40. Column 4, rows 0–4, is five (10), and the
// diagonal (1,1)–(7,7) is seven (18), which gives 28, while the lone ball at (0,8) stays. In the
// edge cases the extra balls sit where a walk running on into the next row would land, so joining
// them would make five or more.
const TRunCase RunPictureCases[] = {
    {"FourInARowStaysEvenWithAFifthAfterAGap",
     {".........",
      ".........",
      ".........",
      ".........",
      "..1111.1.",
      ".........",
      ".........",
      ".........",
      "........."},
     4, 2, 0,
     {".........",
      ".........",
      ".........",
      ".........",
      "..1111.1.",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"AnotherColourEndsTheRun",
     {".........",
      ".........",
      ".........",
      ".........",
      "11121111.",
      ".........",
      ".........",
      ".........",
      "........."},
     4, 5, 0,
     {".........",
      ".........",
      ".........",
      ".........",
      "11121111.",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"FiveAcrossAndFiveDownScoreTwentyAndEmptyNineCells",
     {".........",
      ".........",
      "....1....",
      "....1....",
      "..11111..",
      "....1....",
      "....1...2",
      ".........",
      "........."},
     4, 4, 20,
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........2",
      ".........",
      "........."}},
    {"FiveOnEveryAxisScoresForty",
     {".........",
      ".........",
      "..1.1.1..",
      "...111...",
      "..11111..",
      "...111...",
      "..1.1.1..",
      ".........",
      "........."},
     4, 4, 40,
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"FiveDownAndSevenAlongTheDiagonalAddUp",
     {"....1...1",
      ".1..1....",
      "..1.1....",
      "...11....",
      "....1....",
      ".....1...",
      "......1..",
      ".......1.",
      "........."},
     4, 4, 28,
     {"........1",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"RunEndingInTheBottomRightCorner",
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "....11111"},
     8, 8, 10,
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"RunStartingInTheTopLeftCorner",
     {"1........",
      "1........",
      "1........",
      "1........",
      "1........",
      "2........",
      ".........",
      ".........",
      "........."},
     0, 0, 10,
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "2........",
      ".........",
      ".........",
      "........."}},
    {"RowDoesNotGoOnAtTheStartOfTheNextRow",
     {".........",
      ".........",
      "......111",
      "11.......",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     2, 8, 0,
     {".........",
      ".........",
      "......111",
      "11.......",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"RowDoesNotGoBackToTheEndOfThePreviousRow",
     {".........",
      ".........",
      "......111",
      "11.......",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     3, 0, 0,
     {".........",
      ".........",
      "......111",
      "11.......",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."}},
    {"FallingDiagonalStopsAtTheRightEdge",
     {".........",
      ".........",
      ".....1...",
      "......1..",
      ".......1.",
      "........1",
      ".........",
      "1........",
      ".1......."},
     5, 8, 0,
     {".........",
      ".........",
      ".....1...",
      "......1..",
      ".......1.",
      "........1",
      ".........",
      "1........",
      ".1......."}},
    {"RisingDiagonalStopsAtTheLeftEdge",
     {".........",
      "...1.....",
      "..1......",
      ".1.......",
      "1.......1",
      ".......1.",
      ".........",
      ".........",
      "........."},
     4, 0, 0,
     {".........",
      "...1.....",
      "..1......",
      ".1.......",
      "1.......1",
      ".......1.",
      ".........",
      ".........",
      "........."}},
    {"WidestRowDoesNotGoOnAtTheStartOfTheNextRow",
     {"................",
      "................",
      "................",
      "................",
      ".............111",
      "11..............",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................"},
     4, 15, 0,
     {"................",
      "................",
      "................",
      "................",
      ".............111",
      "11..............",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................"}},
    {"WidestFallingDiagonalStopsAtTheRightEdge",
     {"................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "............1...",
      ".............1..",
      "..............1.",
      "...............1",
      "................",
      "1..............."},
     13, 15, 0,
     {"................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "............1...",
      ".............1..",
      "..............1.",
      "...............1",
      "................",
      "1..............."}},
};

// CaseName turns each case into its test name.
INSTANTIATE_TEST_SUITE_P(Cases, RunPicture, ::testing::ValuesIn(RunPictureCases), CaseName<TRunCase>);

TEST_F(Runs, WalkStopsAtTheSquareEvenWhereTheBoardGoesOn) {
  SetBoard({".....1111",
            ".........",
            ".........",
            ".........",
            ".........",
            "1........",
            "1........",
            "1........",
            "1........"});
  // Balls outside the square must never count, though the board holds 16 x 16 cells.
  for (std::size_t i = 9; i <= 12; ++i) {
    // These storage cells would stretch each four-ball run to eight if the walk went on past the
    // square.
    State().Board[0][i] = 1;
    State().Board[i][0] = 1;
  }
  const TPicture before = Picture();

  // (0,8) ends the run along the top row and (8,0) ends the run down the first column, so each
  // check walks toward the cells outside.
  EXPECT_FALSE(Game.CheckRuns(0, 8));
  EXPECT_FALSE(Game.CheckRuns(8, 0));
  EXPECT_EQ(Picture(), before);
  // The 4 + 4 balls outside are still there, so nothing removed them either.
  EXPECT_EQ(BallsOutsideSquare(), 8);
  EXPECT_EQ(State().Score, 0);
  EXPECT_TRUE(Host.Calls.empty());
}

// ScoreBefore is put on the game, ScoreAfter is expected once a run of five adds 10, and Text is
// the displayed score.
struct TScoreTextCase {
  std::int32_t ScoreBefore;
  std::int32_t ScoreAfter;
  const char* Text;
};

void PrintTo(const TScoreTextCase& c, std::ostream* os) { *os << "score " << c.ScoreBefore << " before"; }

class ScoreDisplay : public TGameFixture, public ::testing::WithParamInterface<TScoreTextCase> {};

TEST_P(ScoreDisplay, ShowsTheNewScoreRightAlignedInFourCharactersOrMore) {
  // A run of five along the top row, worth 10 when checked from its last ball at (0,4).
  SetBoard({"11111....",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            "........."});
  State().Score = GetParam().ScoreBefore;

  // The return value is ignored here, since the other tests check it.
  Game.CheckRuns(0, 4);

  EXPECT_EQ(State().Score, GetParam().ScoreAfter);
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:3", std::string("ShowScore:") + GetParam().Text}));
}

// Gives names such as From90.
std::string ScoreDisplayName(const ::testing::TestParamInfo<TScoreTextCase>& param) {
  return "From" + std::to_string(param.param.ScoreBefore);
}

// Shorter scores are padded on the left to four characters, and longer ones show in full.
// 2147483637 + 10 lands exactly on the int32 maximum 2147483647. 2147483640 + 10 would be
// 2147483650 and is held at 2147483647.
INSTANTIATE_TEST_SUITE_P(Widths, ScoreDisplay,
                         ::testing::Values(TScoreTextCase{0, 10, "  10"}, TScoreTextCase{89, 99, "  99"},
                                           TScoreTextCase{90, 100, " 100"}, TScoreTextCase{990, 1000, "1000"},
                                           TScoreTextCase{9990, 10000, "10000"},
                                           TScoreTextCase{123456, 123466, "123466"},
                                           // A score at the top of its range stays there rather than wrapping.
                                           TScoreTextCase{2147483637, 2147483647, "2147483647"},
                                           TScoreTextCase{2147483640, 2147483647, "2147483647"}),
                         ScoreDisplayName);

}  // namespace
}  // namespace orbalo
