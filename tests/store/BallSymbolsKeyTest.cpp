// The ball-symbols choice in the settings file: read from our own section, and written there only once the player
// has switched the symbols on, so that the game's 29 keys and their sections stay as they are.
#include "SettingsFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace orbalo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class BallSymbolsKeyTest : public testing::Test {
 protected:
  // Loads into default TGameSettings, so anything the file does not set keeps its default.
  TGameSettings Load() {
    TGameSettings settings;
    LoadSettings(IniPath, DatPath, settings, Table);
    return settings;
  }

  void Save(const TGameSettings& settings) {
    // Every save in these tests must report the settings as written.
    ASSERT_TRUE(SaveSettings(IniPath, DatPath, settings, Table, 10, 20).SettingsWritten);
  }

  test::TTempFolder Folder;
  std::filesystem::path IniPath = Folder / "orbalo.ini";
  std::filesystem::path DatPath = Folder / "orbalo.dat";
  THighScoreTable Table;
};

struct TReadCase {
  const char* Name;
  std::string Text;
  bool On;
};

class BallSymbolsReadTest : public BallSymbolsKeyTest, public testing::WithParamInterface<TReadCase> {};

TEST_P(BallSymbolsReadTest, ReadsLikeTheOtherSwitches) {
  WriteBytes(IniPath, GetParam().Text);
  EXPECT_EQ(Load().BallSymbols, GetParam().On);
}

// Section and key match regardless of case, and any nonzero number means on. A word reads as the
// default, off, and the key counts only under Accessibility.
INSTANTIATE_TEST_SUITE_P(
    Cases, BallSymbolsReadTest,
    testing::Values(TReadCase{"NoFile", "", false}, TReadCase{"NoSection", "[General]\nGrid=9\n", false},
                    TReadCase{"On", "[Accessibility]\nBallSymbols=1\n", true},
                    TReadCase{"Off", "[Accessibility]\nBallSymbols=0\n", false},
                    TReadCase{"AnyNumberButZero", "[accessibility]\nballsymbols=2\n", true},
                    TReadCase{"WordIsTheDefault", "[Accessibility]\nBallSymbols=yes\n", false},
                    TReadCase{"OnlyInItsOwnSection", "[General]\nBallSymbols=1\n", false}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST_F(BallSymbolsKeyTest, NeverSwitchedOnLeavesTheFileAsItWas) {
  const std::string before = "[General]\nGrid=12\n[Colors]\n1=3\n";
  WriteBytes(IniPath, before);
  // A file saved with the symbols never switched on gains no section. A second save must leave it
  // byte for byte the same.
  Save(Load());
  const std::string once = ReadBytes(IniPath);
  EXPECT_EQ(once.find("Accessibility"), std::string::npos) << once;
  EXPECT_EQ(once.find("BallSymbols"), std::string::npos) << once;
  Save(Load());
  EXPECT_EQ(ReadBytes(IniPath), once);
}

TEST_F(BallSymbolsKeyTest, SwitchedOnAddsOurSectionAfterTheGamesKeys) {
  TGameSettings settings;
  Save(settings);
  const std::string without = ReadBytes(IniPath);
  settings.BallSymbols = true;
  Save(settings);
  // Switching on appends exactly a blank line and the section after everything a default save
  // writes.
  EXPECT_EQ(ReadBytes(IniPath), without + "\n[Accessibility]\nBallSymbols=1\n");
  EXPECT_TRUE(Load().BallSymbols);
}

TEST_F(BallSymbolsKeyTest, SwitchedOffAgainIsRemembered) {
  TGameSettings settings;
  settings.BallSymbols = true;
  Save(settings);
  settings.BallSymbols = false;
  Save(settings);
  // Once the section exists, switching off writes 0 into it instead of removing it.
  EXPECT_NE(ReadBytes(IniPath).find("[Accessibility]\nBallSymbols=0\n"), std::string::npos) << ReadBytes(IniPath);
  EXPECT_FALSE(Load().BallSymbols);
}

}  // namespace
}  // namespace orbalo
