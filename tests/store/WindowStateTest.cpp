// The main window's stored placement: its keys, its forms, and what of it applies at start.
#include "WindowState.h"

#include "SettingsFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace orbalo {
namespace {

// The window as it stands before the stored placement is applied.
TWindowPlacement CurrentWindow() {
  // These are the values each stored field falls back to when it cannot be read: Left 500, Top
  // 400, Right 800, Bottom 750.
  TWindowPlacement current;
  current.Flags = 0;
  current.ShowCmd = 1;
  current.Left = 500;
  current.Top = 400;
  current.Right = 800;
  current.Bottom = 750;
  current.PixelsPerInch = 96;
  return current;
}

struct TNormalPosCase {
  const char* Name;
  std::string Value;
  std::int32_t Left, Top, Right, Bottom;
};

class NormalPosTest : public testing::TestWithParam<TNormalPosCase> {};

// Commas, blanks or both part the fields, and hex in $ and 0x forms is accepted. Each unreadable
// field keeps the window's own value ("left" keeps 500). An empty field between commas still takes
// its place, so "10,,310,370" keeps Top 400 and still puts 310 in Right. The key counts as present
// even when its value is empty.
TEST_P(NormalPosTest, FieldsThatDoNotReadAsNumbersKeepTheWindowsValues) {
  const auto& c = GetParam();
  const auto ini = TIniFile::FromText("orbalo.ini", "[MainForm]\nNormalPos=" + c.Value + "\n");
  const TWindowPlacement placement = ReadWindowPlacement(ini, CurrentWindow());
  EXPECT_TRUE(placement.HasNormalPos);
  EXPECT_EQ(placement.Left, c.Left);
  EXPECT_EQ(placement.Top, c.Top);
  EXPECT_EQ(placement.Right, c.Right);
  EXPECT_EQ(placement.Bottom, c.Bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalPosTest,
    testing::Values(TNormalPosCase{"Commas", "10,20,310,370", 10, 20, 310, 370},
                    TNormalPosCase{"Blanks", "10 20  310\t370", 10, 20, 310, 370},
                    TNormalPosCase{"CommasWithBlanks", "10 , 20, 310 ,370", 10, 20, 310, 370},
                    TNormalPosCase{"Negative", "-1200,-5,-900,300", -1200, -5, -900, 300},
                    TNormalPosCase{"Hex", "$A,0x14,310,370", 10, 20, 310, 370},
                    TNormalPosCase{"FirstNotANumber", "left,20,310,370", 500, 20, 310, 370},
                    TNormalPosCase{"EmptyField", "10,,310,370", 10, 400, 310, 370},
                    TNormalPosCase{"TooFewFields", "10,20", 10, 20, 800, 750},
                    TNormalPosCase{"Empty", "", 500, 400, 800, 750},
                    TNormalPosCase{"ExtraFieldsIgnored", "1,2,3,4,5,6", 1, 2, 3, 4}),
    [](const auto& c) { return std::string(c.param.Name); });

// Without [MainForm] nothing is marked as stored, every value stays the window's own, and the
// decision does not move the window.
TEST(WindowPlacementRead, AbsentSectionKeepsTheWindowAsItIs) {
  const auto ini = TIniFile::FromText("orbalo.ini", "[General]\nLeft=3\n");
  const TWindowPlacement placement = ReadWindowPlacement(ini, CurrentWindow());
  EXPECT_FALSE(placement.HasNormalPos);
  EXPECT_EQ(placement.Left, 500);
  EXPECT_EQ(placement.PixelsPerInch, 96);
  EXPECT_EQ(placement.ShowCmd, 1);
  EXPECT_FALSE(DecidePlacement(placement, 96).Move);
}

// Section and key names match in any case, and the stored colour reads back as ButtonFaceColor.
TEST(WindowPlacementRead, ReadsEveryKey) {
  const auto ini = TIniFile::FromText(
      "orbalo.ini", "[mainform]\nflags=2\nshowcmd=2\nnormalpos=1,2,3,4\npixelsperinch=120\ncolor=-2147483633\n");
  const TWindowPlacement placement = ReadWindowPlacement(ini, CurrentWindow());
  EXPECT_EQ(placement.Flags, 2);
  EXPECT_EQ(placement.ShowCmd, 2);
  EXPECT_EQ(placement.PixelsPerInch, 120);
  EXPECT_EQ(placement.Color, ButtonFaceColor);
}

// Keys are written in a fixed order. Color is written as -2147483633 although CurrentWindow never
// sets it, and it reads back as ButtonFaceColor.
TEST(WindowPlacementWrite, WritesTheKeysInOrderAndRoundTrips) {
  auto ini = TIniFile::FromText("orbalo.ini", "");
  TWindowPlacement placement = CurrentWindow();
  placement.Left = -8;
  WriteWindowPlacement(ini, placement);
  EXPECT_EQ(ini.Text(),
            "[MainForm]\nFlags=0\nShowCmd=1\nNormalPos=-8,400,800,750\nPixelsPerInch=96\nColor=-2147483633\n");
  const TWindowPlacement read = ReadWindowPlacement(ini, TWindowPlacement{});
  EXPECT_TRUE(read.HasNormalPos);
  EXPECT_EQ(read.Left, -8);
  EXPECT_EQ(read.Bottom, 750);
  EXPECT_EQ(read.Color, ButtonFaceColor);
}

// The window section is written first into a new file. The settings save then adds its sections
// after it, leaving [MainForm] at the start and still readable.
TEST(WindowPlacementFile, FirstExitWritesTheWindowSectionFirstThenTheProgramsSections) {
  test::TTempFolder folder;
  const auto iniPath = folder / "orbalo.ini";
  ASSERT_TRUE(SaveWindowPlacement(iniPath, CurrentWindow()));
  THighScoreTable table;
  ASSERT_TRUE(SaveSettings(iniPath, folder / "orbalo.dat", TGameSettings{}, table, 500, 400).SettingsWritten);

  const std::string text = test::ReadBytes(iniPath);
  const auto mainForm = text.find("[MainForm]\n");
  const auto general = text.find("[General]\n");
  const auto sounds = text.find("[Sounds]\n");
  const auto colors = text.find("[Colors]\n");
  EXPECT_EQ(mainForm, 0u);
  EXPECT_TRUE(mainForm < general && general < sounds && sounds < colors && colors != std::string::npos);
  const TWindowPlacement placement = LoadWindowPlacement(iniPath, TWindowPlacement{});
  EXPECT_TRUE(placement.HasNormalPos);
  EXPECT_EQ(placement.Top, 400);
}

TEST(WindowPlacementFile, UnwritableFileIsReported) {
  test::TTempFolder folder;
  std::filesystem::create_directory(folder / "orbalo.ini");
  // A folder at the path makes the write fail, and the save returns false.
  EXPECT_FALSE(SaveWindowPlacement(folder / "orbalo.ini", CurrentWindow()));
}

struct TDecisionCase {
  const char* Name;
  std::int32_t ShowCmd;
  bool HasNormalPos;
  std::int32_t StoredPixelsPerInch;
  TPlacementDecision Expected;
};

class DecidePlacementTest : public testing::TestWithParam<TDecisionCase> {};

// The window is now at 96 pixels per inch.
TEST_P(DecidePlacementTest, FollowsTheStoredPlacement) {
  const auto& c = GetParam();
  TWindowPlacement stored = CurrentWindow();
  stored.Left = 30;
  stored.Top = 40;
  stored.ShowCmd = c.ShowCmd;
  stored.HasNormalPos = c.HasNormalPos;
  stored.PixelsPerInch = c.StoredPixelsPerInch;
  const TPlacementDecision decision = DecidePlacement(stored, 96);
  EXPECT_EQ(decision.Apply, c.Expected.Apply);
  EXPECT_EQ(decision.Move, c.Expected.Move);
  // Left and Top are checked only when the window moves, since otherwise the expected zeros are
  // not asserted.
  if (decision.Move) {
    EXPECT_EQ(decision.Left, 30);
    EXPECT_EQ(decision.Top, 40);
  }
  EXPECT_EQ(decision.StartState, c.Expected.StartState);
}

constexpr auto Normal = TStartState::Normal;
constexpr auto Minimized = TStartState::Minimized;

// ShowCmd 2 and 6 start minimized; 3 and every other value, including 77, start normal. Without a
// stored position the start state is still applied but the window does not move. A stored 120
// against the current 96 applies nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecidePlacementTest,
    testing::Values(TDecisionCase{"Normal", 1, true, 96, {true, true, 30, 40, Normal}},
                    TDecisionCase{"Minimized", 2, true, 96, {true, true, 30, 40, Minimized}},
                    TDecisionCase{"MinimizedNoActivate", 6, true, 96, {true, true, 30, 40, Minimized}},
                    TDecisionCase{"MaximizedStartsNormal", 3, true, 96, {true, true, 30, 40, Normal}},
                    TDecisionCase{"Show", 5, true, 96, {true, true, 30, 40, Normal}},
                    TDecisionCase{"Restore", 9, true, 96, {true, true, 30, 40, Normal}},
                    TDecisionCase{"Unknown", 77, true, 96, {true, true, 30, 40, Normal}},
                    TDecisionCase{"NoNormalPosStaysCentred", 2, false, 96, {true, false, 0, 0, Minimized}},
                    TDecisionCase{"OtherPixelsPerInchAppliesNothing", 2, true, 120, {false, false, 0, 0, Normal}}),
    [](const auto& c) { return std::string(c.param.Name); });

}  // namespace
}  // namespace orbalo
