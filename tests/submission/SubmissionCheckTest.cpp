// Checking a whole submitted mail text: finding its blocks, line numbers, verdicts and acceptance.
#include "SubmissionCheck.h"

#include "MailCharset.h"
#include "SubmissionFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace orbalo {
namespace {

using namespace orbalo::testing;

std::vector<TLineVerdict> Verdicts(const TScoreBlock& block) {
  // Collects the per-line verdicts in block order.
  std::vector<TLineVerdict> verdicts;
  for (const auto& line : block.Lines) verdicts.push_back(line.Verdict);
  return verdicts;
}

// The one block of a check; an empty block when there is not exactly one, which no test expects.
const TScoreBlock& OnlyBlock(const TSubmissionCheck& check) {
  // The static empty block keeps the returned reference valid when the expectation fails. The
  // calling test then goes on with no lines instead of crashing.
  static const TScoreBlock none;
  EXPECT_EQ(check.Blocks.size(), 1U);
  return check.Blocks.size() == 1 ? check.Blocks.front() : none;
}

class SubmissionCheck : public ::testing::Test {
 protected:
  // The table is filled from TrickySlots, and SampleMail writes the mail with OtherKey. Tests edit
  // Lines before joining them, so each gets a fresh copy.
  SubmissionCheck() {
    FillSubmittedTable(Table, TrickySlots);
    Lines = SampleMail(Table, OtherKey);
  }

  THighScoreTable Table;
  std::vector<std::string> Lines;
  // The ten score lines follow the START marker, the fifth line of the text.
  static constexpr std::size_t FirstScoreIndex = 5;
};

TEST_F(SubmissionCheck, WrittenTextIsAcceptedWhateverTheLineBreaksAndQuoting) {
  std::vector<std::string> quoted;
  for (const auto& line : Lines) quoted.push_back("> " + line);
  // The line endings tried are LF, CR LF, bare CR, "> " quoting, and blanks before each LF.
  for (const std::string& text : {JoinLines(Lines, "\n"), JoinLines(Lines, "\r\n"), JoinLines(Lines, "\r"),
                                  JoinLines(quoted, "\r\n"), JoinLines(Lines, "  \n")}) {
    const auto check = CheckSubmission(text, OtherKey);
    EXPECT_TRUE(check.Accepted());
    EXPECT_TRUE(check.StrayEndLines.empty());
    const TScoreBlock& block = OnlyBlock(check);
    EXPECT_EQ(block.State, TBlockState::Complete);
    EXPECT_EQ(block.StartLine, FirstScoreIndex);
    EXPECT_EQ(block.EndLine, FirstScoreIndex + 1 + TrickySlots.size());
    ASSERT_EQ(block.Lines.size(), TrickySlots.size());
    for (std::size_t i = 0; i < block.Lines.size(); ++i) {
      EXPECT_EQ(block.Lines[i].LineNumber, FirstScoreIndex + 1 + i);
      ASSERT_TRUE(block.Lines[i].Score);
      EXPECT_EQ(block.Lines[i].Score->Rank, TrickySlots[i].Rank);
      // The name the code authenticates, with the blanks the player typed after it.
      EXPECT_EQ(block.Lines[i].Score->Name, TrickySlots[i].Name);
    }
  }
}

// What a mail program makes of the text: every Latin-1 byte as its UTF-8 character.
std::string AsUtf8(const std::string& latin1) {
  // Each byte goes through unsigned char so that high bytes become code points 128 to 255 rather
  // than negative values.
  std::string utf8;
  for (const char c : latin1) utf8 += EncodeUtf8(static_cast<unsigned char>(c));
  return utf8;
}

TEST_F(SubmissionCheck, TextMailedAsUtf8IsAcceptedWithTheNamesAsWritten) {
  const auto asWritten = CheckSubmission(JoinLines(Lines, "\r\n"), OtherKey);
  // Every byte of the joined text is re-encoded, markers and codes included, yet the names must
  // read the same as in the Latin-1 text.
  const auto mailed = CheckSubmission(AsUtf8(JoinLines(Lines, "\r\n")), OtherKey);
  EXPECT_TRUE(mailed.Accepted());
  const auto& mailedLines = OnlyBlock(mailed).Lines;
  const auto& writtenLines = OnlyBlock(asWritten).Lines;
  ASSERT_EQ(mailedLines.size(), writtenLines.size());
  for (std::size_t i = 0; i < mailedLines.size(); ++i) {
    ASSERT_TRUE(mailedLines[i].Score && writtenLines[i].Score);
    EXPECT_EQ(mailedLines[i].Score->Name, writtenLines[i].Score->Name);
  }
}

TEST_F(SubmissionCheck, TamperedAndMalformedLinesAreReportedOneByOne) {
  // The second score line keeps its code but now claims rank 1, so it parses and fails
  // verification (Invalid). The third no longer parses at all (Malformed).
  Lines[FirstScoreIndex + 1] = "  1" + Lines[FirstScoreIndex + 1].substr(3);  // the second line claims rank 1
  Lines[FirstScoreIndex + 2] = "  3 garbage";
  const auto check = CheckSubmission(JoinLines(Lines, "\n"), OtherKey);
  EXPECT_FALSE(check.Accepted());
  const TScoreBlock& block = OnlyBlock(check);
  auto verdicts = Verdicts(block);
  // Only the first four verdicts are compared. The rest are untouched lines.
  verdicts.resize(4);
  EXPECT_EQ(verdicts, (std::vector<TLineVerdict>{TLineVerdict::Valid, TLineVerdict::Invalid, TLineVerdict::Malformed,
                                                 TLineVerdict::Valid}));
  // Guards the index into Lines[2] below.
  ASSERT_GE(block.Lines.size(), 3U);
  // The stored text has the leading blanks of "  3 garbage" removed.
  EXPECT_EQ(block.Lines[2].Text, "3 garbage");
  EXPECT_FALSE(block.Lines[2].Fault.empty());
}

TEST_F(SubmissionCheck, WrongKeyMakesEveryLineInvalid) {
  // The mail was written with OtherKey, so checking with CountingKey fails every line's code while
  // the lines still parse.
  const auto check = CheckSubmission(JoinLines(Lines, "\n"), CountingKey);
  EXPECT_FALSE(check.Accepted());
  EXPECT_EQ(Verdicts(OnlyBlock(check)), std::vector<TLineVerdict>(TrickySlots.size(), TLineVerdict::Invalid));
}

TEST_F(SubmissionCheck, EmptyLinesInTheBlockAndTextAroundItAreIgnored) {
  // This blank line is inserted before the one at the START marker. Its index therefore still
  // points between the second and third score lines.
  Lines.insert(Lines.begin() + FirstScoreIndex + 3, "");
  Lines.insert(Lines.begin() + FirstScoreIndex, "   ");
  // This typed line comes after the END marker, outside every block, so it is neither counted nor
  // judged.
  Lines.push_back("  1 typed by the player <-> 99 <-> 0000000000000000");
  const auto check = CheckSubmission(JoinLines(Lines, "\n"), OtherKey);
  EXPECT_TRUE(check.Accepted());
  EXPECT_EQ(OnlyBlock(check).Lines.size(), TrickySlots.size());
}

// A mail written in short: "S" and "E" stand for the markers, "3" for the genuine line of rank 3, "3b" for another
// genuine line of rank 3, "3f" for a line of rank 3 whose score was raised; anything else stands as it is.
std::string ShortMail(const std::vector<std::string>& items) {
  const auto scoreLine = [](std::int32_t rank, std::string_view name, std::int32_t score) {
    return SubmissionScoreLine(rank, name, score, OtherKey);
  };
  std::vector<std::string> lines;
  for (const std::string& item : items) {
    if (item == "S") {
      lines.emplace_back(SubmissionStartMarker);
    } else if (item == "E") {
      lines.emplace_back(SubmissionEndMarker);
    } else if (!item.empty() && item[0] >= '0' && item[0] <= '9') {
      const std::int32_t rank = std::stoi(item);
      const std::int32_t score = 1000 - 10 * rank;
      const std::string genuine = scoreLine(rank, item.back() == 'b' ? "Other" : "Player", score);
      if (item.back() == 'f') {
        // The raised score keeps the code of the genuine line.
        const std::string raised = scoreLine(rank, "Player", 9999);
        // Keeps everything of the raised line except its last 16 characters, then appends the
        // genuine line's 16 code digits.
        lines.push_back(raised.substr(0, raised.size() - 16) + genuine.substr(genuine.size() - 16));
      } else {
        lines.push_back(genuine);
      }
    } else {
      // Everything else is copied verbatim, including empty lines and misspelt markers.
      lines.push_back(item);
    }
  }
  return JoinLines(lines, "\n");
}

// StartLine and EndLine are 1-based line numbers of the markers. An Unclosed block has EndLine 0.
struct TExpectedBlock {
  TBlockState State;
  std::size_t StartLine;
  std::size_t EndLine;
  std::vector<TLineVerdict> Verdicts;
};

// StrayEndLines lists the 1-based numbers of END markers that close no block.
struct TBlocksCase {
  const char* Name;
  std::vector<std::string> Mail;
  std::vector<TExpectedBlock> Blocks;
  std::vector<std::size_t> StrayEndLines;
  bool Accepted;
};

class SubmissionBlocks : public ::testing::TestWithParam<TBlocksCase> {};

// Every block counts: a mail is only as good as its worst block, and a marker out of place spoils it.
TEST_P(SubmissionBlocks, EveryBlockIsCheckedAndAllMustPass) {
  const TBlocksCase& test = GetParam();
  // Blocks are compared in the order their START markers appear.
  const auto check = CheckSubmission(ShortMail(test.Mail), OtherKey);
  ASSERT_EQ(check.Blocks.size(), test.Blocks.size());
  for (std::size_t i = 0; i < check.Blocks.size(); ++i) {
    EXPECT_EQ(check.Blocks[i].State, test.Blocks[i].State) << "block " << i + 1;
    EXPECT_EQ(check.Blocks[i].StartLine, test.Blocks[i].StartLine) << "block " << i + 1;
    EXPECT_EQ(check.Blocks[i].EndLine, test.Blocks[i].EndLine) << "block " << i + 1;
    EXPECT_EQ(Verdicts(check.Blocks[i]), test.Blocks[i].Verdicts) << "block " << i + 1;
  }
  EXPECT_EQ(check.StrayEndLines, test.StrayEndLines);
  EXPECT_EQ(check.Accepted(), test.Accepted);
}

constexpr auto Valid = TLineVerdict::Valid;
constexpr auto Invalid = TLineVerdict::Invalid;
constexpr auto Complete = TBlockState::Complete;
constexpr auto Unclosed = TBlockState::Unclosed;

INSTANTIATE_TEST_SUITE_P(
    Cases, SubmissionBlocks,
    ::testing::Values(
        TBlocksCase{"OneBlockAmidText", {"hi", "S", "1", "2", "E", "bye"},
                    {{Complete, 2, 5, {Valid, Valid}}}, {}, true},
        TBlocksCase{"TwoGenuineBlocks", {"S", "1", "E", "", "S", "1", "2", "E"},
                    {{Complete, 1, 3, {Valid}}, {Complete, 5, 8, {Valid, Valid}}}, {}, true},
        TBlocksCase{"GenuineBlockThenForgedOne", {"S", "1", "2", "E", "", "S", "1", "3f", "E"},
                    {{Complete, 1, 4, {Valid, Valid}}, {Complete, 6, 9, {Valid, Invalid}}}, {}, false},
        TBlocksCase{"EmptyBlock", {"S", "", "E"}, {{Complete, 1, 3, {}}}, {}, false},
        TBlocksCase{"EmptyBlockAfterAGoodOne", {"S", "1", "E", "S", "E"},
                    {{Complete, 1, 3, {Valid}}, {Complete, 4, 5, {}}}, {}, false},
        TBlocksCase{"SecondBlockUnclosed", {"S", "1", "E", "S", "3f"},
                    {{Complete, 1, 3, {Valid}}, {Unclosed, 4, 0, {}}}, {}, false},
        TBlocksCase{"StartInsideABlock", {"S", "1", "S", "2", "E"},
                    {{Unclosed, 1, 0, {}}, {Complete, 3, 5, {Valid}}}, {}, false},
        TBlocksCase{"StartAlone", {"S"}, {{Unclosed, 1, 0, {}}}, {}, false},
        TBlocksCase{"EndAfterTheBlockEnded", {"S", "1", "E", "3f", "E"}, {{Complete, 1, 3, {Valid}}}, {5}, false},
        TBlocksCase{"EndBeforeStart", {"E", "S", "1", "E"}, {{Complete, 2, 4, {Valid}}}, {1}, false},
        TBlocksCase{"NoMarkers", {"1", "2"}, {}, {}, false},
        TBlocksCase{"NothingAtAll", {}, {}, {}, false},
        TBlocksCase{"StartMisspelt",
                    {"hello", std::string(SubmissionStartMarker.substr(1)), "1", "E"}, {}, {4}, false}),
    [](const ::testing::TestParamInfo<TBlocksCase>& param) { return std::string(param.param.Name); });

struct TOrderCase {
  const char* Name;
  std::vector<std::string> Lines;
  // Per line: its verdict, and the earlier line and rank it clashes with (0 for none).
  std::vector<std::tuple<TLineVerdict, std::size_t, std::int32_t>> Expected;
};

class BlockOrder : public ::testing::TestWithParam<TOrderCase> {};

// The program writes each rank at most once and lowest rank first: genuine lines in any other order were moved.
TEST_P(BlockOrder, RepeatedSharedAndMisorderedRanksSpoilTheMail) {
  const TOrderCase& test = GetParam();
  std::vector<std::string> mail = {"S"};
  mail.insert(mail.end(), test.Lines.begin(), test.Lines.end());
  mail.emplace_back("E");
  const auto check = CheckSubmission(ShortMail(mail), OtherKey);
  const TScoreBlock& block = OnlyBlock(check);
  ASSERT_EQ(block.Lines.size(), test.Expected.size());
  bool allValid = true;
  for (std::size_t i = 0; i < block.Lines.size(); ++i) {
    const auto& [verdict, earlierLine, earlierRank] = test.Expected[i];
    EXPECT_EQ(block.Lines[i].Verdict, verdict) << "line " << i + 2;
    EXPECT_EQ(block.Lines[i].EarlierLine, earlierLine) << "line " << i + 2;
    EXPECT_EQ(block.Lines[i].EarlierRank, earlierRank) << "line " << i + 2;
    allValid = allValid && verdict == Valid;
  }
  // The mail is accepted exactly when every line in the block is Valid.
  EXPECT_EQ(check.Accepted(), allValid);
}

constexpr auto Repeated = TLineVerdict::Repeated;
constexpr auto RankTaken = TLineVerdict::RankTaken;
constexpr auto Misordered = TLineVerdict::Misordered;

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockOrder,
    ::testing::Values(
        TOrderCase{"RanksLeftOutAreFine", {"1", "3", "10"}, {{Valid, 0, 0}, {Valid, 0, 0}, {Valid, 0, 0}}},
        TOrderCase{"LineRepeated", {"1", "2", "2"}, {{Valid, 0, 0}, {Valid, 0, 0}, {Repeated, 3, 2}}},
        TOrderCase{"LineRepeatedLater", {"2", "3", "2"}, {{Valid, 0, 0}, {Valid, 0, 0}, {Repeated, 2, 2}}},
        TOrderCase{"TwoLinesWithOneRank", {"1", "2b", "2"}, {{Valid, 0, 0}, {Valid, 0, 0}, {RankTaken, 3, 2}}},
        TOrderCase{"RanksSwapped", {"2", "1", "3"}, {{Valid, 0, 0}, {Misordered, 2, 2}, {Valid, 0, 0}}},
        TOrderCase{"RanksBelowAnEarlierHigherOne",
                   {"1", "5", "3", "4", "6"},
                   {{Valid, 0, 0}, {Valid, 0, 0}, {Misordered, 3, 5}, {Misordered, 3, 5}, {Valid, 0, 0}}},
        TOrderCase{"ForgedLineTakesNoPlace", {"5f", "1", "2"}, {{Invalid, 0, 0}, {Valid, 0, 0}, {Valid, 0, 0}}},
        TOrderCase{"RankOfAForgedLineIsNoExcuse", {"2f", "2"}, {{Invalid, 0, 0}, {Valid, 0, 0}}}),
    [](const ::testing::TestParamInfo<TOrderCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace orbalo
