// Known answers for the pieces of the score code; the expected values come from a separate
// implementation written from the algorithm, so a slip in either shows up here.
#include "ScoreCode.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace orbalo {
namespace {

// Day 0 is 1899-12-30. The 1900 and 2000 cases separate the leap-year rules: 1900-03-01 is 2 + 31
// + 28 = 61, so 1900 has no 29 February. 2000-03-01 is 36526 + 31 + 29 = 36586, so 2000 has one.
TEST(DayNumber, CountsWholeDaysFromTheThirtiethOfDecember1899) {
  const std::tuple<TCivilDate, std::int64_t> cases[] = {
      {{1899, 12, 30}, 0},    {{1899, 12, 29}, -1},    {{1900, 1, 1}, 2},
      {{1900, 3, 1}, 61},     {{2000, 1, 1}, 36526},   {{2000, 3, 1}, 36586},
      {{1998, 4, 19}, 35904}, {{1970, 1, 1}, 25569},
  };
  for (const auto& [date, expected] : cases) {
    EXPECT_EQ(DayNumber(date), expected) << date.Year << '-' << date.Month << '-' << date.Day;
  }
}

TEST(DateField, FollowsTheRuleAtEveryBoundary) {
  constexpr std::int64_t base = 35904;
  // Each case is day, base day and expected field, where k = day - base. Positive k above 65535
  // yields 0 rather than wrapping; 900000 would otherwise wrap to 48032. Negative k keeps the low
  // 16 bits, for example -40000 + 65536 = 25536.
  const std::tuple<std::int64_t, std::int64_t, std::uint16_t> cases[] = {
      {0, base, 0},                 // day 0 means no date, whatever the base
      {0, -5, 0},                   //
      {base, base, 0},              // k = 0
      {base + 1, base, 1},          //
      {base + 65535, base, 65535},  // the largest k kept
      {base + 65536, base, 0},      // beyond 16 bits
      {base + 900000, base, 0},     //
      {base - 1, base, 0xFFFF},     // negative: low 16 bits of the two's complement
      {base - 40000, base, 25536},  //
      {base - 65537, base, 0xFFFF}, //
  };
  for (const auto& [day, baseDay, expected] : cases) {
    EXPECT_EQ(DateField(day, baseDay), expected) << "day " << day << " base " << baseDay;
  }
}

TEST(DateField, RanksOneToTenHaveTheirFixedDates) {
  const std::uint16_t expected[] = {1096, 1143, 1190, 1237, 1284, 1331, 1378, 1425, 1472, 1519};
  const std::int64_t base = DayNumber(code_params::BaseDate);
  // The expected fields for consecutive ranks differ by 47 each, from 1096 for rank 1.
  for (std::int32_t rank = 1; rank <= 10; ++rank) {
    EXPECT_EQ(DateField(RankDayNumber(rank), base), expected[rank - 1]) << "rank " << rank;
  }
}

TEST(NormaliseKeyText, DropsHighBytesAndUpperCasesOnlyAsciiLetters) {
  // Bytes of 0x80 and above are dropped, and only a to z are raised. The neighbours @ [ ` { stay
  // as they are. The embedded NUL needs the explicit-length constructor, or the string would end
  // at it.
  const std::tuple<std::string, std::string> cases[] = {
      {"", ""},
      {"ann- 12341", "ANN- 12341"},
      {"azAZ@[`{", "AZAZ@[`{"},
      {"J\xFCrgen\xE9-   99", "JRGEN-   99"},
      {"\x80\xFF\xC0", ""},
      {std::string("a\0b", 3), std::string("A\0B", 3)},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(NormaliseKeyText(text), expected) << text;
}

TEST(ElfHash, MatchesPublishedAndHandWorkedValues) {
  // Worked by hand: "A" gives 0x41, and "AB" gives (0x41 << 4) + 0x42 = 0x452. The empty string
  // gives 0.
  const std::tuple<std::string, std::uint32_t> cases[] = {
      {"", 0},
      {"A", 0x41},
      {"AB", 0x452},
      {"printf", 0x077905A6},
      {"exit", 0x0006CF04},
      {"main", 0x000737FE},
      {"ANN- 12341", 0x0F303571},
      {"ABCDEFGHIJ", 0x089EEAAA},  // long enough for the top bits to fold back
      {std::string(9, '\x7F'), 0x0777F21F},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ElfHash(text), expected) << text;
}

// Two different keys, so a code made with one can be shown to fail under the other.
constexpr TCodeKey CountingKey{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr TCodeKey OtherKey{0x5A, 0x17, 0xC3, 0xE0, 0x9B, 0x2D, 0x4F, 0x86,
                            0x11, 0xE0, 0x7C, 0x3A, 0xD9, 0x5B, 0x24, 0x68};

TEST(ScoreCode, MatchesKnownAnswers) {
  // Each case is the key text, rank, key and the expected 16 hex digits of the code.
  const std::tuple<std::string, std::int32_t, TCodeKey, std::string> cases[] = {
      {"Ann- 12341", 1, CountingKey, "4B199C4119E778BF"},
      {"Bob-1234510", 10, CountingKey, "6CC7DF848E2E2DD1"},
      {"Ann- 12341", 1, OtherKey, "953BFE26337B9D74"},
      {"", 1, TCodeKey{}, "DA8368D06631CE35"},
      {"Zo\xE9-   -53", 3, OtherKey, "C94BF78F50347FA3"},
  };
  for (const auto& [keyText, rank, key, expected] : cases) {
    EXPECT_EQ(CodeDigits(ScoreCode(keyText, rank, key)), expected) << keyText << " rank " << rank;
  }
}

TEST(ScoreCode, IgnoresLetterCaseAndHighBytesOfTheName) {
  // The variants differ from the reference only in letter case and in bytes that NormaliseKeyText
  // drops, so all must give the same code.
  const std::string reference = CodeDigits(ScoreCode("Ann- 12341", 1, OtherKey));
  // The high bytes sit apart from the following letters so that they end their escapes.
  for (const std::string variant : {"ANN- 12341", "ann- 12341", "A\xE4nn- 12341", "\xC9\xFF" "aNn- 12341"}) {
    EXPECT_EQ(CodeDigits(ScoreCode(variant, 1, OtherKey)), reference) << variant;
  }
}

TEST(ScoreCode, DependsOnKeyRankAndText) {
  // Each comparison changes exactly one input: the key, the rank, the last character of the text,
  // or the lowest bit of the final key byte.
  const TScoreCode reference = ScoreCode("Ann- 12341", 1, OtherKey);
  EXPECT_NE(ScoreCode("Ann- 12341", 1, CountingKey), reference);
  EXPECT_NE(ScoreCode("Ann- 12341", 2, OtherKey), reference);
  EXPECT_NE(ScoreCode("Ann- 12342", 1, OtherKey), reference);
  TCodeKey oneBitOff = OtherKey;
  oneBitOff[15] ^= 0x01;
  EXPECT_NE(ScoreCode("Ann- 12341", 1, oneBitOff), reference);
}

TEST(CodeDigits, WritesTwoUpperCaseDigitsPerByteInRecordOrder) {
  // Eight bytes become 16 upper-case digits, the first byte first, with leading zeros kept.
  EXPECT_EQ(CodeDigits({0x00, 0x01, 0x0A, 0x10, 0xAB, 0xCD, 0xEF, 0xFF}), "00010A10ABCDEFFF");
}

}  // namespace
}  // namespace orbalo
