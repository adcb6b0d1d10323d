// The maker's file beside the program, and which addresses are handed to the shell.
#include "MakerConfig.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace orbalo {
namespace {

class MakerConfigTest : public testing::Test {
 protected:
  // Writes the text as maker.ini in the test's folder and loads it, so each call replaces the file
  // from the call before.
  TMakerConfig LoadFrom(const std::string& text) {
    test::WriteBytes(Folder / "maker.ini", text);
    return LoadMakerConfig(Folder / "maker.ini");
  }

  test::TTempFolder Folder;
};

TEST_F(MakerConfigTest, ReadsTheMakersSection) {
  // Blanks around '=' are trimmed. Hex digits in either case give 16 bytes, two digits per byte
  // with the first pair first.
  const TMakerConfig config = LoadFrom(
      "[Maker]\nWebSite = https://vantrel.example/orbalo\nScoreMail=scores@vantrel.example\n"
      "CodeKey=00112233445566778899aAbBcCdDeEfF\n");
  EXPECT_EQ(config.WebSite, "https://vantrel.example/orbalo");
  EXPECT_EQ(config.ScoreMail, "scores@vantrel.example");
  ASSERT_TRUE(config.CodeKey.has_value());
  EXPECT_EQ(*config.CodeKey, (std::array<std::uint8_t, 16>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                                                           0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}));
}

TEST_F(MakerConfigTest, MissingFileGivesNothing) {
  const TMakerConfig config = LoadMakerConfig(Folder / "maker.ini");
  EXPECT_EQ(config.WebSite, "");
  EXPECT_EQ(config.ScoreMail, "");
  EXPECT_FALSE(config.CodeKey.has_value());
}

// Any key that is not exactly 32 hex digits is rejected: an empty one, 31 or 33 digits, a non-hex
// letter, a "0x" prefix or a blank inside.
TEST_F(MakerConfigTest, CodeKeyMustBe32HexDigits) {
  for (const std::string key : {"", "00112233445566778899aabbccddeef", "00112233445566778899aabbccddeeff0",
                                "00112233445566778899aabbccddeefg", "0x112233445566778899aabbccddeeff",
                                "0011223344556677 899aabbccddeeff"}) {
    EXPECT_FALSE(LoadFrom("[Maker]\nCodeKey=" + key + "\n").CodeKey.has_value()) << key;
  }
}

struct TAddressCase {
  std::string Address;
  bool IsWeb;
};

class WebAddressTest : public testing::TestWithParam<TAddressCase> {};

// The scheme is http or https in any case, followed by "//" and at least one more character.
// Leading blanks, inner blanks, line ends and DEL are rejected, while non-ASCII bytes pass.
TEST_P(WebAddressTest, AcceptsOnlyHttpAndHttpsAddresses) {
  EXPECT_EQ(IsWebAddress(GetParam().Address), GetParam().IsWeb) << GetParam().Address;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddressTest,
    testing::Values(TAddressCase{"http://vantrel.example", true}, TAddressCase{"https://vantrel.example/a?b=c", true},
                    TAddressCase{"HTTPS://VANTREL.EXAMPLE", true}, TAddressCase{"https://", false},
                    TAddressCase{"http:/vantrel.example", false}, TAddressCase{"ftp://vantrel.example", false},
                    TAddressCase{"file:///etc/passwd", false}, TAddressCase{"vantrel.example", false},
                    TAddressCase{"", false}, TAddressCase{" https://vantrel.example", false},
                    TAddressCase{"https://vantrel.example/a b", false},
                    TAddressCase{"https://vantrel.example/\n", false},
                    TAddressCase{"https://vantrel.example/\x7F", false},
                    TAddressCase{"https://bücher.example", true}));

}  // namespace
}  // namespace orbalo
