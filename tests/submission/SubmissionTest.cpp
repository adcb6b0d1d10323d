// The exact text of a submission: fixed lines, key text, name field and score lines.
#include "Submission.h"

#include "SubmissionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>

namespace orbalo {
namespace {

using namespace orbalo::testing;

// Both markers are spelled out in full, so the test compares the library's constants against
// literal text and not against themselves.
const std::string Start = "---------------------- START OF HIGH SCORES -----------------";
const std::string End = "---------------------- END OF HIGH SCORES -------------------";

TEST(SubmissionFormat, MarkerRowsAreSixtyOneCharacters) {
  EXPECT_EQ(SubmissionStartMarker, Start);
  EXPECT_EQ(SubmissionEndMarker, End);
  EXPECT_EQ(Start.size(), 61U);
  EXPECT_EQ(End.size(), 61U);
}

// The cases show the key text's layout: name, a dash, the score right-aligned in four places, then
// the rank with no separator. "Ann", 1234, 1 gives "Ann- 12341". Wider scores are not cut, so
// 123456 with rank 2 gives "Bob-1234562". INT_MIN keeps its minus sign, which puts two dashes
// after "X".
TEST(SubmissionFormat, KeyTextKeepsWholeNumbersAndPutsTheRankLast) {
  const std::tuple<std::string, std::int32_t, std::int32_t, std::string> cases[] = {
      {"Ann", 1234, 1, "Ann- 12341"},
      {"Bob", 12345, 10, "Bob-1234510"},
      {"Bob", 123456, 2, "Bob-1234562"},
      {"Zoe", -5, 3, "Zoe-   -53"},
      {"", 7, 4, "-    74"},
      {"X", INT_MIN, 5, "X--21474836485"},
  };
  for (const auto& [name, score, rank, expected] : cases) {
    EXPECT_EQ(SubmissionKeyText(name, score, rank), expected);
  }
}

// The name is padded with 21 blanks and then cut to 25 characters. "Annabel" (7 characters) gets
// 18 blanks and a 25-character name gets none. "Bob" stays 24 long, since 3 + 21 is under the cut.
TEST(SubmissionFormat, NameFieldIsTheNameWithTwentyOneBlanksCutToTwentyFive) {
  const std::tuple<std::string, std::string> cases[] = {
      {"Bob", "Bob" + std::string(21, ' ')},
      {"", std::string(21, ' ')},
      {"Anna", "Anna" + std::string(21, ' ')},
      {"Annabel", "Annabel" + std::string(18, ' ')},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(SubmissionNameField(name), expected) << name;
  EXPECT_EQ(SubmissionNameField("Bob").size(), 24U);
}

// Each known answer fixes the whole line: the rank right-aligned in three places, the name field,
// the score and a 16-digit hex code. Any change to how codes are derived from the key breaks these
// strings.
TEST(SubmissionFormat, ScoreLinesMatchKnownAnswers) {
  const std::tuple<std::int32_t, std::string, std::int32_t, TCodeKey, std::string> cases[] = {
      {10, "Bob", 12345, CountingKey, " 10 Bob                      <-> 12345 <-> 6CC7DF848E2E2DD1"},
      {1, "Ann", 1234, CountingKey, "  1 Ann                      <-> 1234 <-> 4B199C4119E778BF"},
      {7, "ABCDEFGHIJKLMNOPQRSTUVWXY", 7, OtherKey, "  7 ABCDEFGHIJKLMNOPQRSTUVWXY <->    7 <-> 59118D83BEEBA3FF"},
      {3, "Zo\xEB", -5, OtherKey, "  3 Zo\xEB                      <->   -5 <-> C94BF78F50347FA3"},
      {4, "", 4000, OtherKey, "  4                       <-> 4000 <-> 8E522C1440732D85"},
  };
  for (const auto& [rank, name, score, key, expected] : cases) {
    EXPECT_EQ(SubmissionScoreLine(rank, name, score, key), expected);
  }
}

// Each test starts from a fresh, empty table.
class SubmissionLines : public ::testing::Test {
 protected:
  THighScoreTable Table;
};

TEST_F(SubmissionLines, EmptyTableGivesStartDirectlyFollowedByEnd) {
  EXPECT_EQ(BuildSubmissionBlock(Table, CountingKey), (std::vector<std::string>{Start, End}));
}

TEST_F(SubmissionLines, OnlyNonZeroScoresOfTheSubmittedTableInRankOrder) {
  FillSubmittedTable(Table, {{1, "Ann", 1234}, {2, "Bob", 12345}, {4, "Cy", -2}, {5, "Dee", 10}});
  // Rank 3 gets a name but keeps a zero score, so its line must be skipped while the rank order
  // holds around the gap.
  Table.Entry(SubmittedMode, SubmittedColors, SubmittedGrid, 3).SetName("Zero");
  // Scores of other configurations, the one being played included, never appear.
  Table.InsertScore(1, 7, 9, 1, "Easy", 500);
  Table.InsertScore(0, 8, 9, 1, "Eight", 600);
  Table.InsertScore(0, 7, 10, 1, "Ten", 700);

  EXPECT_EQ(BuildSubmissionBlock(Table, CountingKey),
            (std::vector<std::string>{Start, SubmissionScoreLine(1, "Ann", 1234, CountingKey),
                                      SubmissionScoreLine(2, "Bob", 12345, CountingKey),
                                      SubmissionScoreLine(4, "Cy", -2, CountingKey),
                                      SubmissionScoreLine(5, "Dee", 10, CountingKey), End}));
}

// Adding a score to another table must leave every line of the submitted block unchanged.
TEST_F(SubmissionLines, CodesDependOnlyOnNameScoreAndRank) {
  FillSubmittedTable(Table, TrickySlots);
  const auto first = BuildSubmissionBlock(Table, OtherKey);
  Table.InsertScore(1, 5, 16, 1, "Other", 42);
  EXPECT_EQ(BuildSubmissionBlock(Table, OtherKey), first);
}

// A code from a wrong key would make a genuine score look forged.
TEST_F(SubmissionLines, MissingKeyWritesAnEmptyBlock) {
  FillSubmittedTable(Table, TrickySlots);
  // With no key, even a full table writes only the two markers.
  EXPECT_EQ(BuildSubmissionBlock(Table, std::nullopt), (std::vector<std::string>{Start, End}));
}

}  // namespace
}  // namespace orbalo
