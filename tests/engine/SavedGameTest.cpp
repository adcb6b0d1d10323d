// Keeping a game for the next run and going on with it: what is kept, what a kept game must hold, and the game
// that goes on.
#include "GameFixture.h"
#include "SavedGameSample.h"

#include <functional>

namespace orbalo {
namespace {

using SavedGame = TGameFixture;

// Fills the order with PictureCount - 1 down to 0. Each position holds a different picture, so the
// test can see the whole order carried over.
TColorOrder ReversedOrder() {
  TColorOrder order{};
  for (std::int32_t i = 0; i < PictureCount; ++i) order[static_cast<std::size_t>(i)] = PictureCount - 1 - i;
  return order;
}

// A fresh fixture has started no game, so there is nothing to keep.
TEST_F(SavedGame, NothingIsKeptBeforeTheFirstGame) { EXPECT_FALSE(Game.SavedGame().has_value()); }

TEST_F(SavedGame, KeepsTheConfigurationAndTheGameButNotThePick) {
  SetBoard({"S.........",
            "..........",
            "...9......",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            ".........2"});
  Settings.ColorCount = 9;
  Settings.EasyMode = true;
  Settings.ColorOrder = ReversedOrder();
  State().NextColors = {9, 1, 5};
  State().Score = 345;

  const std::optional<TSavedGame> saved = Game.SavedGame();

  ASSERT_TRUE(saved.has_value());
  // An empty problem text means the kept game is acceptable.
  EXPECT_EQ(SavedGameProblem(*saved), "");
  EXPECT_EQ(saved->GridSize, 10);
  EXPECT_EQ(saved->ColorCount, 9);
  EXPECT_TRUE(saved->EasyMode);
  EXPECT_EQ(saved->ColorOrder, ReversedOrder());
  EXPECT_EQ(saved->Board, State().Board);
  EXPECT_EQ(saved->NextColors, (std::array<std::int32_t, 3>{9, 1, 5}));
  // The 10 × 10 square holds three balls (S, 9 and 2), so 100 - 3 = 97 cells are free.
  EXPECT_EQ(saved->FreeCells, 97);
  EXPECT_EQ(saved->Score, 345);

  // Another run, in the default configuration with its own view of the window.
  TGameSettings settings;
  // ContinueGame must leave these window options as the new run set them, while it takes the
  // configuration from the kept game.
  settings.BigSize = true;
  settings.ShowNext = false;
  settings.Confirm = false;
  settings.SoundFile(scLine) = "boom.wav";
  THighScoreTable scores;
  TRecordingHost host;
  TScriptedRandom random;
  // This game has its own settings, table, host and random source, so nothing is shared with the
  // fixture's game.
  TGame next(settings, scores, host, random);

  next.ContinueGame(*saved);

  EXPECT_EQ(settings.GridSize, 10);
  EXPECT_EQ(settings.ColorCount, 9);
  EXPECT_TRUE(settings.EasyMode);
  EXPECT_EQ(settings.ColorOrder, ReversedOrder());
  EXPECT_TRUE(settings.BigSize);
  EXPECT_FALSE(settings.ShowNext);
  EXPECT_FALSE(settings.Confirm);
  EXPECT_EQ(settings.SoundFile(scLine), "boom.wav");
  // The kept game does not hold the picked ball, so play resumes at picking a ball.
  EXPECT_EQ(next.PlayState, psPickBall);
  TGameState expected;
  expected.Board = State().Board;
  expected.NextColors = {9, 1, 5};
  expected.FreeCells = 97;
  expected.Score = 345;
  // The continued state equals a fresh TGameState with only the board, preview, free cells and
  // score copied in.
  EXPECT_EQ(next.State, expected);
  // The score shows padded to four characters.
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"GameStarted", "ShowScore: 345", "RedrawPreview", "RedrawBoard", "UpdateStatus"}));
  // Continuing draws nothing from the random source, since the board and preview come from the
  // kept game.
  EXPECT_TRUE(random.Asked.empty());
}

TEST_F(SavedGame, ContinuedGamePlaysOnAndDropsTheKeptPreview) {
  SetBoard({".........",
            ".........",
            ".........",
            ".........",
            "....3....",
            ".........",
            ".........",
            ".........",
            "........."});
  State().NextColors = {6, 7, 5};
  // The copy is taken now, before the state is wiped below.
  const TSavedGame saved = *Game.SavedGame();
  // What the run did meanwhile is of no account: the kept game comes back whole.
  State() = TGameState{};
  // Grid size 12 must be set back to the kept 9, as the 9 × 9 picture at the end shows.
  Settings.GridSize = 12;

  Game.ContinueGame(saved);
  // Drops go to the first three cells of row 0, and the next preview will be all colour 1. Both
  // are queued before the move that uses them.
  ScriptDrop(0, 0);
  ScriptDrop(0, 1);
  ScriptDrop(0, 2);
  ScriptColours(1, 1, 1);
  // Moves the ball of colour 3 to the empty (8,8). No run forms, so three balls drop, and they
  // carry the kept preview 6, 7, 5, not the scripted colours.
  Click(4, 4);
  Click(8, 8);

  EXPECT_EQ(Picture(), (TPicture{"675......",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "........3"}));
}

TEST_F(SavedGame, NothingIsKeptWhileAFullBoardWaitsForItsDialogs) {
  SetBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
            "341234123", "123412341", "341234123", "123412341"});
  State().Score = 50;
  // Queues the random draws for the next game that EndGame starts.
  ScriptNewGame();
  std::vector<bool> keptDuringDialogs;
  // The hook runs inside each host call, so it sees the game exactly while a dialog is open.
  Host.OnCall = [&](const std::string& call) {
    // rfind from position 0 is a prefix test. The recorded text carries the prefill after the
    // colon.
    if (call.rfind("AskRecordName", 0) == 0 || call == "ShowHighScores")
      keptDuringDialogs.push_back(Game.SavedGame().has_value());
  };

  Game.EndGame();

  // One entry for the record-name dialog and one for the high-score table, and neither saw a game
  // kept.
  EXPECT_EQ(keptDuringDialogs, (std::vector<bool>{false, false}));
  // The next game is under way at once, and it is one to keep.
  EXPECT_TRUE(Game.SavedGame().has_value());
}

// Change edits a valid sample game. Playable says whether SavedGameProblem must then find no
// problem.
struct TProblemCase {
  std::string Name;
  std::function<void(TSavedGame&)> Change;
  bool Playable;
};

// No game fixture is needed, since SavedGameProblem works on the TSavedGame alone.
class SavedGameRanges : public testing::TestWithParam<TProblemCase> {};

TEST_P(SavedGameRanges, AcceptOnlyAGameInProgress) {
  TSavedGame game = SampleSavedGame();
  GetParam().Change(game);
  // Streams the problem text, so a failing case shows why it was rejected.
  EXPECT_EQ(SavedGameProblem(game).empty(), GetParam().Playable) << SavedGameProblem(game);
}

// The colour (row + 2·col) % 7 + 1 lies in 1..7. One step right adds 2, down adds 1, down-right
// adds 3 and down-left adds 6 mod 7. None of these is a multiple of 7, so neighbours on every axis
// differ and no run forms. FreeCells is left to the caller.
void FillSquare(TSavedGame& game) {
  for (std::int32_t row = 0; row < game.GridSize; ++row)
    for (std::int32_t col = 0; col < game.GridSize; ++col)
      game.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = (row + 2 * col) % 7 + 1;
}

// Puts count balls of the colour in a row from (row, col), one step apart, and counts them off the free cells.
std::function<void(TSavedGame&)> Row(std::int32_t row, std::int32_t col, TStep step, std::int32_t count) {
  // Captures by value, because the returned lambda outlives the call that made it. Every ball it
  // lays is colour 3.
  return [=](TSavedGame& g) {
    for (std::int32_t i = 0; i < count; ++i) {
      g.Board[static_cast<std::size_t>(row + i * step.Row)][static_cast<std::size_t>(col + i * step.Col)] = 3;
    }
    g.FreeCells -= count;
  };
}

// The cases test each limit from both sides: grid 9 to 16, colours 5 to 9, a free-cell count
// matching the board, at least one free cell, preview colours in range, a score of 0 or more, and
// no line of five or more, while four in a line passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameRanges,
    testing::Values(
        TProblemCase{"AsItIs", [](TSavedGame&) {}, true},
        TProblemCase{"LargestGridWithACornerBall",
                     [](TSavedGame& g) {
                       // At 16 × 16 every storage cell lies in the square. FreeCells counts 256
                       // cells less the balls on the board, so only the size and the corner ball
                       // are tested.
                       g.GridSize = 16;
                       g.Board[15][15] = 2;
                       g.FreeCells = 256 - 5;
                     },
                     true},
        TProblemCase{"SmallestGrid",
                     [](TSavedGame& g) {
                       // Shrinking to 9 puts (0,11) and (11,0) outside the square, so those cells
                       // are emptied and FreeCells is recounted over 81 cells.
                       g.GridSize = 9;
                       g.Board[0][11] = 0;
                       g.Board[11][0] = 0;
                       g.FreeCells = 81 - 2;
                     },
                     true},
        TProblemCase{"FewestColours",
                     [](TSavedGame& g) {
                       // With five colours, colour 5 is the highest allowed, and it is used on the
                       // board and in the preview.
                       g.ColorCount = 5;
                       g.Board[0][0] = 5;
                       g.NextColors[1] = 5;
                     },
                     true},
        TProblemCase{"NoScoreYet", [](TSavedGame& g) { g.Score = 0; }, true},
        TProblemCase{"FourInARowAcross", Row(2, 2, {0, 1}, 4), true},
        TProblemCase{"FourInARowOnEachDiagonal",
                     [](TSavedGame& g) {
                       // Two four-ball diagonals, (1,1)–(4,4) falling and (1,10)–(4,7) rising.
                       Row(1, 1, {1, 1}, 4)(g);
                       Row(1, 10, {1, -1}, 4)(g);
                     },
                     true},
        TProblemCase{"OneCellFree",
                     [](TSavedGame& g) {
                       // One free cell is the least that passes. The full-board case below, with
                       // none, is rejected.
                       FillSquare(g);
                       g.Board[3][3] = 0;
                       g.FreeCells = 1;
                     },
                     true},
        TProblemCase{"GridTooSmall", [](TSavedGame& g) { g.GridSize = 8; }, false},
        TProblemCase{"GridTooLarge", [](TSavedGame& g) { g.GridSize = 17; }, false},
        TProblemCase{"TooFewColours", [](TSavedGame& g) { g.ColorCount = 4; }, false},
        TProblemCase{"TooManyColours", [](TSavedGame& g) { g.ColorCount = 10; }, false},
        TProblemCase{"PictureTwiceInTheOrder", [](TSavedGame& g) { g.ColorOrder[15] = 0; }, false},
        TProblemCase{"PictureBeyondTheSixteen", [](TSavedGame& g) { g.ColorOrder[15] = 16; }, false},
        TProblemCase{"ColourAboveTheCount", [](TSavedGame& g) { g.Board[6][7] = 10; }, false},
        TProblemCase{"NegativeColour", [](TSavedGame& g) { g.Board[6][7] = -3; }, false},
        TProblemCase{"BallBelowTheSquare",
                     [](TSavedGame& g) {
                       // FreeCells is brought in line with the extra ball, so only its place below
                       // the square is wrong.
                       g.Board[12][0] = 1;
                       g.FreeCells = 144 - 5;
                     },
                     false},
        TProblemCase{"BallRightOfTheSquare", [](TSavedGame& g) { g.Board[15][15] = 1; }, false},
        TProblemCase{"FreeCellsOneShort", [](TSavedGame& g) { --g.FreeCells; }, false},
        TProblemCase{"FreeCellsOneOver", [](TSavedGame& g) { ++g.FreeCells; }, false},
        TProblemCase{"FullBoard",
                     [](TSavedGame& g) {
                       FillSquare(g);
                       g.FreeCells = 0;
                     },
                     false},
        TProblemCase{"NoNextColour", [](TSavedGame& g) { g.NextColors[2] = 0; }, false},
        TProblemCase{"NextColourAboveTheCount", [](TSavedGame& g) { g.NextColors[1] = 10; }, false},
        TProblemCase{"NegativeScore", [](TSavedGame& g) { g.Score = -1; }, false},
        TProblemCase{"FiveInARowAcross", Row(2, 2, {0, 1}, 5), false},
        TProblemCase{"FiveInARowDown", Row(2, 2, {1, 0}, 5), false},
        TProblemCase{"FiveInARowFallingDiagonal", Row(1, 1, {1, 1}, 5), false},
        TProblemCase{"FiveInARowRisingDiagonal", Row(1, 10, {1, -1}, 5), false},
        TProblemCase{"SixInARowAlongTheLastRow", Row(11, 4, {0, 1}, 6), false}),
    CaseName<TProblemCase>);

}  // namespace
}  // namespace orbalo
