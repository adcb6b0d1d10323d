// How the verifier quotes submitted text: names readable in a UTF-8 terminal, and nothing that could steer it.
#include "VerifyReport.h"

#include <gtest/gtest.h>

#include <string>

namespace orbalo {
namespace {

// Name becomes the test's name suffix through the lambda passed to INSTANTIATE_TEST_SUITE_P.
struct TQuoteCase {
  const char* Name;
  std::string Text;
  std::string Quoted;
};

class QuotedText : public ::testing::TestWithParam<TQuoteCase> {};

TEST_P(QuotedText, ShowsNamesAndEscapesControls) {
  // With a limit of 40, CutAtTheLimit's 45 characters keep 40 inside the quotes and put "..."
  // after the closing quote.
  EXPECT_EQ(orbalo::QuotedText(GetParam().Text, 40), GetParam().Quoted);
}

// The cases show that a byte that is not valid UTF-8 is turned into its UTF-8 form, while valid
// UTF-8 is kept. Quote and backslash get a backslash before them. ESC, DEL and 0x9B are written as
// \x escapes, whether 0x9B comes as a raw byte or UTF-8 encoded.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedText,
    ::testing::Values(TQuoteCase{"PlainName", "Ann", "\"Ann\""},
                      TQuoteCase{"Latin1NameShownAsUtf8", "Zo\xEB", "\"Zo\xC3\xAB\""},
                      TQuoteCase{"Utf8NameKept", "Zo\xC3\xAB", "\"Zo\xC3\xAB\""},
                      TQuoteCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                      TQuoteCase{"EscapeAndDelete", "\x1B[2J\x7F", "\"\\x1B[2J\\x7F\""},
                      TQuoteCase{"EightBitControlByte", "a\x9B" "2J", "\"a\\x9B2J\""},
                      TQuoteCase{"EightBitControlInUtf8", "a\xC2\x9B" "2J", "\"a\\x9B2J\""},
                      TQuoteCase{"CutAtTheLimit", std::string(45, 'x'), "\"" + std::string(40, 'x') + "\"..."}),
    [](const ::testing::TestParamInfo<TQuoteCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace orbalo
