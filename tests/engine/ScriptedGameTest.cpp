// A whole game start and five turns with every draw scripted, so that each board can be spelled out.
#include "GameFixture.h"

namespace orbalo {
namespace {

class ScriptedGame : public TGameFixture {
 protected:
  // Checks the state a turn leaves: the board as rows of cells (a digit per colour, a dot per free
  // cell), the score, the free cells, the preview colours, the range of every random draw and the
  // host calls, each in order. It then clears the recorded draws and calls, so that each turn
  // checks only its own.
  void ExpectTurn(const TPicture& board, std::int32_t score, std::int32_t freeCells,
                  std::array<std::int32_t, 3> nextColors, const std::vector<std::int32_t>& asked,
                  const std::vector<std::string>& calls) {
    EXPECT_EQ(Picture(), board);
    EXPECT_EQ(State().Score, score);
    EXPECT_EQ(State().FreeCells, freeCells);
    EXPECT_EQ(State().NextColors, nextColors);
    EXPECT_EQ(Random.Asked, asked);
    EXPECT_EQ(Host.Calls, calls);
    // Every turn must end ready for the next pick, with the fixture finding no ball outside the
    // square.
    EXPECT_EQ(Game.PlayState, psPickBall);
    EXPECT_EQ(BallsOutsideSquare(), 0);
    Random.Asked.clear();
    Host.Calls.clear();
  }
};

TEST_F(ScriptedGame, PlaysEveryDrawWhereTheScriptPutsIt) {
  // The calls that close every turn in which no line is cleared.
  const std::vector<std::string> quietTurn = {"PlayCue:2", "UpdateStatus", "RedrawPreview", "RedrawBoard"};
  // A quiet turn makes three drops on the 9-by-9 board, each drawn as a row and a column with
  // Random(9). It then draws three preview colours with Random(7).
  const std::vector<std::int32_t> dropsAndRoll = {9, 9, 9, 9, 9, 9, 7, 7, 7};

  // Scripted in the order the game draws at start: three colours, three drops, three colours, one
  // drop and three preview colours. The asked ranges below trace the same 3 + 6 + 3 + 2 + 3 = 17
  // draws, and four balls leave 81 - 4 = 77 free cells.
  ScriptColours(1, 1, 2);
  ScriptDrop(0, 0);  // the top-left cell stays free: on to (0, 1)
  ScriptDrop(0, 1);
  ScriptDrop(8, 8);
  ScriptColours(1, 3, 3);
  ScriptDrop(0, 4);
  ScriptColours(1, 2, 3);
  Game.StartNewGame();
  {
    SCOPED_TRACE("new game");
    ExpectTurn({".11.1....",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                "........2"},
               0, 77, {1, 2, 3}, {7, 7, 7, 9, 9, 9, 9, 9, 9, 7, 7, 7, 9, 9, 7, 7, 7},
               {"GameStarted", "ShowScore:   0", "RedrawPreview", "RedrawBoard", "UpdateStatus"});
  }

  ScriptDrop(8, 8);  // the cell the ball left: around to (0, 0)
  ScriptDrop(3, 3);
  ScriptDrop(4, 4);  // the moved ball: on to (4, 5)
  ScriptColours(4, 5, 1);
  // Picks the ball at (8, 8) and moves it to (4, 4). The drops then take the preview colours 1, 2
  // and 3 at (0, 0), (3, 3) and (4, 5), which leaves 81 - 7 = 74 free cells.
  Click(8, 8);
  Click(4, 4);
  {
    SCOPED_TRACE("turn 1");
    std::vector<std::string> calls = {"RedrawBoard", "PlayCue:1"};
    calls.insert(calls.end(), quietTurn.begin(), quietTurn.end());
    ExpectTurn({"111.1....",
                ".........",
                ".........",
                "...2.....",
                "....23...",
                ".........",
                ".........",
                ".........",
                "........."},
               0, 74, {4, 5, 1}, dropsAndRoll, calls);
  }

  ScriptDrop(4, 4);  // the cell the ball left, then the ball at (4, 5): on to (4, 6)
  ScriptDrop(8, 0);
  ScriptDrop(0, 3);  // completes the top row
  ScriptColours(2, 2, 2);
  // A click on a second ball takes the pick over, so the ball at (4, 4) is the one that moves to
  // (2, 2).
  Click(4, 5);
  Click(4, 4);
  Click(2, 2);
  {
    SCOPED_TRACE("turn 2");
    // The drop at (0, 3) makes five 1s in the top row, and they clear for 10 points. Free cells go
    // from 74 to 76: three drops taken, five cells freed.
    ExpectTurn({".........",
                ".........",
                "..2......",
                "...2.....",
                ".....34..",
                ".........",
                ".........",
                ".........",
                "5........"},
               10, 76, {2, 2, 2}, dropsAndRoll,
               {"RedrawBoard", "PlayCue:1", "RedrawBoard", "PlayCue:2", "PlayCue:3", "ShowScore:  10",
                "UpdateStatus", "RedrawPreview", "RedrawBoard"});
  }

  ScriptDrop(1, 1);
  ScriptDrop(5, 5);
  ScriptDrop(8, 0);  // the cell the ball left: on to (8, 1)
  ScriptColours(3, 4, 5);
  Click(8, 0);
  Click(4, 4);
  {
    SCOPED_TRACE("turn 3");
    std::vector<std::string> calls = {"RedrawBoard", "PlayCue:1"};
    calls.insert(calls.end(), quietTurn.begin(), quietTurn.end());
    ExpectTurn({".........",
                ".2.......",
                "..2......",
                "...2.....",
                "....534..",
                ".....2...",
                ".........",
                ".........",
                ".2......."},
               10, 73, {3, 4, 5}, dropsAndRoll, calls);
  }

  ScriptDrop(4, 4);  // the gap in the diagonal is the cell the ball left: on to (4, 7)
  ScriptDrop(7, 7);
  ScriptDrop(0, 8);  // the moved ball: on to (1, 0)
  ScriptColours(6, 7, 1);
  Click(4, 4);
  Click(0, 8);
  {
    SCOPED_TRACE("turn 4");
    std::vector<std::string> calls = {"RedrawBoard", "PlayCue:1"};
    calls.insert(calls.end(), quietTurn.begin(), quietTurn.end());
    ExpectTurn({"........5",
                "52.......",
                "..2......",
                "...2.....",
                ".....343.",
                ".....2...",
                ".........",
                ".......4.",
                ".2......."},
               10, 70, {6, 7, 1}, dropsAndRoll, calls);
  }

  // The second click moves the pick to the ball at (8, 1), which fills the gap at (4, 4) and
  // completes the diagonal from (1, 1) to (5, 5).
  Click(3, 3);
  Click(8, 1);
  Click(4, 4);
  {
    SCOPED_TRACE("turn 5");
    // A move that clears a line draws nothing: no ranges are asked and the preview stays 6, 7, 1.
    // Free cells rise by the five cleared balls, from 70 to 75.
    ExpectTurn({"........5",
                "5........",
                ".........",
                ".........",
                ".....343.",
                ".........",
                ".........",
                ".......4.",
                "........."},
               20, 75, {6, 7, 1}, {},
               {"RedrawBoard", "PlayCue:1", "RedrawBoard", "PlayCue:2", "PlayCue:3", "ShowScore:  20",
                "UpdateStatus", "RedrawPreview", "RedrawBoard"});
  }
}

}  // namespace
}  // namespace orbalo
