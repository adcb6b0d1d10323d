// The ranking, insertion and clearing rules of the high-score table.
#include "HighScoreTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbalo {
namespace {

// Mode indices as the table takes them; FlatPosition puts the mode outermost, and IsConfiguration
// accepts only 0 and 1.
constexpr std::int32_t Normal = 0;
constexpr std::int32_t Easy = 1;

class HighScoreTableTest : public testing::Test {
 protected:
  // Fills ranks 1.. of normal mode, 7 colours, 9 x 9 with the scores, named "P1", "P2", ...
  void Fill(const std::vector<std::int32_t>& scores, std::int32_t mode = Normal) {
    // Rank i + 1 because ranks count from 1; ranks past the list keep what they held, a score of 0
    // in a new table.
    for (std::size_t i = 0; i < scores.size(); ++i) {
      auto& entry = Table.Entry(mode, 7, 9, static_cast<std::int32_t>(i) + 1);
      entry.SetName(std::string("P").append(std::to_string(i + 1)));
      entry.Score = scores[i];
    }
  }
  // Reads every rank of the normal 7-colour 9 x 9 table; the expectations compare it against ten
  // values, one per rank.
  std::vector<std::int32_t> Scores(std::int32_t mode = Normal) const {
    std::vector<std::int32_t> scores;
    for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) scores.push_back(Table.Entry(mode, 7, 9, rank).Score);
    return scores;
  }
  std::vector<std::string> Names(std::int32_t mode = Normal) const {
    std::vector<std::string> names;
    for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) {
      names.push_back(Table.Entry(mode, 7, 9, rank).NameText());
    }
    return names;
  }

  THighScoreTable Table;
};

// Fill puts Stored in ranks 1.. in order; Rank is the expected FindRank result, where 0 means the
// score earns no place.
struct TRankCase {
  const char* Name;
  std::vector<std::int32_t> Stored;
  std::int32_t Score;
  std::int32_t Rank;
};

class FindRankTest : public HighScoreTableTest, public testing::WithParamInterface<TRankCase> {};

// The rank is the first slot whose score is strictly below the given score, so a tie goes under
// every equal entry (90 among 100 90 90 80 gives 4). Empty slots hold 0, so 0 or less never ranks,
// and a full table needs more than its last score (35 gives 0, 36 gives 10).
TEST_P(FindRankTest, GivesTheBestRankStrictlyBelowTheScore) {
  Fill(GetParam().Stored);
  EXPECT_EQ(Table.FindRank(Normal, 7, 9, GetParam().Score), GetParam().Rank);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindRankTest,
    testing::Values(TRankCase{"EmptyTableScoreOne", {}, 1, 1}, TRankCase{"EmptyTableScoreZero", {}, 0, 0},
                    TRankCase{"NegativeScore", {}, -5, 0},
                    TRankCase{"EqualScoreRanksBelowAll", {100, 90, 90, 80}, 90, 4},
                    TRankCase{"BestScore", {100, 90, 90, 80}, 101, 1},
                    TRankCase{"FullTableEqualToLast", {90, 85, 80, 75, 70, 65, 60, 55, 50, 35}, 35, 0},
                    TRankCase{"FullTableAboveLast", {90, 85, 80, 75, 70, 65, 60, 55, 50, 35}, 36, 10}),
    [](const auto& c) { return std::string(c.param.Name); });

// The old rank 4 (80, P4) moves to rank 5 with its name, and ranks 6 to 10 stay empty.
TEST_F(HighScoreTableTest, InsertingMovesLowerEntriesDownWithTheirNames) {
  Fill({100, 90, 90, 80});
  Table.InsertScore(Normal, 7, 9, 4, "New", 90);
  EXPECT_EQ(Scores(), (std::vector<std::int32_t>{100, 90, 90, 90, 80, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"P1", "P2", "P3", "New", "P4", "", "", "", "", ""}));
}

TEST_F(HighScoreTableTest, InsertingAtRankTenDropsOnlyTheOldRankTen) {
  Fill({90, 85, 80, 75, 70, 65, 60, 55, 50, 35});
  Table.InsertScore(Normal, 7, 9, Table.FindRank(Normal, 7, 9, 36), "Last", 36);
  EXPECT_EQ(Scores(), (std::vector<std::int32_t>{90, 85, 80, 75, 70, 65, 60, 55, 50, 36}));
  EXPECT_EQ(Names()[8], "P9");
  EXPECT_EQ(Names()[9], "Last");
}

// Byte 0 holds the name's length, so a 30-character name keeps 25 and byte 0 reads 25.
TEST_F(HighScoreTableTest, LongNameKeepsItsFirst25Characters) {
  Table.InsertScore(Normal, 7, 9, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd", 10);
  EXPECT_EQ(Table.Entry(Normal, 7, 9, 1).Name[0], 25);
  EXPECT_EQ(Table.Entry(Normal, 7, 9, 1).NameText(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

// SetName writes only the length and the new characters, so bytes 4 to 10 still hold the tail of
// the longer name, and NameText reads just the three counted bytes.
TEST_F(HighScoreTableTest, ShorterNameLeavesTheBytesAfterItAsTheyWere) {
  auto& entry = Table.Entry(Normal, 7, 9, 1);
  entry.SetName("Maximilian");
  entry.SetName("Ann");
  EXPECT_EQ(entry.NameText(), "Ann");
  EXPECT_EQ(std::string(entry.Name.begin() + 4, entry.Name.begin() + 11), "imilian");
}

// Clearing zeroes the scores of this one mode, colour count and grid. Emptiness goes by the score:
// rank 1 keeps the name P1, yet IsEmpty is true and a score of 1 ranks first again.
TEST_F(HighScoreTableTest, ClearedTableIsEmptyButKeepsItsNames) {
  Fill({100, 90, 80});
  Fill({70, 60}, Easy);
  Table.ClearTable(Normal, 7, 9);
  EXPECT_EQ(Scores(), std::vector<std::int32_t>(10, 0));
  EXPECT_EQ(Names()[0], "P1");
  EXPECT_TRUE(Table.Entry(Normal, 7, 9, 1).IsEmpty());
  EXPECT_EQ(Table.FindRank(Normal, 7, 9, 1), 1);
  EXPECT_EQ(Scores(Easy)[0], 70);
}

TEST_F(HighScoreTableTest, EasyModeRecordLeavesTheNormalTableUntouched) {
  Fill({100, 90});
  Table.InsertScore(Easy, 7, 9, Table.FindRank(Easy, 7, 9, 500), "Easy", 500);
  EXPECT_EQ(Scores(), (std::vector<std::int32_t>{100, 90, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Scores(Easy)[0], 500);
}

struct TPositionCase {
  std::int32_t Mode, Colors, Grid, Rank, Position;
};

class FlatPositionTest : public testing::TestWithParam<TPositionCase> {};

TEST_P(FlatPositionTest, PutsModeOutermostAndRankInnermost) {
  const auto& c = GetParam();
  EXPECT_EQ(THighScoreTable::FlatPosition(c.Mode, c.Colors, c.Grid, c.Rank), c.Position);
  THighScoreTable table;
  table.Entry(c.Mode, c.Colors, c.Grid, c.Rank).Score = 1234;
  EXPECT_EQ(table.Slot(c.Position).Score, 1234);
}

// These cases fix the position as ((Mode * 5 + Colors - 5) * 8 + Grid - 9) * 10 + Rank - 1. A grid
// step is 10 slots, a colour step 80 and a mode step 400, so the last case gives 400 + 320 + 70 +
// 9 = 799.
INSTANTIATE_TEST_SUITE_P(Cases, FlatPositionTest,
                         testing::Values(TPositionCase{0, 5, 9, 1, 0}, TPositionCase{0, 7, 9, 1, 160},
                                         TPositionCase{0, 5, 10, 1, 10}, TPositionCase{0, 6, 9, 1, 80},
                                         TPositionCase{1, 5, 9, 1, 400}, TPositionCase{1, 9, 16, 10, 799}));

// Each range is probed at its edges: mode 0 to 1, 5 to 9 colours, grid 9 to 16.
TEST(HighScoreConfiguration, AcceptsOnlyTheTablesRanges) {
  EXPECT_TRUE(THighScoreTable::IsConfiguration(0, 5, 9));
  EXPECT_TRUE(THighScoreTable::IsConfiguration(1, 9, 16));
  EXPECT_FALSE(THighScoreTable::IsConfiguration(2, 7, 9));
  EXPECT_FALSE(THighScoreTable::IsConfiguration(0, 4, 9));
  EXPECT_FALSE(THighScoreTable::IsConfiguration(0, 10, 9));
  EXPECT_FALSE(THighScoreTable::IsConfiguration(0, 7, 8));
  EXPECT_FALSE(THighScoreTable::IsConfiguration(0, 7, 17));
}

}  // namespace
}  // namespace orbalo
