// The end of a game: the rank it reaches, the record dialogs, the table entry and the next game.
#include "GameFixture.h"

namespace orbalo {
namespace {

// The full board has no empty cell. The end-game tests start from it, and the dialog test checks
// that it is still shown while the dialogs are open.
const TPicture FullBoard = {"123412341", "341234123", "123412341", "341234123", "123412341",
                            "341234123", "123412341", "341234123", "123412341"};

// These are the host calls of a fresh game, in order. The score text is ScoreText(0), which is
// padded to four characters.
const std::vector<std::string> NewGameCalls = {"GameStarted", "ShowScore:   0", "RedrawPreview", "RedrawBoard", "UpdateStatus"};

using TRanks = std::array<std::int32_t, RanksPerTable>;
using TNames = std::array<const char*, RanksPerTable>;

// Before and After hold the scores of ranks 1 to 10 in the table for normal mode, 7 colours and a
// 9 x 9 grid. A Rank of 0 means the score enters no rank.
struct TEndCase {
  const char* Name;
  TRanks Before;
  std::int32_t Score;
  std::int32_t Rank;
  TRanks After;
  TNames NamesAfter;
};

void PrintTo(const TEndCase& c, std::ostream* os) { *os << c.Name; }

class EndOfGame : public TGameFixture, public ::testing::WithParamInterface<TEndCase> {
 protected:
  // The record dialog is prefilled from "Ada" and answers "Grace". HighlightRank starts at 6, so a
  // case without a rank can show that it was left alone. ScriptNewGame scripts the draws of the
  // game that follows, and TearDown requires every one of them to be drawn.
  void SetUp() override {
    SetBoard(FullBoard);
    Game.LastPlayerName = "Ada";
    Host.RecordName = "Grace";
    HighScores.HighlightRank = 6;
    ScriptNewGame();
  }
};

TEST_P(EndOfGame, EntersTheScoreWhereItRanksThenStartsANewGame) {
  const TEndCase& c = GetParam();
  for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) {
    // Each rank is filled with the name P1 to P10 and the case's score, so the names show which
    // entries moved down and which one dropped out.
    THighScoreEntry& entry = HighScores.Entry(0, 7, 9, rank);
    entry.SetName("P" + std::to_string(rank));
    entry.Score = c.Before[static_cast<std::size_t>(rank - 1)];
  }
  State().Score = c.Score;

  Game.EndGame();

  TRanks scores{};
  for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) {
    scores[static_cast<std::size_t>(rank - 1)] = HighScores.Entry(0, 7, 9, rank).Score;
    EXPECT_EQ(HighScores.Entry(0, 7, 9, rank).NameText(), c.NamesAfter[static_cast<std::size_t>(rank - 1)])
        << "rank " << rank;
  }
  EXPECT_EQ(scores, c.After);
  std::vector<std::string> calls;
  // With a rank, the host must hear cue 4, the name dialog prefilled with LastPlayerName, and the
  // table, before the new game. Without a rank, only the new game's calls are made.
  if (c.Rank > 0) calls = {"PlayCue:4", "AskRecordName:Ada", "ShowHighScores"};
  calls.insert(calls.end(), NewGameCalls.begin(), NewGameCalls.end());
  EXPECT_EQ(Host.Calls, calls);
  EXPECT_EQ(HighScores.HighlightRank, c.Rank > 0 ? c.Rank : 6);
  // LastPlayerName takes the answered name only when the score was entered.
  EXPECT_EQ(Game.LastPlayerName, c.Rank > 0 ? "Grace" : "Ada");
  EXPECT_EQ(Picture(), NewGamePicture());
  EXPECT_EQ(State().Score, 0);
  EXPECT_EQ(Game.PlayState, psPickBall);
}

// A score of 90 against 100, 90, 90, 80 goes below both 90s at rank 4, and the last 0 drops out.
// Against a full table ending in 35, a score of 35 reaches nothing, while 36 replaces P10 alone. A
// score of 0 enters no table even with every slot empty.
const TEndCase EndCases[] = {
    {"FirstScoreInAnEmptyTableTakesRankOne",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1,
     {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {"Grace", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}},
    {"ScoreZeroEntersNoTable",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}},
    {"EqualScoreRanksBelowTheEntriesItEquals",
     {100, 90, 90, 80, 0, 0, 0, 0, 0, 0}, 90, 4,
     {100, 90, 90, 90, 80, 0, 0, 0, 0, 0},
     {"P1", "P2", "P3", "Grace", "P4", "P5", "P6", "P7", "P8", "P9"}},
    {"ScoreEqualToTheLastOfAFullTableReachesNoRank",
     {400, 300, 200, 150, 120, 100, 80, 60, 50, 35}, 35, 0,
     {400, 300, 200, 150, 120, 100, 80, 60, 50, 35},
     {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}},
    {"OneMoreThanTheLastTakesOnlyItsPlace",
     {400, 300, 200, 150, 120, 100, 80, 60, 50, 35}, 36, 10,
     {400, 300, 200, 150, 120, 100, 80, 60, 50, 36},
     {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "Grace"}},
    {"BestScoreMovesEveryoneDownAndDropsTheLast",
     {400, 300, 200, 150, 120, 100, 80, 60, 50, 35}, 1000, 1,
     {1000, 400, 300, 200, 150, 120, 100, 80, 60, 50},
     {"Grace", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EndOfGame, ::testing::ValuesIn(EndCases), CaseName<TEndCase>);

using EndGame = TGameFixture;

// The hook checks the game as the window sees it during each dialog. While the name is asked, the
// play state is already psPickBall but the board and the score of 150 are unchanged. By
// ShowHighScores, Grace is entered at rank 1 and highlighted. Only after both dialogs does the new
// game's board appear.
TEST_F(EndGame, DialogsShowOverTheFullBoardAndTheNewGameFollowsThem) {
  SetBoard(FullBoard);
  State().Score = 150;
  ScriptNewGame();
  std::vector<std::string> checked;
  Host.OnCall = [&](const std::string& call) {
    if (call.starts_with("AskRecordName:")) {
      EXPECT_EQ(Game.PlayState, psPickBall);
      EXPECT_EQ(Picture(), FullBoard);
      EXPECT_EQ(State().Score, 150);
    } else if (call == "ShowHighScores") {
      EXPECT_EQ(HighScores.Entry(0, 7, 9, 1).NameText(), "Grace");
      EXPECT_EQ(HighScores.Entry(0, 7, 9, 1).Score, 150);
      EXPECT_EQ(HighScores.HighlightRank, 1);
      EXPECT_EQ(Picture(), FullBoard);
    } else {
      // Calls other than the two dialogs are skipped, so checked holds only the dialogs in the
      // order they came.
      return;
    }
    checked.push_back(call);
  };
  Host.RecordName = "Grace";

  Game.EndGame();

  EXPECT_EQ(checked, (std::vector<std::string>{"AskRecordName:", "ShowHighScores"}));
  EXPECT_EQ(Picture(), NewGamePicture());
}

// The first game enters the 33-character name, but the table keeps only its first 25 characters,
// trailing space included. LastPlayerName keeps the full name, so the second dialog is prefilled
// with all of it. The second score, 40, ranks 2.
TEST_F(EndGame, TableKeepsTwentyFiveCharactersOfTheNameAndTheNextRecordOffersAllOfIt) {
  const std::string typed = "Augusta Ada King-Noel of Lovelace";
  Host.RecordName = typed;
  State().Score = 50;
  ScriptNewGame();
  Game.EndGame();
  Host.RecordName = "Grace";
  State().Score = 40;
  ScriptNewGame();

  Game.EndGame();

  EXPECT_EQ(HighScores.Entry(0, 7, 9, 1).NameText(), "Augusta Ada King-Noel of ");
  EXPECT_EQ(HighScores.Entry(0, 7, 9, 2).NameText(), "Grace");
  EXPECT_EQ(Game.LastPlayerName, "Grace");
  std::vector<std::string> asked;
  for (const std::string& call : Host.Calls) {
    if (call.starts_with("AskRecordName:")) asked.push_back(call);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"AskRecordName:", "AskRecordName:" + typed}));
}

// Moving the ball at S to T leaves one free cell, its source (8, 7). The drop drawn at (0, 0)
// scans on to that cell and fills the board. The roll of colours 1, 1, 1 follows. The move's cues
// and redraws all come before the end-game cue 4 and the dialogs, and those come before the new
// game.
TEST_F(EndGame, LastMoveOfARecordGameSoundsItsCuesInTurnOrder) {
  SetBoard({"123412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341",
            "341234123",
            "123412341",
            "341234123",
            "1234123ST"});
  State().Score = 35;
  State().NextColors = {5, 6, 7};
  Host.RecordName = "Grace";
  ScriptDrop(0, 0);
  ScriptColours(1, 1, 1);
  ScriptNewGame();

  Click(8, 8);

  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"PlayCue:2", "UpdateStatus", "RedrawPreview", "RedrawBoard",
                                                  "PlayCue:4", "AskRecordName:", "ShowHighScores", "GameStarted", "ShowScore:   0",
                                                  "RedrawPreview", "RedrawBoard", "UpdateStatus"}));
  EXPECT_EQ(HighScores.Entry(0, 7, 9, 1).Score, 35);
  EXPECT_EQ(Picture(), NewGamePicture());
}

// One table case: the settings and hack flag the game ends with, and the mode index the score must
// be found under.
struct TTableCase {
  const char* Name;
  bool EasyMode;
  bool HackMode;
  std::int32_t GridSize;
  std::int32_t ColorCount;
  std::int32_t Mode;
};

void PrintTo(const TTableCase& c, std::ostream* os) { *os << c.Name; }

class RecordTable : public TGameFixture, public ::testing::WithParamInterface<TTableCase> {};

TEST_P(RecordTable, IsTheOneOfTheCurrentModeColourCountAndGridSize) {
  const TTableCase& c = GetParam();
  Settings.EasyMode = c.EasyMode;
  Settings.GridSize = c.GridSize;
  Settings.ColorCount = c.ColorCount;
  Game.HackMode = c.HackMode;
  State().Score = 50;
  ScriptNewGame();

  Game.EndGame();

  EXPECT_EQ(HighScores.Entry(c.Mode, c.ColorCount, c.GridSize, 1).Score, 50);
  std::int32_t entries = 0;
  // Every slot of every table is counted, so exactly one entry proves that the score went to a
  // single table.
  for (std::int32_t position = 0; position < HighScoreSlots; ++position) {
    entries += !HighScores.Slot(position).IsEmpty();
  }
  EXPECT_EQ(entries, 1);
}

// Hack mode leaves the mode index unchanged: normal plays count as 0 and easy plays as 1, with or
// without hack.
const TTableCase TableCases[] = {
    {"Normal", false, false, 9, 7, 0},
    {"Easy", true, false, 9, 7, 1},
    {"Hack", false, true, 9, 7, 0},
    {"EasyAndHack", true, true, 9, 7, 1},
    {"NormalTwelveByTwelveFiveColours", false, false, 12, 5, 0},
    {"EasySixteenBySixteenNineColours", true, false, 16, 9, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, RecordTable, ::testing::ValuesIn(TableCases), CaseName<TTableCase>);

}  // namespace
}  // namespace orbalo
