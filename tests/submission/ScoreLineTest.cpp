// Reading score lines back: every line the program writes verifies, and any change to one does not.
#include "ScoreLine.h"

#include "SubmissionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>

namespace orbalo {
namespace {

using namespace orbalo::testing;

TEST(ScoreLineRoundTrip, EveryWrittenLineReadsBackAndVerifies) {
  // The extreme int32 scores test the widest score fields that a line can carry.
  std::vector<TSlot> slots = TrickySlots;
  slots.push_back({1, "Max", INT_MAX});
  slots.push_back({2, "Min", INT_MIN});
  for (const auto& slot : slots) {
    const std::string text = SubmissionScoreLine(slot.Rank, slot.Name, slot.Score, OtherKey);
    // ParseScoreLine yields an empty result for text it rejects. The ASSERT stops before that
    // result is dereferenced.
    const auto line = ParseScoreLine(text);
    ASSERT_TRUE(line) << text;
    EXPECT_EQ(line->Rank, slot.Rank) << text;
    EXPECT_EQ(line->Score, slot.Score) << text;
    EXPECT_EQ(line->NameField, SubmissionNameField(slot.Name)) << text;
    // A field can stand for several names. The written name only has to be one of its readings.
    const auto readings = NameReadings(line->NameField);
    EXPECT_NE(std::find(readings.begin(), readings.end(), slot.Name), readings.end()) << text;
    // The same parsed line must pass with the key that wrote it and fail with the other one.
    EXPECT_TRUE(VerifyScoreLine(*line, OtherKey)) << text;
    EXPECT_FALSE(VerifyScoreLine(*line, CountingKey)) << text;
  }
}

TEST(ScoreLineRoundTrip, NameReadsBackAsTheShortestNameOfItsField) {
  // Name is the shortest reading. "Abcde  " pads to a 24-character field that reads back as
  // "Abcde". The case with " <-> " and hex digits inside the name shows that separator-like text
  // in a name still parses.
  const std::tuple<std::string, std::string> cases[] = {
      {"Bob", "Bob"},
      {"", ""},
      {"Bob ", "Bob "},  // a 24-character field would mean "Bob", so the blank is part of the name
      {"Abcde  ", "Abcde"},
      {"a <-> 99 <-> 0123456789AB", "a <-> 99 <-> 0123456789AB"},
      {" Al", " Al"},
  };
  for (const auto& [name, expected] : cases) {
    const auto line = ParseScoreLine(SubmissionScoreLine(1, name, 10, OtherKey));
    ASSERT_TRUE(line) << name;
    EXPECT_EQ(line->Name, expected);
  }
}

// Trailing blanks change the code, so the reading with the player's own blanks verifies. The hash cannot tell
// apart trailing blanks twelve more or fewer, so of two such readings the shorter one is taken.
TEST(ScoreLineRoundTrip, AuthenticatedNameKeepsTheTrailingBlanksTheCodeWasMadeWith) {
  // Each case is the written name and the name AuthenticatedName returns. The last one has 13
  // trailing blanks. 13 - 12 = 1, so the one-blank reading also verifies and is preferred as the
  // shorter.
  const std::tuple<std::string, std::string> cases[] = {
      {"Bob", "Bob"},
      {"Bob ", "Bob "},
      {"Abcde  ", "Abcde  "},
      {"ABCDEFGHIJKLMNOPQRSTUV   ", "ABCDEFGHIJKLMNOPQRSTUV   "},
      {"Bob" + std::string(13, ' '), "Bob "},
  };
  for (const auto& [written, authenticated] : cases) {
    const auto line = ParseScoreLine(SubmissionScoreLine(4, written, 321, OtherKey));
    ASSERT_TRUE(line) << written;
    EXPECT_EQ(AuthenticatedName(*line, OtherKey), authenticated);
    // With the wrong key, no reading verifies and the result is empty.
    EXPECT_EQ(AuthenticatedName(*line, CountingKey), std::nullopt) << written;
  }
}

TEST(ScoreLineRoundTrip, MailProgramChangesAreTolerated) {
  // The line starts with "  8", so the variants below can drop or replace its leading blanks.
  const std::string line = SubmissionScoreLine(8, " Al", 100, OtherKey);
  std::string lowerCaseCode = line;
  // Lower-cases A to F in place over the last 16 characters, which are the code digits.
  std::transform(lowerCaseCode.end() - 16, lowerCaseCode.end(), lowerCaseCode.end() - 16,
                 [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; });
  // The variants are: CR LF or LF endings, trailing blanks and a tab, one or more quote prefixes,
  // ">" replacing the first blank, the rank padding cut off, and lower-case code digits. In each,
  // the name's own leading blank must survive.
  for (const std::string& variant : {line + "\r\n", line + "\n", line + "  \t", std::string("> ").append(line),
                                     std::string(">> ").append(line), std::string("> > ").append(line),
                                     std::string(">").append(line, 1), line.substr(2), lowerCaseCode}) {
    const auto parsed = ParseScoreLine(variant);
    ASSERT_TRUE(parsed) << variant;
    EXPECT_EQ(parsed->Name, " Al") << variant;
    EXPECT_TRUE(VerifyScoreLine(*parsed, OtherKey)) << variant;
  }
}

class TamperedLine : public ::testing::Test {
 protected:
  // Returns false both for text that does not parse and for a parsed line whose code fails.
  static bool Verifies(const std::string& text) {
    const auto line = ParseScoreLine(text);
    return line && VerifyScoreLine(*line, OtherKey);
  }

  // Builds a line from its parts with a fixed Code. A case can then change just one part and keep
  // the genuine code.
  std::string Line(const std::string& rank, const std::string& name, const std::string& score) const {
    return rank + " " + SubmissionNameField(name) + " <-> " + score + " <-> " + Code;
  }

  // Code must stay declared before Original. Members initialise in declaration order, and
  // Original's Line call reads Code.
  const std::string Code = CodeDigits(ScoreCode("Carol- 43213", 3, OtherKey));
  const std::string Original = Line("  3", "Carol", "4321");
};

TEST_F(TamperedLine, ChangedNameScoreOrRankDoesNotVerify) {
  // Ties the hand-built line, and the key text behind Code, to what SubmissionScoreLine writes. If
  // they drift apart, the tampering cases would prove nothing.
  ASSERT_EQ(Original, SubmissionScoreLine(3, "Carol", 4321, OtherKey));
  ASSERT_TRUE(Verifies(Original));
  // The changes cover one letter, an added or dropped letter, a changed, longer or negative score,
  // and a different rank.
  for (const std::string& changed : {
           Line("  3", "Caryl", "4321"),
           Line("  3", "Carol1", "4321"),
           Line("  3", "Caro", "4321"),
           Line("  3", "Carol", "4322"),
           Line("  3", "Carol", "9321"),
           Line("  3", "Carol", "54321"),
           Line("  3", "Carol", " -21"),
           Line("  2", "Carol", "4321"),
           Line(" 10", "Carol", "4321"),
       }) {
    EXPECT_FALSE(Verifies(changed)) << changed;
  }
}

TEST_F(TamperedLine, AnyChangedCodeDigitDoesNotVerify) {
  // Covers each of the 16 code digits in turn. Writing '8' over a '7' and '7' over anything else
  // always changes that digit.
  for (std::size_t position = Original.size() - 16; position < Original.size(); ++position) {
    std::string changed = Original;
    changed[position] = changed[position] == '7' ? '8' : '7';
    EXPECT_FALSE(Verifies(changed)) << changed;
  }
}

TEST(ScoreLineParse, RejectsLinesNotShapedAsTheProgramWritesThem) {
  const std::string code = "0123456789ABCDEF";
  const std::string bob = "Bob" + std::string(21, ' ');
  // The cases are: an empty or short code, a non-hex digit, a missing blank after a separator, 17
  // digits, a missing separator, a non-digit, leading zero or plus in the score, a blank inside
  // the score, an 11-digit score, an empty score, rank 0 or 11, a leading zero or negative rank, a
  // blank rank, no blank after the rank, a field of 23 or 26 characters, and a non-blank after the
  // padding.
  const std::string cases[] = {
      "",
      "hello",
      "  1 " + bob + " <-> 1234 <-> ",
      "  1 " + bob + " <-> 1234 <-> 0123456789ABCDE",
      "  1 " + bob + " <-> 1234 <-> 0123456789ABCDEG",
      "  1 " + bob + " <-> 1234 <->0123456789ABCDEF",
      "  1 " + bob + " <-> 1234 <-> 0123456789ABCDEF0",
      "  1 " + bob + " 1234 <-> " + code,
      "  1 " + bob + " <-> 12a4 <-> " + code,
      "  1 " + bob + " <-> 0123 <-> " + code,
      "  1 " + bob + " <->   123 <-> " + code,
      "  1 " + bob + " <-> +123 <-> " + code,
      "  1 " + bob + " <->  - 5 <-> " + code,
      "  1 " + bob + " <-> 99999999999 <-> " + code,
      "  1 " + bob + " <->     <-> " + code,
      "  0 " + bob + " <-> 1234 <-> " + code,
      " 11 " + bob + " <-> 1234 <-> " + code,
      " 01 " + bob + " <-> 1234 <-> " + code,
      " -1 " + bob + " <-> 1234 <-> " + code,
      "    " + bob + " <-> 1234 <-> " + code,
      "  1" + bob + " <-> 1234 <-> " + code,
      "  1 Bob" + std::string(20, ' ') + " <-> 1234 <-> " + code,
      "  1 Bobby" + std::string(21, ' ') + " <-> 1234 <-> " + code,
      "  1 Bob" + std::string(20, ' ') + "x <-> 1234 <-> " + code,
      std::string(" <-> 1234 <-> ") + code,
  };
  for (const auto& text : cases) {
    // ParseScoreLine fills this with a reason. Each rejection must also give a non-empty one.
    std::string_view fault;
    EXPECT_FALSE(ParseScoreLine(text, &fault)) << text;
    EXPECT_FALSE(fault.empty()) << text;
  }
}

TEST(NameReadings, AreTheNamesWhoseFieldIsGiven) {
  // Converts the readings to std::string so that whole lists compare with EXPECT_EQ.
  const auto readingsOf = [](const std::string& field) {
    const auto views = NameReadings(field);
    return std::vector<std::string>(views.begin(), views.end());
  };
  EXPECT_EQ(readingsOf("Bob" + std::string(21, ' ')), std::vector<std::string>{"Bob"});
  EXPECT_EQ(readingsOf(std::string(21, ' ')), std::vector<std::string>{""});
  EXPECT_EQ(readingsOf("ABCDEFGHIJKLMNOPQRSTUVWXY"), std::vector<std::string>{"ABCDEFGHIJKLMNOPQRSTUVWXY"});
  // A full field ending in blanks may hide trailing blanks of the name itself.
  const auto padded = readingsOf("Bob" + std::string(22, ' '));
  ASSERT_EQ(padded.size(), 22U);
  EXPECT_EQ(padded.front(), "Bob ");
  EXPECT_EQ(padded.back(), "Bob" + std::string(22, ' '));
  // These fields are too short, too long, non-blank after padding, or 26 characters. None has any
  // reading.
  for (const std::string& impossible : {std::string(20, ' '), std::string(26, ' '), "Bob" + std::string(20, ' ') + "x",
                                        std::string("Bobby") + std::string(21, ' ')}) {
    EXPECT_TRUE(NameReadings(impossible).empty()) << impossible;
  }
}

}  // namespace
}  // namespace orbalo
