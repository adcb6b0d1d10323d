// Loading and saving the program's 29 settings keys together with the high-score file.
#include "SettingsFile.h"

#include "Game.h"
#include "HighScoreFile.h"
#include "Random.h"
#include "RecordingHost.h"
#include "SavedGameFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orbalo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Every field away from its default.
TGameSettings ChangedSettings() {
  TGameSettings settings;
  settings.EasyMode = true;
  settings.Confirm = false;
  settings.ShowNext = false;
  settings.BigSize = true;
  settings.UseSounds = false;
  settings.GridSize = 16;
  settings.ColorCount = 9;
  settings.WindowLeft = 40;
  settings.WindowTop = -20;
  // The reversed order is itself a full permutation, so loading keeps it as it stands and the
  // round trip below can compare it whole.
  settings.ColorOrder = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  // An empty first sound and a name with a blank in it must both come back unchanged after a save
  // and a load.
  settings.SoundFiles = {"", "b.wav", "my line.wav", "r.wav"};
  settings.BallSymbols = true;
  return settings;
}

// Each test gets its own temporary folder, so files written by one test never reach another. Table
// is the table that LoadSettings fills.
class SettingsFileTest : public testing::Test {
 protected:
  // Loads from the settings text given (none: no settings file) into settings that start away from the defaults.
  TGameSettings LoadFrom(const std::string& text) {
    WriteBytes(IniPath, text);
    // Starting away from the defaults shows that any key the text leaves out is reset to its
    // default by loading, not left over from before.
    TGameSettings settings = ChangedSettings();
    LoadSettings(IniPath, DatPath, settings, Table);
    return settings;
  }

  test::TTempFolder Folder;
  std::filesystem::path IniPath = Folder / "orbalo.ini";
  std::filesystem::path DatPath = Folder / "orbalo.dat";
  THighScoreTable Table;
};

TEST_F(SettingsFileTest, NoFilesGiveTheDefaultsAndEmptyTables) {
  TGameSettings settings = ChangedSettings();
  // A stale score shows that loading without a high-score file empties the table rather than
  // keeping what it held.
  Table.InsertScore(0, 7, 9, 1, "Stale", 5);
  LoadSettings(IniPath, DatPath, settings, Table);
  EXPECT_EQ(settings, TGameSettings{});
  EXPECT_FALSE(settings.EasyMode);
  EXPECT_EQ(settings.ColorCount, 7);
  EXPECT_EQ(settings.GridSize, 9);
  EXPECT_EQ(settings.WindowLeft, -1);
  EXPECT_EQ(settings.SoundFiles[0], "source.wav");
  // An empty table encodes to 24000 zero bytes, the same bytes a fresh save writes to the
  // high-score file.
  EXPECT_EQ(EncodeHighScores(Table), std::string(24000, '\0'));
}

TEST_F(SettingsFileTest, GarbageFileGivesTheDefaults) {
  std::string garbage;
  // 7919 is odd, so multiplying by it is a one-to-one map modulo 256. Every byte value, including
  // newlines, '[' and '=', therefore appears once in each run of 256; 4096 bytes make 16 such
  // runs.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 256);
  EXPECT_EQ(LoadFrom(garbage), TGameSettings{});
}

// One settings text, with the EasyMode and GridSize that loading it must give.
struct TValueCase {
  const char* Name;
  std::string Text;
  bool EasyMode;
  std::int32_t GridSize;
};

class SettingsValueFormTest : public SettingsFileTest, public testing::WithParamInterface<TValueCase> {};

TEST_P(SettingsValueFormTest, ReadsLikeThePlatform) {
  const TGameSettings settings = LoadFrom(GetParam().Text);
  EXPECT_EQ(settings.EasyMode, GetParam().EasyMode);
  EXPECT_EQ(settings.GridSize, GetParam().GridSize);
}

// Mode=2 reads as true but the word true reads as false, so only numbers count. "[general]" and
// "mode" match in any case. "$C" and "0x0C" both give 12. Grid=8 and the lowest int both give 9,
// which is both the default and the smallest grid kept; 17 is clamped down to 16.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsValueFormTest,
                         testing::Values(TValueCase{"ModeTwo", "[General]\nMode=2\n", true, 9},
                                         TValueCase{"ModeWordTrue", "[General]\nMode=true\n", false, 9},
                                         TValueCase{"ModeHex", "[general]\nmode=$1\n", true, 9},
                                         TValueCase{"GridHex0x", "[General]\nGrid=0x0C\n", false, 12},
                                         TValueCase{"GridHexDollar", "[General]\nGrid=$C\n", false, 12},
                                         TValueCase{"GridEmpty", "[General]\nGrid=\n", false, 9},
                                         TValueCase{"GridLetters", "[General]\nGrid=abc\n", false, 9},
                                         TValueCase{"GridBelowRange", "[General]\nGrid=8\n", false, 9},
                                         TValueCase{"GridAboveRange", "[General]\nGrid=17\n", false, 16},
                                         TValueCase{"GridNegative", "[General]\nGrid=-2147483648\n", false, 9}),
                         [](const auto& c) { return std::string(c.param.Name); });

// Any non-zero Mode is read as true, and saving writes a true flag back as 1.
TEST_F(SettingsFileTest, ModeTwoIsWrittenBackAsOne) {
  const TGameSettings settings = LoadFrom("[General]\nMode=2\n");
  ASSERT_TRUE(SaveSettings(IniPath, DatPath, settings, Table, 0, 0).SettingsWritten);
  EXPECT_EQ(TIniFile(IniPath).ReadString("General", "Mode", ""), "1");
}

// Colour counts outside 5 to 9 are clamped to the nearer end, while 6 is kept.
TEST_F(SettingsFileTest, ColourCountIsClampedTo5To9) {
  EXPECT_EQ(LoadFrom("[General]\nColors=4\n").ColorCount, 5);
  EXPECT_EQ(LoadFrom("[General]\nColors=10\n").ColorCount, 9);
  EXPECT_EQ(LoadFrom("[General]\nColors=6\n").ColorCount, 6);
}

struct TOrderCase {
  const char* Name;
  const char* Colors;
  TColorOrder Expected;
};

class ColourOrderTest : public SettingsFileTest, public testing::WithParamInterface<TOrderCase> {};

// Out-of-range entries take their key's default; then each picture keeps its first place and the places of its
// repeats take the missing pictures, lowest first.
TEST_P(ColourOrderTest, IsReadAsAPermutation) {
  EXPECT_EQ(LoadFrom(std::string("[Colors]\n") + GetParam().Colors).ColorOrder, GetParam().Expected);
}

// In OutOfRangeTakesTheDefault, keys 2, 3 and 4 fall back to pictures 1, 2 and 3, and $A reads as
// 10. Pictures 15 and 10 then stand twice, and 0 and 4 are missing. The later places of the
// repeats, the 11th and the 16th, take 0 and then 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourOrderTest,
    testing::Values(
        TOrderCase{"Permutation", "1=3\n2=2\n3=1\n4=0\n", {3, 2, 1, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        TOrderCase{"OutOfRangeTakesTheDefault",
                   "1=15\n2=16\n3=-1\n4=x\n5=$A\n",
                   {15, 1, 2, 3, 10, 5, 6, 7, 8, 9, 0, 11, 12, 13, 14, 4}},
        TOrderCase{"EveryEntryTheSame",
                   "1=5\n2=5\n3=5\n4=5\n5=5\n6=5\n7=5\n8=5\n9=5\n10=5\n11=5\n12=5\n13=5\n14=5\n15=5\n16=5\n",
                   {5, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        // Half of a swap made by hand: the repeat takes the picture that went missing.
        TOrderCase{"HalfASwap", "1=4\n", {4, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}),
    [](const auto& c) { return std::string(c.param.Name); });

// Whatever a settings file holds, a game played in the settings read from it is kept at exit and accepted by the
// next run: the orders of hand-made files, then random Colors sections of numbers near the pictures' range.
TEST_F(SettingsFileTest, EveryOrderReadGivesAGameTheNextRunAccepts) {
  // Hand-made sections: none at all, a repeat, only the last key, and several repeats with a
  // negative entry.
  std::vector<std::string> sections = {"", "1=1\n2=1\n", "16=0\n", "1=15\n2=15\n3=15\n16=-3\n"};
  // A fixed seed makes the same 500 random sections on every run.
  std::mt19937 random(20261214);
  // Values run two past each end of the pictures 0 to 15, so out-of-range entries are common.
  std::uniform_int_distribution<int> picture(-2, 17);
  for (int i = 0; i < 500; ++i) {
    std::string section;
    for (int key = 1; key <= PictureCount; ++key) {
      // About one key in four is left out, so defaults mix with read entries and repeats.
      if (random() % 4 != 0) section += std::to_string(key) + "=" + std::to_string(picture(random)) + "\n";
    }
    sections.push_back(section);
  }
  for (const std::string& section : sections) {
    // Colors=9 is the highest count kept, so the game uses as much of the order as the settings
    // allow.
    TGameSettings settings = LoadFrom("[General]\nColors=9\n[Colors]\n" + section);
    THighScoreTable table;
    TRecordingHost host;
    TClockRandom draws(7);
    TGame game(settings, table, host, draws);
    game.StartNewGame();
    // A game that has just started must already have something to keep at exit.
    const std::optional<TSavedGame> kept = game.SavedGame();
    ASSERT_TRUE(kept.has_value());
    const TSavedGameRead next = DecodeSavedGame(EncodeSavedGame(*kept));
    // The section is printed, so a failure shows which input broke the decoding.
    ASSERT_EQ(next.Problem, "") << "Colors section:\n" << section;
    EXPECT_EQ(next.Game, kept);
  }
}

// A Colors key inside [Colors] and a numbered key inside [General] are each ignored. The count
// comes only from [General] (9), and the first picture comes only from [Colors] (3).
TEST_F(SettingsFileTest, ColourCountKeyAndColourSectionAreApart) {
  const TGameSettings settings = LoadFrom("[Colors]\nColors=5\n1=3\n[General]\nColors=9\n1=7\n");
  EXPECT_EQ(settings.ColorCount, 9);
  EXPECT_EQ(settings.ColorOrder[0], 3);
}

// An empty Source= is a value and is kept empty. The absent Dest and Record take their defaults.
TEST_F(SettingsFileTest, EmptySoundIsKeptAndWrittenBackAbsentSoundIsTheDefault) {
  TGameSettings settings = LoadFrom("[Sounds]\nSource=\nLine=boom.wav\n");
  EXPECT_EQ(settings.SoundFiles, (std::array<std::string, 4>{"", "dest.wav", "boom.wav", "record.wav"}));
  ASSERT_TRUE(SaveSettings(IniPath, DatPath, settings, Table, 0, 0).SettingsWritten);
  // Writing back keeps the key with an empty value, so ReadString returns "" rather than its
  // fallback.
  EXPECT_TRUE(TIniFile(IniPath).HasKey("Sounds", "Source"));
  EXPECT_EQ(TIniFile(IniPath).ReadString("Sounds", "Source", "absent"), "");
  EXPECT_EQ(LoadFrom("[Sounds]\nLine=boom.wav\n").SoundFiles[0], "source.wav");
}

// Flags are written as 0 or 1. Left and Top are the window position passed in (312, 208). Sections
// are parted by a blank line. The high-score file is written even for an empty table.
TEST_F(SettingsFileTest, NewFileHoldsTheKeysInTheirOrder) {
  const auto result = SaveSettings(IniPath, DatPath, TGameSettings{}, Table, 312, 208);
  ASSERT_TRUE(result.SettingsWritten);
  EXPECT_TRUE(result.HighScoresWritten);
  EXPECT_EQ(ReadBytes(IniPath),
            "[General]\nMode=0\nBig=0\nConfirm=1\nShow Next=1\nGrid=9\nColors=7\nLeft=312\nTop=208\n"
            "\n[Sounds]\nUse=1\nSource=source.wav\nDest=dest.wav\nLine=line.wav\nRecord=record.wav\n"
            "\n[Colors]\n1=0\n2=1\n3=2\n4=3\n5=4\n6=5\n7=6\n8=7\n9=8\n10=9\n11=10\n12=11\n13=12\n14=13\n"
            "15=14\n16=15\n");
  EXPECT_EQ(ReadBytes(DatPath), std::string(24000, '\0'));
}

// The saved position comes from the arguments 77 and 88; the fields' -1 and 500 are not written.
TEST_F(SettingsFileTest, LeftAndTopComeFromTheWindowNotTheFields) {
  TGameSettings settings;
  settings.WindowLeft = -1;
  settings.WindowTop = 500;
  ASSERT_TRUE(SaveSettings(IniPath, DatPath, settings, Table, 77, 88).SettingsWritten);
  LoadSettings(IniPath, DatPath, settings, Table);
  EXPECT_EQ(settings.WindowLeft, 77);
  EXPECT_EQ(settings.WindowTop, 88);
}

// Saving what was loaded must reproduce both files byte for byte, so a load and save cycle changes
// nothing.
TEST_F(SettingsFileTest, RoundTripGivesTheSameRecordsAndTheSameBytes) {
  const TGameSettings saved = ChangedSettings();
  THighScoreTable table;
  table.InsertScore(1, 9, 16, 1, "Champion", 4321);
  ASSERT_TRUE(SaveSettings(IniPath, DatPath, saved, table, saved.WindowLeft, saved.WindowTop).SettingsWritten);
  const std::string iniBytes = ReadBytes(IniPath);
  const std::string datBytes = ReadBytes(DatPath);

  TGameSettings loaded;
  LoadSettings(IniPath, DatPath, loaded, Table);
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(EncodeHighScores(Table), EncodeHighScores(table));

  ASSERT_TRUE(SaveSettings(IniPath, DatPath, loaded, Table, loaded.WindowLeft, loaded.WindowTop).SettingsWritten);
  EXPECT_EQ(ReadBytes(IniPath), iniBytes);
  EXPECT_EQ(ReadBytes(DatPath), datBytes);
}

// A hand-edited file keeps its comments, CRLF endings, foreign sections and keys, the case and
// spacing of its keys, and a last line with no ending. Only values change: Grid keeps its tabs
// around the new 10. Missing keys go at the end of their own section, before the blank line in
// [General] and before the trailing comment in [Colors].
TEST_F(SettingsFileTest, HandEditedFileChangesOnlyTheProgramsKeys) {
  const std::string before =
      "; Orbalo settings, edited by hand\r\n"
      "[MainForm]\r\n"
      "Flags=0\r\n"
      "ShowCmd=1\r\n"
      "\r\n"
      "[general]\r\n"
      "  MODE = 1   \r\n"
      "Grid\t=\t12\r\n"
      "Theme=dark ; not ours\r\n"
      "Show Next=0\r\n"
      "\r\n"
      "# a note in another style\r\n"
      "[Plugins]\r\n"
      "Path = C:\\Games\\Orbalo\\plugins\r\n"
      "[Sounds]\r\n"
      "Use=1\r\n"
      "Source =\r\n"
      "[Colors]\r\n"
      "1 = 3\r\n"
      "2=0\r\n"
      "3=2\r\n"
      "  ; trailing comment";
  WriteBytes(IniPath, before);
  TGameSettings settings;
  LoadSettings(IniPath, DatPath, settings, Table);
  settings.GridSize = 10;
  ASSERT_TRUE(SaveSettings(IniPath, DatPath, settings, Table, 100, 50).SettingsWritten);

  const std::string after =
      "; Orbalo settings, edited by hand\r\n"
      "[MainForm]\r\n"
      "Flags=0\r\n"
      "ShowCmd=1\r\n"
      "\r\n"
      "[general]\r\n"
      "  MODE = 1   \r\n"
      "Grid\t=\t10\r\n"
      "Theme=dark ; not ours\r\n"
      "Show Next=0\r\n"
      "Big=0\r\n"
      "Confirm=1\r\n"
      "Colors=7\r\n"
      "Left=100\r\n"
      "Top=50\r\n"
      "\r\n"
      "# a note in another style\r\n"
      "[Plugins]\r\n"
      "Path = C:\\Games\\Orbalo\\plugins\r\n"
      "[Sounds]\r\n"
      "Use=1\r\n"
      "Source =\r\n"
      "Dest=dest.wav\r\n"
      "Line=line.wav\r\n"
      "Record=record.wav\r\n"
      "[Colors]\r\n"
      "1 = 3\r\n"
      "2=0\r\n"
      "3=2\r\n"
      // Picture 3 stood twice; the second place takes picture 1, which the hand edit had left out.
      "4=1\r\n"
      "5=4\r\n"
      "6=5\r\n"
      "7=6\r\n"
      "8=7\r\n"
      "9=8\r\n"
      "10=9\r\n"
      "11=10\r\n"
      "12=11\r\n"
      "13=12\r\n"
      "14=13\r\n"
      "15=14\r\n"
      "16=15\r\n"
      "  ; trailing comment";
  EXPECT_EQ(ReadBytes(IniPath), after);
}

TEST_F(SettingsFileTest, UnwritableSettingsFileIsReportedAndTheHighScoresAreStillSaved) {
  // A folder at the settings path makes that write fail, and the high scores must be written
  // regardless.
  std::filesystem::create_directory(IniPath);
  THighScoreTable table;
  table.InsertScore(0, 7, 9, 1, "Keeper", 999);
  const auto result = SaveSettings(IniPath, DatPath, TGameSettings{}, table, 0, 0);
  EXPECT_FALSE(result.SettingsWritten);
  EXPECT_TRUE(result.HighScoresWritten);
  EXPECT_EQ(ReadBytes(DatPath), EncodeHighScores(table));
}

TEST_F(SettingsFileTest, HighScoreFailureIsSilentAndLeavesTheSettingsSaved) {
  // A folder at the high-score path fails that write. The settings file is still written through
  // to its last key, Colors 16.
  std::filesystem::create_directory(DatPath);
  const auto result = SaveSettings(IniPath, DatPath, TGameSettings{}, Table, 0, 0);
  EXPECT_TRUE(result.SettingsWritten);
  EXPECT_FALSE(result.HighScoresWritten);
  EXPECT_TRUE(TIniFile(IniPath).HasKey("Colors", "16"));
}

// Pipes where the two files should be: the program must start without waiting for a writer, read them as no
// files at all, and leave them pipes at exit, reporting the settings file as not written.
TEST_F(SettingsFileTest, PipesInPlaceOfTheFilesReadAsMissingAndAreNeverWritten) {
  ASSERT_EQ(::mkfifo(IniPath.c_str(), 0666), 0);
  ASSERT_EQ(::mkfifo(DatPath.c_str(), 0666), 0);
  TGameSettings settings = ChangedSettings();
  Table.InsertScore(0, 7, 9, 1, "Stale", 5);

  // Loading runs on another thread, so a blocked open cannot hang the test past the 20-second
  // wait.
  auto loading = std::async(std::launch::async, [&] { LoadSettings(IniPath, DatPath, settings, Table); });
  if (loading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    // Release the blocked open, so that the test can fail instead of hanging.
    for (const auto& pipe : {IniPath, DatPath}) ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    loading.wait();
    FAIL() << "reading the files waited for a writer";
  }
  // Read as missing files: every setting goes back to its default and the stale score is gone.
  EXPECT_EQ(settings, TGameSettings{});
  EXPECT_TRUE(Table.Entry(0, 7, 9, 1).IsEmpty());

  // Neither file is written, and both paths are still pipes afterwards rather than replaced by
  // regular files.
  const TSettingsSaveResult saved = SaveSettings(IniPath, DatPath, ChangedSettings(), Table, 1, 2);
  EXPECT_FALSE(saved.SettingsWritten);
  EXPECT_FALSE(saved.HighScoresWritten);
  for (const auto& pipe : {IniPath, DatPath}) EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace orbalo
