// Decoding mailed text: which byte sequences are UTF-8, and which of those turn back into Latin-1 names.
#include "MailCharset.h"


#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orbalo {
namespace {

// Latin1 is the decoded text, or nullopt when nothing is decoded.
struct TCharsetCase {
  const char* Name;
  std::string Text;
  std::optional<std::string> Latin1;
};

class MailCharset : public ::testing::TestWithParam<TCharsetCase> {};

// Returns nullopt both for plain ASCII, which needs no change, and for any text that is not valid
// UTF-8 or holds a code point past Latin-1.
TEST_P(MailCharset, DecodesOnlyUtf8ThatLatin1CanHold) {
  EXPECT_EQ(Latin1FromUtf8(GetParam().Text), GetParam().Latin1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailCharset,
    ::testing::Values(TCharsetCase{"AsciiNeedsNothing", "Bob <-> 1234", std::nullopt},
                      TCharsetCase{"TwoByteLetters", "J\xC3\xB6rg \xC3\xA9t\xC3\xA9", "J\xF6rg \xE9t\xE9"},
                      TCharsetCase{"NoBreakSpaceAndYDiaeresis", "\xC2\xA0\xC3\xBF", "\xA0\xFF"},
                      TCharsetCase{"EuroSignIsPastLatin1", "5 \xE2\x82\xAC", std::nullopt},
                      TCharsetCase{"Latin1BytesAreNotUtf8", "J\xFCrgen", std::nullopt},
                      TCharsetCase{"OverlongSlash", "\xC0\xAF", std::nullopt},
                      TCharsetCase{"Surrogate", "\xED\xA0\x80", std::nullopt},
                      TCharsetCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", std::nullopt},
                      TCharsetCase{"CutInsideACharacter", "ab\xC3", std::nullopt},
                      TCharsetCase{"StrayContinuationByte", "a\x80z", std::nullopt}),
    [](const ::testing::TestParamInfo<TCharsetCase>& param) { return std::string(param.param.Name); });

// Bytes 1 to 255 are encoded one by one and the whole is decoded back. The ASCII bytes return
// within the result because the string also holds multi-byte sequences, unlike the pure-ASCII case
// above that gives nullopt. Byte 0 is not included.
TEST(MailCharsetRoundTrip, EveryLatin1ByteEncodesAndDecodesBack) {
  std::string all;
  std::string utf8;
  for (int byte = 1; byte < 256; ++byte) {
    all += static_cast<char>(byte);
    utf8 += EncodeUtf8(static_cast<std::uint32_t>(byte));
  }
  EXPECT_EQ(Latin1FromUtf8(utf8), all);
}

}  // namespace
}  // namespace orbalo
