// A move and the rest of its turn: the drops, the runs they complete, the new preview and the redraws.
#include "GameFixture.h"

namespace orbalo {
namespace {

using Move = TGameFixture;

// S is the picked ball, which arrives at (8, 8) as colour 1, and T is the empty target; the
// preview colours 2, 3, 4 go to the three drops in that order.
TEST_F(Move, WithoutARunDropsThreeBallsAwayFromTheCellTheBallLeft) {
  SetBoard({"S........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            "........T"});
  State().NextColors = {2, 3, 4};
  ScriptDrop(0, 0);  // the cell the ball left: on to (0, 1)
  // A free cell, taken as drawn.
  ScriptDrop(5, 5);
  ScriptDrop(8, 8);  // the moved ball: around to (0, 0), the cell it left, and on to (0, 2)
  ScriptColours(5, 6, 7);

  Click(8, 8);

  EXPECT_EQ(Picture(), (TPicture{".24......",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".....3...",
                                 ".........",
                                 ".........",
                                 "........1"}));
  // Each drop draws its row and then its column from Random(9), the grid size, and only after all
  // three drops are the three new colours drawn.
  EXPECT_EQ(Random.Asked, (std::vector<std::int32_t>{9, 9, 9, 9, 9, 9, 7, 7, 7}));
  EXPECT_EQ(State().NextColors, (std::array<std::int32_t, 3>{5, 6, 7}));
  // 81 cells less the moved ball and the three drops.
  EXPECT_EQ(State().FreeCells, 77);
  EXPECT_EQ(State().SourceRow, 0);
  EXPECT_EQ(State().SourceCol, 0);
  EXPECT_EQ(Game.PlayState, psPickBall);
  // A plain move gives the single cue 2, then the status, the preview and the board are redrawn in
  // that order.
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:2", "UpdateStatus", "RedrawPreview", "RedrawBoard"}));
}

// Moving the colour 1 ball to (4, 4) makes five in a row with the four 1s.
TEST_F(Move, ThatCompletesARunScoresDropsNothingAndKeepsThePreview) {
  SetBoard({"S........",
            ".........",
            ".........",
            ".........",
            "1111T....",
            ".........",
            ".........",
            ".........",
            "........2"});
  State().NextColors = {2, 3, 4};

  Click(4, 4);

  EXPECT_EQ(Picture(), (TPicture{".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "........2"}));
  // A move that completes a run draws nothing: it makes no drops and rolls no new preview.
  EXPECT_TRUE(Random.Asked.empty());
  EXPECT_EQ(State().NextColors, (std::array<std::int32_t, 3>{2, 3, 4}));
  // The run's five cells are freed, which leaves only the 2: 81 - 1 = 80.
  EXPECT_EQ(State().FreeCells, 80);
  EXPECT_EQ(State().Score, 10);
  EXPECT_EQ(Game.PlayState, psPickBall);
  // Cue 3 marks the run, and the score of a five-ball run, 10, is shown before the status.
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:2", "PlayCue:3", "ShowScore:  10", "UpdateStatus",
                                                  "RedrawPreview", "RedrawBoard"}));
}

TEST_F(Move, ThatClearsTheBoardLeavesNothingToPickAndNothingDrops) {
  SetBoard({"S........",
            ".........",
            ".........",
            ".........",
            "1111T....",
            ".........",
            ".........",
            ".........",
            "........."});
  // After this move the board is empty, so no click can pick a ball.
  Click(4, 4);
  ASSERT_EQ(State().FreeCells, 81);
  Host.Calls.clear();
  const TGameState cleared = State();

  // Each click is ignored: the state, the host and the generator stay untouched, and no new game
  // starts.
  for (std::int32_t row = 0; row < 9; ++row) {
    for (std::int32_t col = 0; col < 9; ++col) Click(row, col);
  }

  EXPECT_EQ(State(), cleared);
  EXPECT_EQ(Game.PlayState, psPickBall);
  EXPECT_TRUE(Host.Calls.empty());
  EXPECT_TRUE(Random.Asked.empty());
}

// The target is walled in by 3s on all sides, and in easy mode the ball reaches it anyway.
TEST_F(Move, InEasyModeGoesIntoAWalledInCell) {
  SetBoard({".........",
            ".S.......",
            ".........",
            ".....333.",
            ".....3T3.",
            ".....333.",
            ".........",
            ".........",
            "........."});
  Settings.EasyMode = true;
  State().NextColors = {2, 4, 5};
  ScriptDrop(8, 0);
  ScriptDrop(8, 1);
  ScriptDrop(8, 2);
  ScriptColours(1, 1, 1);

  Click(4, 6);

  // The drops from (8, 0), (8, 1) and (8, 2) take the preview 2, 4, 5 in order.
  EXPECT_EQ(Picture(), (TPicture{".........",
                                 ".........",
                                 ".........",
                                 ".....333.",
                                 ".....313.",
                                 ".....333.",
                                 ".........",
                                 ".........",
                                 "245......"}));
}

// In hack mode two drops take the first two preview colours, yet the whole preview is rolled.
TEST_F(Move, InHackModeDropsTwoBallsAndStillRollsThreeColours) {
  SetBoard({"S........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            "........T"});
  Game.HackMode = true;
  State().NextColors = {2, 3, 4};
  ScriptDrop(2, 2);
  ScriptDrop(3, 3);
  ScriptColours(5, 6, 7);

  Click(8, 8);

  EXPECT_EQ(Picture(), (TPicture{".........",
                                 ".........",
                                 "..2......",
                                 "...3.....",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "........1"}));
  // Two row-and-column pairs, then three colours.
  EXPECT_EQ(Random.Asked, (std::vector<std::int32_t>{9, 9, 9, 9, 7, 7, 7}));
  EXPECT_EQ(State().NextColors, (std::array<std::int32_t, 3>{5, 6, 7}));
  EXPECT_EQ(State().FreeCells, 78);
}

// The move itself completes nothing, so all three drops happen; the 2 dropped at (2, 4) and the 3
// at (4, 4) each finish a run of five.
TEST_F(Move, DropsThatCompleteRunsScoreInTurnAndFreeCellsForLaterDrops) {
  SetBoard({"S........",
            ".........",
            "2222.....",
            ".........",
            "3333.....",
            ".........",
            ".........",
            ".........",
            "........T"});
  State().NextColors = {2, 3, 4};
  State().Score = 12;
  ScriptDrop(2, 4);
  ScriptDrop(4, 4);
  ScriptDrop(2, 0);  // freed by the first drop's run
  ScriptColours(5, 6, 7);

  Click(8, 8);

  EXPECT_EQ(Picture(), (TPicture{".........",
                                 ".........",
                                 "4........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "........1"}));
  // 12 plus 10 for each drop's run, scored one after the other, as the shown 22 and then 32
  // record.
  EXPECT_EQ(State().Score, 32);
  // Only the moved ball and the dropped 4 remain.
  EXPECT_EQ(State().FreeCells, 79);
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:2", "PlayCue:3", "ShowScore:  22", "PlayCue:3",
                                                  "ShowScore:  32", "UpdateStatus", "RedrawPreview",
                                                  "RedrawBoard"}));
}

// Three cells in row 0 are free besides the target, and each drop starts at (0, 0) and takes the
// next free cell along the row.
TEST_F(Move, ThatLeavesOneCellFreeLetsTheGameGoOn) {
  SetBoard({"...412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341",
            "341234123",
            "1234123ST"});
  State().NextColors = {5, 6, 7};
  ScriptDrop(0, 0);
  ScriptDrop(0, 0);
  ScriptDrop(0, 0);
  ScriptColours(1, 2, 3);

  Click(8, 8);

  EXPECT_EQ(Picture(), (TPicture{"567412341",
                                 "341234123",
                                 "123412341",
                                 "341234123",
                                 "123412341",
                                 "341234123",
                                 "123412341",
                                 "341234123",
                                 "1234123.1"}));
  // The cell the ball left is the last free one, and with one free cell the game goes on.
  EXPECT_EQ(State().FreeCells, 1);
  EXPECT_EQ(Game.PlayState, psPickBall);
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:2", "UpdateStatus", "RedrawPreview", "RedrawBoard"}));
}

// The target is the only free cell, so after the move the ball's old cell is the board's one free
// cell.
TEST_F(Move, WhoseFirstDropFillsTheLastCellEndsTheGameAfterTheRoll) {
  SetBoard({"123412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341",
            "341234123",
            "1234123ST"});
  State().NextColors = {5, 6, 7};
  HighScores.HighlightRank = 6;
  ScriptDrop(8, 8);  // around the whole board to the cell the ball left, the only one free
  ScriptColours(2, 3, 4);
  ScriptNewGame();
  TPicture boardAtEnd;
  TGameState stateAtEnd;
  // Snapshots the board and the state at the first RedrawBoard only, the one from the finished
  // turn; the new game redraws later.
  Host.OnCall = [&](const std::string& call) {
    if (call != "RedrawBoard" || !boardAtEnd.empty()) return;
    boardAtEnd = Picture();
    stateAtEnd = State();
  };

  Click(8, 8);

  // The first preview colour, 5, filled (8, 7).
  EXPECT_EQ(boardAtEnd, (TPicture{"123412341",
                                  "341234123",
                                  "123412341",
                                  "341234123",
                                  "123412341",
                                  "341234123",
                                  "123412341",
                                  "341234123",
                                  "123412351"}));
  EXPECT_EQ(stateAtEnd.FreeCells, 0);
  EXPECT_EQ(stateAtEnd.NextColors, (std::array<std::int32_t, 3>{2, 3, 4}));
  // One drop (9, 9) fills the board, so the other two draw nothing. The three colours are still
  // rolled, and the rest are the new game's draws.
  EXPECT_EQ(Random.Asked,
            (std::vector<std::int32_t>{9, 9, 7, 7, 7, 7, 7, 7, 9, 9, 9, 9, 9, 9, 7, 7, 7, 9, 9, 7, 7, 7}));
  // The full board ends the game after the turn's redraws, and a new game starts at once.
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:2", "UpdateStatus", "RedrawPreview", "RedrawBoard",
                                                  "GameStarted", "ShowScore:   0", "RedrawPreview", "RedrawBoard",
                                                  "UpdateStatus"}));
  EXPECT_EQ(Picture(), NewGamePicture());
  // A game that ends at score 0 leaves the highlighted rank as it was and writes no record.
  EXPECT_EQ(HighScores.HighlightRank, 6);
  EXPECT_TRUE(HighScores.Entry(0, 7, 9, 1).IsEmpty());
}

}  // namespace
}  // namespace orbalo
