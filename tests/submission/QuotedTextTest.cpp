// How the verifier quotes submitted text: names readable in a UTF-8 terminal, and nothing that could steer or fool it.
#include "QuotedText.h"

#include "MailCharset.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace orbalo {
namespace {

// Appends `times` copies of text, so zero gives an empty string. The cut cases use it to build
// runs of two-byte UTF-8 characters, where the character count and the byte count differ.
std::string Repeated(std::string_view text, std::size_t times) {
  std::string result;
  for (std::size_t i = 0; i < times; ++i) result += text;
  return result;
}

// Name becomes the gtest parameter name, so within a suite it must be unique and made of letters,
// digits and underscores. Quoted is the exact expected output, including the surrounding double
// quotes and any trailing "...".
struct TQuoteCase {
  const char* Name;
  std::string Text;
  std::string Quoted;
};

class QuotedMailText : public ::testing::TestWithParam<TQuoteCase> {};

TEST_P(QuotedMailText, ShowsTheTextAndEscapesWhatWouldNotShow) {
  // Every case here uses a limit of 40 characters. The two cut cases below are sized around that
  // number.
  EXPECT_EQ(QuotedText(GetParam().Text, 40), GetParam().Quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedMailText,
    ::testing::Values(TQuoteCase{"PlainName", "Ann", "\"Ann\""},
                      TQuoteCase{"Latin1NameShownAsUtf8", "Zo\xEB", "\"Zo\xC3\xAB\""},
                      TQuoteCase{"Utf8NameKept", "Zo\xC3\xAB", "\"Zo\xC3\xAB\""},
                      TQuoteCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                      TQuoteCase{"EscapeAndDelete", "\x1B[2J\x7F", "\"\\x1B[2J\\x7F\""},
                      TQuoteCase{"EightBitControlByte", "a\x9B" "2J", "\"a\\x9B2J\""},
                      TQuoteCase{"EightBitControlInUtf8", "a\xC2\x9B" "2J", "\"a\\x9B2J\""},
                      TQuoteCase{"RightToLeftOverride", "evil\xE2\x80\xAEgnp.exe", "\"evil\\u202Egnp.exe\""},
                      TQuoteCase{"IsolatesZeroWidthAndByteOrderMark",
                                 "\xE2\x81\xA6" "a\xE2\x80\x8B" "b\xE2\x81\xA9\xEF\xBB\xBF",
                                 "\"\\u2066a\\u200Bb\\u2069\\uFEFF\""},
                      TQuoteCase{"NoBreakSpaceSoftHyphenAndTag", "a\xC2\xA0" "b\xC2\xAD" "c\xF3\xA0\x81\x81",
                                 "\"a\\xA0b\\xADc\\U000E0041\""},
                      TQuoteCase{"CutAtTheLimit", std::string(45, 'x'), std::string("\"").append(40, 'x').append("\"...")},
                      TQuoteCase{"CutCountsCharactersNotBytes", std::string(30, 'x') + Repeated("\xC3\xA9", 20),
                                 std::string("\"").append(30, 'x').append(Repeated("\xC3\xA9", 10)).append("\"...")}),
    [](const ::testing::TestParamInfo<TQuoteCase>& param) { return std::string(param.param.Name); });

// QuotedLatin1 takes no limit and never reads bytes as UTF-8. So "\xC3\xAB" becomes two
// characters, each re-encoded, and the byte 0x80 inside "\xE2\x80\xAE" is a control that is
// escaped as \x80.
class QuotedName : public ::testing::TestWithParam<TQuoteCase> {};

// A name is the Latin-1 bytes its code authenticates, whatever else those bytes might also read as.
TEST_P(QuotedName, ShowsEveryByteAsItsLatin1Character) { EXPECT_EQ(QuotedLatin1(GetParam().Text), GetParam().Quoted); }

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedName,
    ::testing::Values(TQuoteCase{"Latin1Letter", "Zo\xEB", "\"Zo\xC3\xAB\""},
                      TQuoteCase{"BytesThatLookLikeUtf8", "Zo\xC3\xAB", "\"Zo\xC3\x83\xC2\xAB\""},
                      TQuoteCase{"RightToLeftOverrideBytes", "Bo\xE2\x80\xAE" "b", "\"Bo\xC3\xA2\\x80\xC2\xAE" "b\""},
                      TQuoteCase{"TrailingBlanks", "Abcde  ", "\"Abcde  \""},
                      TQuoteCase{"NoBreakSpaceAndSoftHyphen", "Ann\xA0Lee\xAD", "\"Ann\\xA0Lee\\xAD\""},
                      TQuoteCase{"ControlsQuoteAndBackslash", "\x1B[2J\"\\", "\"\\x1B[2J\\\"\\\\\""}),
    [](const ::testing::TestParamInfo<TQuoteCase>& param) { return std::string(param.param.Name); });

// The characters that reorder or hide text: embeddings and overrides, isolates, zero-width characters and marks.
TEST(QuotedMailText, EscapesEveryDirectionAndZeroWidthCharacter) {
  // The ranges are inclusive, 5 + 4 + 5 = 14 code points in all.
  for (const auto& [first, last] : {std::pair<std::uint32_t, std::uint32_t>{0x202A, 0x202E}, {0x2066, 0x2069},
                                    {0x200B, 0x200F}}) {
    for (std::uint32_t c = first; c <= last; ++c) {
      // The character sits between "a" and "b". Only the first four characters of the output are
      // compared, so this checks that an escape starts right after "a but not which digits follow.
      const std::string quoted = QuotedText(std::string("a").append(EncodeUtf8(c)).append("b"), 40);
      EXPECT_EQ(quoted.substr(0, 4), "\"a\\u") << std::hex << c;
      // Checking the predicate directly ties PrintedEscaped to what QuotedText does for the same
      // code points.
      EXPECT_TRUE(PrintedEscaped(c)) << std::hex << c;
    }
  }
  // Blank, e acute, hyphen, euro sign.
  for (const std::uint32_t shown : {0x20U, 0xE9U, 0x2010U, 0x20ACU}) {
    // Ordinary visible characters, including ones outside ASCII, must pass through unescaped.
    EXPECT_FALSE(PrintedEscaped(shown)) << std::hex << shown;
  }
}

}  // namespace
}  // namespace orbalo
