// The high-score file's layout, short and long files, and writes that fail or are cut off.
#include "HighScoreFile.h"

#include "TempFolder.h"
#include "WriteFaults.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace orbalo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// A table with entries in several configurations, a negative score and leftover bytes after a short name.
THighScoreTable SampleTable() {
  THighScoreTable table;
  // The long name is stored first and then shortened with SetName, so bytes of the longer name may
  // remain after the new length.
  table.InsertScore(0, 7, 9, 1, "Maximilian", 1200);
  table.Entry(0, 7, 9, 1).SetName("Ann");
  table.InsertScore(0, 7, 9, 2, "Bo", 40);
  table.InsertScore(1, 9, 16, 10, "Easy Rider", -3);
  // 25 letters fill the whole name field, and 0x7FFFFFFF is the largest 32-bit score.
  table.InsertScore(0, 5, 12, 3, "ABCDEFGHIJKLMNOPQRSTUVWXY", 0x7FFFFFFF);
  return table;
}

class HighScoreFileTest : public testing::Test {
 protected:
  test::TTempFolder Folder;
  std::filesystem::path Path = Folder / "orbalo.dat";
};

struct TOffsetCase {
  std::int32_t Mode, Colors, Grid, Rank;
  std::size_t Offset;
};

class HighScoreOffsetTest : public testing::TestWithParam<TOffsetCase> {};

// Each entry is 30 bytes: a length byte, 25 name bytes and a 4-byte little-endian score at +26.
// Ranks 1 to 10 take 300 bytes per grid, grids 9 to 16 take 2400 per colour count, and colours 5
// to 9 take 12000 per mode. For example mode 1, 9 colours, grid 16, rank 10 gives 12000 + 4*2400 +
// 7*300 + 9*30 = 23970.
TEST_P(HighScoreOffsetTest, PutsAnEntryAtItsByteOffset) {
  const auto& c = GetParam();
  THighScoreTable table;
  table.InsertScore(c.Mode, c.Colors, c.Grid, c.Rank, "Zoe", 0x01020304);
  const std::string file = EncodeHighScores(table);
  ASSERT_EQ(file.size(), 24000u);
  EXPECT_EQ(file.substr(c.Offset, 4), std::string("\x03Zoe", 4));
  EXPECT_EQ(file.substr(c.Offset + 26, 4), std::string("\x04\x03\x02\x01", 4));
  // Eight bytes are not zero: the length 3, "Zoe" and the four score bytes. Every unused byte of
  // the file is zero.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\0'), 24000 - 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, HighScoreOffsetTest,
                         testing::Values(TOffsetCase{0, 7, 9, 1, 4800}, TOffsetCase{1, 9, 16, 10, 23970},
                                         TOffsetCase{0, 5, 9, 1, 0}, TOffsetCase{1, 5, 9, 1, 12000},
                                         TOffsetCase{0, 6, 9, 1, 2400}, TOffsetCase{0, 5, 10, 2, 330}));

TEST_F(HighScoreFileTest, RoundTripKeepsEveryByte) {
  const THighScoreTable table = SampleTable();
  ASSERT_TRUE(SaveHighScores(Path, table));
  const std::string first = ReadBytes(Path);
  // The saved file must equal the in-memory encoding byte for byte, leftover name bytes included.
  EXPECT_EQ(first, EncodeHighScores(table));

  THighScoreTable loaded;
  LoadHighScores(Path, loaded);
  EXPECT_EQ(loaded.Entry(0, 7, 9, 1).NameText(), "Ann");
  EXPECT_EQ(loaded.Entry(0, 7, 9, 1).Score, 1200);
  EXPECT_EQ(loaded.Entry(1, 9, 16, 10).Score, -3);
  EXPECT_EQ(loaded.Entry(0, 5, 12, 3).Score, 0x7FFFFFFF);
  ASSERT_TRUE(SaveHighScores(Path, loaded));
  EXPECT_EQ(ReadBytes(Path), first);
}

TEST_F(HighScoreFileTest, MissingFileEmptiesEveryTable) {
  THighScoreTable table = SampleTable();
  // Loading from a missing file clears a table that already held scores; it does not leave the old
  // entries in place.
  LoadHighScores(Path, table);
  EXPECT_EQ(EncodeHighScores(table), std::string(24000, '\0'));
}

TEST_F(HighScoreFileTest, FileCutInsideANameKeepsTheEntriesBeforeIt) {
  const std::string full = EncodeHighScores(SampleTable());
  WriteBytes(Path, full.substr(0, 4800 + 30 + 2));  // inside the name of rank 2 of normal, 7, 9 x 9
  THighScoreTable table;
  LoadHighScores(Path, table);
  EXPECT_EQ(table.Entry(0, 7, 9, 1).NameText(), "Ann");
  EXPECT_EQ(table.Entry(0, 7, 9, 1).Score, 1200);
  // Entry 2 starts at 4830, and the cut at 4832 keeps its length byte and 'B'. Those bytes are
  // kept as they arrived and the rest stays zero, but the entry still counts as empty.
  EXPECT_EQ(table.Entry(0, 7, 9, 2).Name[0], 2);
  EXPECT_EQ(table.Entry(0, 7, 9, 2).Name[1], 'B');
  EXPECT_EQ(table.Entry(0, 7, 9, 2).Name[2], 0);
  EXPECT_TRUE(table.Entry(0, 7, 9, 2).IsEmpty());
  EXPECT_TRUE(table.Entry(1, 9, 16, 10).Name[0] == 0 && table.Entry(1, 9, 16, 10).Score == 0);
}

TEST_F(HighScoreFileTest, FileCutInsideAScoreKeepsTheBytesThatArrived) {
  THighScoreTable table;
  table.Slot(0).Score = 0x01020304;
  // The score of slot 0 begins at byte 26, so 28 bytes give only its low two bytes.
  WriteBytes(Path, EncodeHighScores(table).substr(0, 28));
  LoadHighScores(Path, table);
  // The bytes 0x04 and 0x03 arrived and the missing high bytes read as zero, so 0x01020304 becomes
  // 0x0304.
  EXPECT_EQ(table.Slot(0).Score, 0x0304);
}

TEST_F(HighScoreFileTest, LongerFileIsReadUpTo24000BytesAndSavedShort) {
  const std::string full = EncodeHighScores(SampleTable());
  // 500 trailing bytes are appended; loading has to ignore them rather than fail.
  WriteBytes(Path, full + std::string(500, '\x7F'));
  THighScoreTable table;
  LoadHighScores(Path, table);
  EXPECT_EQ(EncodeHighScores(table), full);
  ASSERT_TRUE(SaveHighScores(Path, table));
  EXPECT_EQ(std::filesystem::file_size(Path), 24000u);
}

TEST_F(HighScoreFileTest, NameLengthAbove25IsLimitedTo25) {
  std::string file(24000, '\0');
  // A stored length of 200 is clamped to 25. The score is still read at byte 26, because the name
  // field always takes 25 bytes whatever the length says.
  file[0] = static_cast<char>(200);
  std::fill_n(file.begin() + 1, 25, 'x');
  file[26] = 5;
  THighScoreTable table;
  DecodeHighScores(file, table);
  EXPECT_EQ(table.Slot(0).Name[0], 25);
  EXPECT_EQ(table.Slot(0).NameText(), std::string(25, 'x'));
  EXPECT_EQ(table.Slot(0).Score, 5);
}

TEST_F(HighScoreFileTest, ClearedNamesStayInTheFileWithScoreZero) {
  THighScoreTable table = SampleTable();
  table.ClearTable(0, 7, 9);
  ASSERT_TRUE(SaveHighScores(Path, table));
  const std::string file = ReadBytes(Path);
  // The literal is split in two because "\x03Ann" would be parsed as one hex escape that swallows
  // the A. The name bytes survive ClearTable.
  EXPECT_EQ(file.substr(4800, 4), std::string("\x03" "Ann", 4));
  // Byte 4826 is 4800 + 26, the score of rank 1, which ClearTable set to zero.
  EXPECT_EQ(file.substr(4826, 4), std::string(4, '\0'));
}

TEST_F(HighScoreFileTest, FailureInTheMiddleOfAWriteLeavesTheOldFileWhole) {
  THighScoreTable old;
  old.InsertScore(0, 7, 9, 1, "Old", 10);
  ASSERT_TRUE(SaveHighScores(Path, old));
  const std::string oldBytes = ReadBytes(Path);

  // The save is made to fail partway through. The old bytes must survive, and the listing shows
  // that no partly written file is left next to the real one.
  EXPECT_FALSE(SaveHighScores(Path, SampleTable(), test::FailAfter(12000)));
  EXPECT_EQ(ReadBytes(Path), oldBytes);
  EXPECT_EQ(Folder.Listing(), "orbalo.dat");
}

// A child process saves two tables in turn, slowly and without end, and is killed at a random moment after its
// first save; whatever moment that was, the file must hold one of the two tables exactly.
TEST_F(HighScoreFileTest, KilledWriterLeavesTheOldOrTheNewFile) {
  THighScoreTable first;
  first.InsertScore(0, 7, 9, 1, "First", 111);
  const THighScoreTable second = SampleTable();
  const std::string firstBytes = EncodeHighScores(first);
  const std::string secondBytes = EncodeHighScores(second);
  ASSERT_TRUE(SaveHighScores(Path, first));

  // The seed goes into the failure message through SCOPED_TRACE, so a failing run can be repeated
  // with the same kill delays.
  const auto seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 16; ++round) {
    // The pipe is the start signal. The child closes its write end after the first save, and the
    // parent's read then returns end of file, but only once the parent has closed its own copy of
    // the write end as well.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(started[0]);
      for (long i = 0;; ++i) {
        // The writes alternate between two known tables, so at any moment the only valid contents
        // are those two. Writing in 16-byte pieces makes it more likely that the kill lands in the
        // middle of a save.
        SaveHighScores(Path, i % 2 == 0 ? second : first, test::InChunks(16));
        if (i == 0) ::close(started[1]);
      }
    }
    ::close(started[1]);
    // The pipe reads end of file once the first save is through (or the child is gone).
    char none = 0;
    // A read cut short by a signal is retried; any other result, data or end of file, ends the
    // wait.
    while (::read(started[0], &none, 1) < 0 && errno == EINTR) {
    }
    ::close(started[0]);
    // The random delay of up to 20 ms spreads the kill over different points in the child's save
    // loop.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child loops forever, so any exit other than by a signal means the save loop broke.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

    const std::string bytes = ReadBytes(Path);
    EXPECT_TRUE(bytes == firstBytes || bytes == secondBytes) << "round " << round << ": " << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace orbalo
