// The saved-game file: its exact layout, the round trip through a file, and every kind of file that must not
// be taken for a game.
#include "SavedGameFile.h"
#include "SavedGameSample.h"

#include "Crc32.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>

namespace orbalo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Reads four bytes as a little-endian signed word. The unsigned char cast stops a byte of 0x80 or
// more from sign-extending into the higher bits, so D2 04 00 00 gives 1234.
std::int32_t WordAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return static_cast<std::int32_t>(value);
}

// The inverse of WordAt: the low byte is stored first.
void PutWord(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFFU);
}

// Works on a copy and XORs one byte; at() throws on an offset past the end rather than writing out
// of bounds.
std::string FlipBits(std::string bytes, std::size_t offset, unsigned mask) {
  bytes.at(offset) = static_cast<char>(static_cast<unsigned char>(bytes.at(offset)) ^ mask);
  return bytes;
}

// Writes a fresh check over a changed file, as a program that means to fool the reader would.
void Reseal(std::string& bytes) { PutWord(bytes, 1132, Crc32(std::string_view(bytes).substr(0, 1132))); }

// The file is 1136 bytes: an 8-byte magic, words from offset 8, and a board of 16*16 words from 88
// to 1111. Further words follow up to 1128, and the CRC-32 of the first 1132 bytes sits at 1132.
TEST(SavedGameFormat, LaysTheFieldsOutInOrderAndClosesWithTheirCheck) {
  const TSavedGame game = SampleSavedGame();
  const std::string bytes = EncodeSavedGame(game);
  ASSERT_EQ(bytes.size(), 1136u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("ORBSAVE\x1A", 8));
  EXPECT_EQ(WordAt(bytes, 8), 1);
  EXPECT_EQ(WordAt(bytes, 12), 12);
  EXPECT_EQ(WordAt(bytes, 16), 9);
  EXPECT_EQ(WordAt(bytes, 20), 1);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(WordAt(bytes, 24 + 4 * i), game.ColorOrder[i]) << "order " << i;
  EXPECT_EQ(WordAt(bytes, 88), 9);
  EXPECT_EQ(WordAt(bytes, 88 + 4 * 11), 1);
  EXPECT_EQ(WordAt(bytes, 88 + 4 * (16 * 11)), 4);
  EXPECT_EQ(WordAt(bytes, 88 + 4 * (16 * 6 + 7)), 2);
  EXPECT_EQ(WordAt(bytes, 1112), 5);
  EXPECT_EQ(WordAt(bytes, 1116), 9);
  EXPECT_EQ(WordAt(bytes, 1120), 1);
  EXPECT_EQ(WordAt(bytes, 1124), 140);
  // 1234 stored little-endian as D2 04 00 00.
  EXPECT_EQ(bytes.substr(1128, 4), std::string("\xD2\x04\x00\x00", 4));
  EXPECT_EQ(static_cast<std::uint32_t>(WordAt(bytes, 1132)), Crc32(std::string_view(bytes).substr(0, 1132)));
  // 0xCBF43926 is the standard CRC-32 check value for "123456789", which ties Crc32 to that
  // standard.
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);
}

TEST(SavedGameFormat, DecodesWhatItEncodes) {
  const TSavedGameRead read = DecodeSavedGame(EncodeSavedGame(SampleSavedGame()));
  ASSERT_TRUE(read.Game.has_value()) << read.Problem;
  EXPECT_EQ(*read.Game, SampleSavedGame());
  EXPECT_EQ(read.Problem, "");
}

struct TDamageCase {
  std::string Name;
  // Turns a good encoded file into the damaged one under test.
  std::function<std::string(std::string)> Damage;
  std::string Problem;
};

class DamagedSavedGame : public testing::TestWithParam<TDamageCase> {};

TEST_P(DamagedSavedGame, IsNoGameAndSaysWhy) {
  const TSavedGameRead read = DecodeSavedGame(GetParam().Damage(EncodeSavedGame(SampleSavedGame())));
  EXPECT_FALSE(read.Game.has_value());
  EXPECT_EQ(read.Problem, GetParam().Problem);
}

// The order of checks shows in the messages. Anything without the exact magic, letter case
// included, is not a saved game. A bare magic is "cut short". The version is judged before the
// length, so version 3 wins even at a wrong size. Any other wrong size gives "length N". The check
// is tested before the range checks, which is why those cases reseal first.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSavedGame,
    testing::Values(
        TDamageCase{"Empty", [](std::string) { return std::string(); }, "not a saved game"},
        TDamageCase{"SettingsText", [](std::string) { return std::string("[General]\nGrid=9\n"); },
                    "not a saved game"},
        TDamageCase{"HighScoreFile", [](std::string) { return std::string(24000, '\0'); }, "not a saved game"},
        TDamageCase{"MagicInOtherCase",
                    [](std::string b) {
                      b[0] = 'o';
                      return b;
                    },
                    "not a saved game"},
        TDamageCase{"MagicAlone", [](std::string b) { return b.substr(0, 8); }, "cut short"},
        TDamageCase{"CutInTheBoard", [](std::string b) { return b.substr(0, 600); }, "length 600"},
        TDamageCase{"LastByteMissing", [](std::string b) { return b.substr(0, 1135); }, "length 1135"},
        TDamageCase{"ByteAppended", [](std::string b) { return b + '\n'; }, "length 1137"},
        TDamageCase{"LaterVersion",
                    [](std::string b) {
                      PutWord(b, 8, 2);
                      Reseal(b);
                      return b;
                    },
                    "version 2"},
        TDamageCase{"LaterVersionOfAnotherLength",
                    [](std::string b) {
                      PutWord(b, 8, 3);
                      return b + std::string(64, '\0');
                    },
                    "version 3"},
        TDamageCase{"ScoreBitFlipped", [](std::string b) { return FlipBits(b, 1128, 0x10); }, "check does not match"},
        TDamageCase{"CheckChanged", [](std::string b) { return FlipBits(b, 1135, 0x01); }, "check does not match"},
        TDamageCase{"ModeTwo",
                    [](std::string b) {
                      PutWord(b, 20, 2);
                      Reseal(b);
                      return b;
                    },
                    "mode out of range"},
        TDamageCase{"BallOutsideTheSquare",
                    [](std::string b) {
                      // A non-zero cell outside the board's square must be rejected even though
                      // the check was rewritten to match.
                      PutWord(b, 88 + 4 * (16 * 12), 1);
                      Reseal(b);
                      return b;
                    },
                    "cell colour out of range"},
        TDamageCase{"FreeCellsOff",
                    [](std::string b) {
                      // The stored free-cell count is raised by one, so it no longer agrees with
                      // the board's empty cells.
                      PutWord(b, 1124, 141);
                      Reseal(b);
                      return b;
                    },
                    "free-cell count does not match the board"}),
    [](const testing::TestParamInfo<TDamageCase>& param) { return param.param.Name; });

class SavedGameFileTest : public testing::Test {
 protected:
  test::TTempFolder Folder;
  std::filesystem::path Path = Folder / "orbalo.sav";
};

TEST_F(SavedGameFileTest, KeepsAGameFromOneRunToTheNext) {
  ASSERT_TRUE(SaveSavedGame(Path, SampleSavedGame()));
  EXPECT_EQ(Folder.Listing(), "orbalo.sav");
  EXPECT_EQ(ReadBytes(Path), EncodeSavedGame(SampleSavedGame()));
  // LoadSavedGame has to give the same game that was saved, read back through the file.
  const TSavedGameRead read = LoadSavedGame(Path);
  ASSERT_TRUE(read.Game.has_value()) << read.Problem;
  EXPECT_EQ(*read.Game, SampleSavedGame());
}

TEST_F(SavedGameFileTest, MissingFileIsNoGameAndNoProblem) {
  const TSavedGameRead read = LoadSavedGame(Path);
  EXPECT_FALSE(read.Game.has_value());
  // An empty Problem lets a caller tell a missing file apart from a damaged one.
  EXPECT_EQ(read.Problem, "");
}

TEST_F(SavedGameFileTest, LongFileIsReportedWithoutReadingItAll) {
  WriteBytes(Path, EncodeSavedGame(SampleSavedGame()) + std::string(1 << 20, 'x'));
  // The reader stops one byte past the expected 1136, so it reports "length 1137" whatever the
  // real size of the file is.
  EXPECT_EQ(LoadSavedGame(Path).Problem, "length 1137");
}

TEST_F(SavedGameFileTest, FolderOrPipeAtThePathReadsAsMissingAndStays) {
  std::filesystem::create_directory(Path);
  EXPECT_FALSE(LoadSavedGame(Path).Game.has_value());
  // RemoveSavedGame leaves anything that is not a regular file where it is.
  RemoveSavedGame(Path);
  EXPECT_TRUE(std::filesystem::is_directory(Path));

  const auto pipe = Folder / "pipe.sav";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening a FIFO for reading blocks until a writer appears, so the load runs on its own thread
  // and a hang shows up as a timeout.
  auto load = std::async(std::launch::async, [&] { return LoadSavedGame(pipe); });
  if (load.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
    // Let the reader go, so that the test ends.
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    FAIL() << "reading a pipe waited for a writer";
  }
  const TSavedGameRead read = load.get();
  EXPECT_FALSE(read.Game.has_value());
  EXPECT_EQ(read.Problem, "");
  RemoveSavedGame(pipe);
  // Like the folder, the FIFO is not removed.
  EXPECT_TRUE(std::filesystem::exists(pipe));
}

TEST_F(SavedGameFileTest, RemovingDeletesTheFileSoItsGameGoesOnOnce) {
  ASSERT_TRUE(SaveSavedGame(Path, SampleSavedGame()));
  RemoveSavedGame(Path);
  // After removal the folder is empty, so the same game cannot be loaded a second time.
  EXPECT_EQ(Folder.Listing(), "");
  EXPECT_FALSE(LoadSavedGame(Path).Game.has_value());
}

}  // namespace
}  // namespace orbalo
