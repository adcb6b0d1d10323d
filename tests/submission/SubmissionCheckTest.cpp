// Checking a whole submitted mail text: finding the block, line numbers, verdicts and acceptance.
#include "SubmissionCheck.h"

#include "MailCharset.h"
#include "SubmissionFixture.h"

#include <gtest/gtest.h>

namespace orbalo {
namespace {

using namespace orbalo::testing;

std::vector<TLineVerdict> Verdicts(const TSubmissionCheck& check) {
  std::vector<TLineVerdict> verdicts;
  for (const auto& line : check.Lines) verdicts.push_back(line.Verdict);
  return verdicts;
}

class SubmissionCheck : public ::testing::Test {
 protected:
  SubmissionCheck() {
    FillSubmittedTable(Table, TrickySlots);
    Lines = BuildSubmissionLines(Table, "scores@example.org", OtherKey);
  }

  THighScoreTable Table;
  std::vector<std::string> Lines;
  // The ten score lines follow the START marker, the fifth line of the text.
  static constexpr std::size_t FirstScoreIndex = 5;
};

TEST_F(SubmissionCheck, WrittenTextIsAcceptedWhateverTheLineBreaksAndQuoting) {
  std::vector<std::string> quoted;
  for (const auto& line : Lines) quoted.push_back("> " + line);
  for (const std::string& text : {JoinLines(Lines, "\n"), JoinLines(Lines, "\r\n"), JoinLines(Lines, "\r"),
                                  JoinLines(quoted, "\r\n"), JoinLines(Lines, "  \n")}) {
    const auto check = CheckSubmission(text, OtherKey);
    EXPECT_TRUE(check.Accepted());
    EXPECT_EQ(check.Block, TBlockState::Complete);
    EXPECT_EQ(check.StartLine, FirstScoreIndex);
    ASSERT_EQ(check.Lines.size(), TrickySlots.size());
    for (std::size_t i = 0; i < check.Lines.size(); ++i) {
      EXPECT_EQ(check.Lines[i].LineNumber, FirstScoreIndex + 1 + i);
      ASSERT_TRUE(check.Lines[i].Score);
      EXPECT_EQ(check.Lines[i].Score->Rank, TrickySlots[i].Rank);
    }
  }
}

// What a mail program makes of the text: every Latin-1 byte as its UTF-8 character.
std::string AsUtf8(const std::string& latin1) {
  std::string utf8;
  for (const char c : latin1) utf8 += EncodeUtf8(static_cast<unsigned char>(c));
  return utf8;
}

TEST_F(SubmissionCheck, TextMailedAsUtf8IsAcceptedWithTheNamesAsWritten) {
  const auto asWritten = CheckSubmission(JoinLines(Lines, "\r\n"), OtherKey);
  const auto mailed = CheckSubmission(AsUtf8(JoinLines(Lines, "\r\n")), OtherKey);
  EXPECT_TRUE(mailed.Accepted());
  ASSERT_EQ(mailed.Lines.size(), asWritten.Lines.size());
  for (std::size_t i = 0; i < mailed.Lines.size(); ++i) {
    ASSERT_TRUE(mailed.Lines[i].Score && asWritten.Lines[i].Score);
    EXPECT_EQ(mailed.Lines[i].Score->Name, asWritten.Lines[i].Score->Name);
  }
}

TEST_F(SubmissionCheck, TamperedAndMalformedLinesAreReportedOneByOne) {
  Lines[FirstScoreIndex + 1] = "  1" + Lines[FirstScoreIndex + 1].substr(3);  // the second line claims rank 1
  Lines[FirstScoreIndex + 2] = "  3 garbage";
  const auto check = CheckSubmission(JoinLines(Lines, "\n"), OtherKey);
  EXPECT_FALSE(check.Accepted());
  auto verdicts = Verdicts(check);
  verdicts.resize(4);
  EXPECT_EQ(verdicts, (std::vector<TLineVerdict>{TLineVerdict::Valid, TLineVerdict::Invalid, TLineVerdict::Malformed,
                                                 TLineVerdict::Valid}));
  EXPECT_EQ(check.Lines[2].Text, "3 garbage");
  EXPECT_FALSE(check.Lines[2].Fault.empty());
}

TEST_F(SubmissionCheck, WrongKeyMakesEveryLineInvalid) {
  const auto check = CheckSubmission(JoinLines(Lines, "\n"), CountingKey);
  EXPECT_FALSE(check.Accepted());
  EXPECT_EQ(Verdicts(check), std::vector<TLineVerdict>(TrickySlots.size(), TLineVerdict::Invalid));
}

TEST_F(SubmissionCheck, EmptyLinesInTheBlockAndTextAroundItAreIgnored) {
  Lines.insert(Lines.begin() + FirstScoreIndex + 3, "");
  Lines.insert(Lines.begin() + FirstScoreIndex, "   ");
  Lines.push_back("  1 typed by the player <-> 99 <-> 0000000000000000");
  const auto check = CheckSubmission(JoinLines(Lines, "\n"), OtherKey);
  EXPECT_TRUE(check.Accepted());
  EXPECT_EQ(check.Lines.size(), TrickySlots.size());
}

TEST(SubmissionBlock, EmptyBlockIsAcceptedWithNoLines) {
  const auto check = CheckSubmission(JoinLines(BuildSubmissionLines(THighScoreTable{}, "a@b", OtherKey), "\n"),
                                     OtherKey);
  EXPECT_EQ(check.Block, TBlockState::Complete);
  EXPECT_TRUE(check.Lines.empty());
  EXPECT_TRUE(check.Accepted());
}

TEST(SubmissionBlock, MissingOrUnclosedBlockIsNotAccepted) {
  const std::string start(SubmissionStartMarker);
  const std::string end(SubmissionEndMarker);
  const std::string line = SubmissionScoreLine(1, "Ann", 1234, OtherKey);
  const std::tuple<std::string, TBlockState, std::size_t> cases[] = {
      {"", TBlockState::Missing, 0},
      {line + "\n" + end + "\n", TBlockState::Missing, 0},
      {"hello\n" + start.substr(1) + "\n" + line + "\n" + end, TBlockState::Missing, 0},
      {"hello\n" + start + "\n" + line + "\n", TBlockState::Unclosed, 2},
      {start, TBlockState::Unclosed, 1},
      {end + "\n" + start + "\n" + line, TBlockState::Unclosed, 2},
  };
  for (const auto& [text, block, startLine] : cases) {
    const auto check = CheckSubmission(text, OtherKey);
    EXPECT_EQ(check.Block, block) << text;
    EXPECT_EQ(check.StartLine, startLine) << text;
    EXPECT_TRUE(check.Lines.empty()) << text;
    EXPECT_FALSE(check.Accepted()) << text;
  }
}

}  // namespace
}  // namespace orbalo
