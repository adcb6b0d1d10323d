// Replacing a file in one step: the new bytes arrive whole or the old file stays.
#include "AtomicFile.h"

#include "TempFolder.h"
#include "WriteFaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace orbalo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class AtomicFileTest : public testing::Test {
 protected:
  test::TTempFolder Folder;
  std::filesystem::path Path = Folder / "orbalo.dat";
};

TEST_F(AtomicFileTest, CreatesANewFile) {
  ASSERT_TRUE(WriteFileAtomically(Path, "new bytes"));
  EXPECT_EQ(ReadBytes(Path), "new bytes");
  EXPECT_EQ(Folder.Listing(), "orbalo.dat");
}

TEST_F(AtomicFileTest, ReplacesAnOldFileAndKeepsItsPermissions) {
  WriteBytes(Path, "old bytes, longer than the new ones");
  std::filesystem::permissions(Path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(Path, "new"));
  EXPECT_EQ(ReadBytes(Path), "new");
  EXPECT_EQ(std::filesystem::status(Path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST_F(AtomicFileTest, FollowsASymbolicLinkToTheRealFile) {
  const auto real = Folder / "real.dat";
  WriteBytes(real, "old");
  std::filesystem::create_symlink(real, Path);
  ASSERT_TRUE(WriteFileAtomically(Path, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(Path));
  EXPECT_EQ(ReadBytes(real), "new");
}

struct TFaultCase {
  const char* Name;
  std::size_t Limit;
};

class AtomicFileFaultTest : public AtomicFileTest, public testing::WithParamInterface<TFaultCase> {};

TEST_P(AtomicFileFaultTest, FailureAnywhereLeavesTheOldFileAndNoTemporaryFile) {
  WriteBytes(Path, "the old content");
  const std::string bytes(10000, 'n');
  EXPECT_FALSE(WriteFileAtomically(Path, bytes, test::FailAfter(GetParam().Limit)));
  EXPECT_EQ(ReadBytes(Path), "the old content");
  EXPECT_EQ(Folder.Listing(), "orbalo.dat");
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileFaultTest,
                         testing::Values(TFaultCase{"AtOnce", 0}, TFaultCase{"AfterOneByte", 1},
                                         TFaultCase{"HalfWay", 5000}, TFaultCase{"BeforeTheLastByte", 9999}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(AtomicFileTest, WriterThatMakesNoProgressFails) {
  WriteBytes(Path, "old");
  EXPECT_FALSE(WriteFileAtomically(Path, "new", [](int, const char*, std::size_t) -> std::ptrdiff_t { return 0; }));
  EXPECT_EQ(ReadBytes(Path), "old");
}

TEST_F(AtomicFileTest, ShortWritesAreContinued) {
  ASSERT_TRUE(WriteFileAtomically(Path, std::string(1000, 'x'), test::InChunks(7)));
  EXPECT_EQ(ReadBytes(Path), std::string(1000, 'x'));
}

TEST_F(AtomicFileTest, FolderInPlaceOfTheFileFails) {
  std::filesystem::create_directory(Path);
  EXPECT_FALSE(WriteFileAtomically(Path, "new"));
  EXPECT_TRUE(std::filesystem::is_directory(Path));
  EXPECT_EQ(Folder.Listing(), "orbalo.dat");
}

// Sets the immutable flag on a folder, so that not even root can add a file to it (the files in it stay
// writable), and clears it again. Where the file system or the machine has no such flag, Locked() is false.
class TImmutableFolder {
 public:
  explicit TImmutableFolder(const std::filesystem::path& folder) : Folder_(folder) {
    Locked_ = std::system(("chattr +i '" + Folder_.string() + "' 2>/dev/null").c_str()) == 0;
  }
  ~TImmutableFolder() {
    if (Locked_) std::system(("chattr -i '" + Folder_.string() + "'").c_str());
  }
  bool Locked() const { return Locked_; }

 private:
  std::filesystem::path Folder_;
  bool Locked_ = false;
};

TEST_F(AtomicFileTest, FolderThatTakesNoNewFilesHasItsFileWrittenInPlace) {
  WriteBytes(Path, "old bytes, longer than the new ones");
  {
    const TImmutableFolder folder(Folder.Path());
    if (!folder.Locked()) GTEST_SKIP() << "no immutable flag here";
    ASSERT_TRUE(WriteFileAtomically(Path, "new"));
    EXPECT_FALSE(WriteFileAtomically(Folder / "absent.dat", "new"));
  }
  EXPECT_EQ(ReadBytes(Path), "new");
  EXPECT_EQ(Folder.Listing(), "orbalo.dat");
}

TEST_F(AtomicFileTest, MissingFolderFails) { EXPECT_FALSE(WriteFileAtomically(Folder / "gone" / "x.dat", "new")); }

}  // namespace
}  // namespace orbalo
