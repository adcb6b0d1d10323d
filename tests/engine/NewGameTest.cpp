// The start of a game: the four first balls, the draws in their order and what the window is told.
#include "GameFixture.h"

namespace orbalo {
namespace {

struct TConfiguration {
  std::int32_t GridSize;
  std::int32_t ColorCount;
};

// Lets gtest print a configuration in failure messages, for example "9 x 9, 7 colours".
void PrintTo(const TConfiguration& c, std::ostream* os) {
  *os << c.GridSize << " x " << c.GridSize << ", " << c.ColorCount << " colours";
}

class NewGame : public TGameFixture, public ::testing::WithParamInterface<TConfiguration> {};

TEST_P(NewGame, DropsFourBallsFromTwoDrawsAndShowsAThird) {
  const auto [n, c] = GetParam();
  Settings.GridSize = n;
  Settings.ColorCount = c;
  ScriptNewGame();

  Game.StartNewGame();

  // The draws run as follows: three colours for the first preview, a row and a column for each of
  // its three drops, three colours for the next preview, one row-and-column pair for that
  // preview's first colour only, and three colours for the preview shown.
  EXPECT_EQ(Random.Asked, (std::vector<std::int32_t>{c, c, c, n, n, n, n, n, n, c, c, c, n, n, c, c, c}));
  EXPECT_EQ(Picture(), NewGamePicture());
  // Nothing lands on the 16 x 16 board outside the n x n square.
  EXPECT_EQ(BallsOutsideSquare(), 0);
  EXPECT_EQ(State().NextColors, (std::array<std::int32_t, 3>{5, 4, 3}));
  EXPECT_EQ(State().FreeCells, n * n - 4);
  EXPECT_EQ(State().Score, 0);
  EXPECT_EQ(State().SourceRow, 0);
  EXPECT_EQ(State().SourceCol, 0);
  EXPECT_EQ(Game.PlayState, psPickBall);
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"GameStarted", "ShowScore:   0", "RedrawPreview", "RedrawBoard", "UpdateStatus"}));
}

std::string ConfigurationName(const ::testing::TestParamInfo<TConfiguration>& param) {
  return "Grid" + std::to_string(param.param.GridSize) + "Colours" + std::to_string(param.param.ColorCount);
}

// Both edges of the grid size (9, 16) and of the colour count (5, 9) appear.
INSTANTIATE_TEST_SUITE_P(Configurations, NewGame,
                         ::testing::Values(TConfiguration{9, 7}, TConfiguration{12, 5}, TConfiguration{16, 9}),
                         ConfigurationName);

using NewGames = TGameFixture;

// The old source (5, 5) plays no part: every drop scripted at (0, 0) moves past that cell, so the
// four balls land on (0, 1) to (0, 4).
TEST_F(NewGames, KeepTheTopLeftCellFree) {
  State().SourceRow = 5;
  State().SourceCol = 5;
  ScriptColours(1, 2, 3);
  ScriptDrop(0, 0);
  ScriptDrop(0, 0);
  ScriptDrop(0, 0);
  ScriptColours(4, 5, 6);
  ScriptDrop(0, 0);
  ScriptColours(7, 7, 7);

  Game.StartNewGame();

  EXPECT_EQ(Picture(), (TPicture{".1234....",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "........."}));
}

// Uses real clock-seeded draws over 300 seeds, with the grid size cycling through eight sizes from
// MinGridSize.
TEST_F(NewGames, KeepTheTopLeftCellFreeWhateverTheClockSeed) {
  TRecordingHost host;
  host.KeepCalls = false;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    TClockRandom random(seed);
    TGame game(Settings, HighScores, host, random);
    Settings.GridSize = MinGridSize + static_cast<std::int32_t>(seed % 8);
    game.StartNewGame();
    std::int32_t balls = 0;
    // Counting the whole 16 x 16 board also catches any ball outside the square.
    for (const auto& row : game.State.Board) {
      for (const std::int32_t colour : row) balls += colour != 0;
    }
    ASSERT_EQ(game.State.Board[0][0], 0) << "seed " << seed;
    ASSERT_EQ(balls, 4) << "seed " << seed;
  }
}

TEST_F(NewGames, AbandonTheGameInProgressWithoutARecord) {
  SetBoard({"123412341",
            "341234123",
            "123412341",
            "341234123",
            "1234S234.",
            "341234123",
            "123412341",
            "341234123",
            "123412341"});
  // Puts balls in column 12, outside the 9 x 9 square, so the new game must clear the whole board
  // and not just the square.
  for (auto& row : State().Board) row[12] = 3;
  State().Score = 500;
  State().NextColors = {7, 7, 7};
  State().TargetRow = 4;
  State().TargetCol = 8;
  ScriptNewGame();

  Game.StartNewGame();

  EXPECT_EQ(Picture(), NewGamePicture());
  EXPECT_EQ(BallsOutsideSquare(), 0);
  EXPECT_EQ(Game.PlayState, psPickBall);
  EXPECT_EQ(State().Score, 0);
  EXPECT_EQ(State().FreeCells, 77);
  EXPECT_EQ(State().SourceRow, 0);
  EXPECT_EQ(State().SourceCol, 0);
  // The target is left as it was, while the source is reset to (0, 0).
  EXPECT_EQ(State().TargetRow, 4);
  EXPECT_EQ(State().TargetCol, 8);
  // The abandoned score of 500 leaves no record.
  EXPECT_TRUE(HighScores.Entry(0, 7, 9, 1).IsEmpty());
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"GameStarted", "ShowScore:   0", "RedrawPreview", "RedrawBoard", "UpdateStatus"}));
}

}  // namespace
}  // namespace orbalo
