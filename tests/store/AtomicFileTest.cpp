// Replacing a file in one step: the new bytes arrive whole or the old file stays.
#include "AtomicFile.h"

#include "TempFolder.h"
#include "WriteFaults.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace orbalo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Each test gets a fresh temporary folder with orbalo.dat not yet created. Comparing Listing()
// with that single name proves no temporary file was left beside it.
class AtomicFileTest : public testing::Test {
 protected:
  test::TTempFolder Folder;
  // Declared after Folder because it is built from it; members initialise in declaration order.
  std::filesystem::path Path = Folder / "orbalo.dat";
};

TEST_F(AtomicFileTest, CreatesANewFile) {
  ASSERT_TRUE(WriteFileAtomically(Path, "new bytes"));
  EXPECT_EQ(ReadBytes(Path), "new bytes");
  EXPECT_EQ(Folder.Listing(), "orbalo.dat");
}

TEST_F(AtomicFileTest, ReplacesAnOldFileAndKeepsItsPermissions) {
  // The old content is longer than the new, so a replacement that kept the old tail would show.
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
  // The link itself stays a link; only the file it points to receives the bytes.
  EXPECT_TRUE(std::filesystem::is_symlink(Path));
  EXPECT_EQ(ReadBytes(real), "new");
}

struct TFaultCase {
  const char* Name;
  // Handed to test::FailAfter. The four cases run from 0 to 9999 of the 10000 bytes written.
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

// The name lambda turns each case's Name into the test-name suffix, giving, for example,
// Cases/AtomicFileFaultTest.FailureAnywhereLeavesTheOldFileAndNoTemporaryFile/HalfWay.
INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileFaultTest,
                         testing::Values(TFaultCase{"AtOnce", 0}, TFaultCase{"AfterOneByte", 1},
                                         TFaultCase{"HalfWay", 5000}, TFaultCase{"BeforeTheLastByte", 9999}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(AtomicFileTest, WriterThatMakesNoProgressFails) {
  WriteBytes(Path, "old");
  // A write function that returns 0 on every call never advances. The save must report failure and
  // keep "old" instead of calling it again without end.
  EXPECT_FALSE(WriteFileAtomically(Path, "new", [](int, const char*, std::size_t) -> std::ptrdiff_t { return 0; }));
  EXPECT_EQ(ReadBytes(Path), "old");
}

TEST_F(AtomicFileTest, ShortWritesAreContinued) {
  // 1000 bytes are written through test::InChunks(7). The file must still hold all of them, so
  // partial writes have to be continued from where they stopped.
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
    // Locked_ is true only when chattr exits with 0. Its error output is dropped, and the path is
    // quoted for the shell.
    Locked_ = std::system(("chattr +i '" + Folder_.string() + "' 2>/dev/null").c_str()) == 0;
  }
  // A folder left immutable could not be removed after the test.
  ~TImmutableFolder() {
    // Only a flag this object set is cleared; a failure is recorded, not thrown.
    if (Locked_ && std::system(("chattr -i '" + Folder_.string() + "'").c_str()) != 0)
      ADD_FAILURE() << "chattr -i failed on " << Folder_;
  }
  bool Locked() const { return Locked_; }

 private:
  std::filesystem::path Folder_;
  bool Locked_ = false;
};

// With no new file allowed in the folder, no temporary file can be made beside the target, so the
// existing file must be overwritten and truncated in place. A new name cannot be created at all.
TEST_F(AtomicFileTest, FolderThatTakesNoNewFilesHasItsFileWrittenInPlace) {
  WriteBytes(Path, "old bytes, longer than the new ones");
  {
    // The destructor clears the flag at the end of the block, before the checks below and also
    // when GTEST_SKIP leaves early.
    const TImmutableFolder folder(Folder.Path());
    if (!folder.Locked()) GTEST_SKIP() << "no immutable flag here";
    ASSERT_TRUE(WriteFileAtomically(Path, "new"));
    EXPECT_FALSE(WriteFileAtomically(Folder / "absent.dat", "new"));
  }
  EXPECT_EQ(ReadBytes(Path), "new");
  EXPECT_EQ(Folder.Listing(), "orbalo.dat");
}

TEST_F(AtomicFileTest, MissingFolderFails) { EXPECT_FALSE(WriteFileAtomically(Folder / "gone" / "x.dat", "new")); }

// Uses lstat, so a link reports its own status, not its target's. A failing call is recorded and
// the zeroed struct is returned.
struct stat StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// Whatever stands at the file's name that is not a regular file, or leads to none, is never written.
struct TNotAFileCase {
  const char* Name;
  // Makes the thing at path; returns what the test checks afterwards (the path itself or a link's target).
  std::filesystem::path (*Make)(const std::filesystem::path& path);
};

class NotAFileTest : public AtomicFileTest, public testing::WithParamInterface<TNotAFileCase> {};

// An unchanged inode and mode show the thing was neither written through nor swapped for a new
// file. The is_symlink check shows a link was not replaced by a regular file.
TEST_P(NotAFileTest, IsNeitherWrittenIntoNorReplaced) {
  const std::filesystem::path made = GetParam().Make(Path);
  const struct stat before = StatusOf(made);
  const bool pathWasLink = std::filesystem::is_symlink(Path);

  EXPECT_FALSE(WriteFileAtomically(Path, "new"));

  const struct stat after = StatusOf(made);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(std::filesystem::is_symlink(Path), pathWasLink);
}

std::filesystem::path MakePipe(const std::filesystem::path& path) {
  EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
  return path;
}

// Path becomes the link, but the pipe is returned so that its status is what gets compared.
std::filesystem::path MakeLinkToPipe(const std::filesystem::path& path) {
  const auto pipe = MakePipe(path.parent_path() / "pipe");
  std::filesystem::create_symlink(pipe, path);
  return pipe;
}

std::filesystem::path MakeLinkToFolder(const std::filesystem::path& path) {
  std::filesystem::create_directory(path.parent_path() / "folder");
  std::filesystem::create_symlink(path.parent_path() / "folder", path);
  return path.parent_path() / "folder";
}

// A dangling link. The link itself is returned, and lstat can still read it.
std::filesystem::path MakeLinkToNothing(const std::filesystem::path& path) {
  std::filesystem::create_symlink(path.parent_path() / "nothing", path);
  return path;
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFileTest,
                         testing::Values(TNotAFileCase{"Pipe", MakePipe}, TNotAFileCase{"LinkToPipe", MakeLinkToPipe},
                                         TNotAFileCase{"LinkToFolder", MakeLinkToFolder},
                                         TNotAFileCase{"LinkToNothing", MakeLinkToNothing}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(AtomicFileTest, ReadOnlyFileIsLeftAloneWhoeverSaves) {
  WriteBytes(Path, "old");
  // The existing comment says CI runs as root, where the mode does not stop writing. The refusal
  // must therefore come from the 0444 mode itself, and the mode must stay as it was.
  ASSERT_EQ(::chmod(Path.c_str(), 0444), 0);
  EXPECT_FALSE(WriteFileAtomically(Path, "new"));
  EXPECT_EQ(ReadBytes(Path), "old");
  EXPECT_EQ(StatusOf(Path).st_mode & 07777, 0444u);
}

// Owners and groups of other users can only be set up by root; CI runs as root.
class SharedFileTest : public AtomicFileTest {
 protected:
  // Plain numeric ids. chown accepts them without any matching account.
  static constexpr uid_t Ann = 40001;
  static constexpr uid_t Bob = 40002;
  static constexpr gid_t Games = 40060;

  void SetUp() override {
    // Skips unless the effective uid is 0; the checks below depend on chown and setuid.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  }
};

TEST_F(SharedFileTest, ReplacedFileKeepsItsOwnerGroupAndMode) {
  WriteBytes(Path, "old");
  // Without the owner, group and mode being carried over, a file that root saves anew would belong
  // to root.
  ASSERT_EQ(::chown(Path.c_str(), Ann, Games), 0);
  ASSERT_EQ(::chmod(Path.c_str(), 0664), 0);
  ASSERT_TRUE(WriteFileAtomically(Path, "new"));
  const struct stat after = StatusOf(Path);
  EXPECT_EQ(after.st_uid, Ann);
  EXPECT_EQ(after.st_gid, Games);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
  EXPECT_EQ(ReadBytes(Path), "new");
}

// Ann's file in a folder shared by the group: Bob, a member, saves. The file must stay Ann's, so that her next
// save does not fail.
TEST_F(SharedFileTest, AnotherMembersSaveLeavesTheFileToItsOwner) {
  // A folder owned by root with group Games at 0775, so any member of the group may create files
  // in it.
  ASSERT_EQ(::chown(Folder.Path().c_str(), 0, Games), 0);
  ASSERT_EQ(::chmod(Folder.Path().c_str(), 0775), 0);
  WriteBytes(Path, "Ann's old records");
  ASSERT_EQ(::chown(Path.c_str(), Ann, Games), 0);
  ASSERT_EQ(::chmod(Path.c_str(), 0664), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // In the child, setgroups and setgid must come before setuid, because after it the process can
  // no longer change them. _exit reports 0 only if both the identity change and the save
  // succeeded, without running the test framework's exit handlers in the child.
  if (child == 0) {
    const gid_t groups[] = {Games};
    const bool becameBob = ::setgroups(1, groups) == 0 && ::setgid(Bob) == 0 && ::setuid(Bob) == 0;
    ::_exit(becameBob && WriteFileAtomically(Path, "Bob's save") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Bob's failure only shows through the child's exit status.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "Bob's save failed";

  const struct stat after = StatusOf(Path);
  EXPECT_EQ(after.st_uid, Ann);
  EXPECT_EQ(after.st_gid, Games);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
  EXPECT_EQ(ReadBytes(Path), "Bob's save");
}

// A process that has ended, so that its number names no running process (for the moment).
pid_t EndedProcess() {
  // The child exits at once. After waitpid reaps it, its number is free until it is reused.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(AtomicFileTest, RemovesTheTemporaryFilesOfSavesWhoseProcessIsGone) {
  const std::string gone = std::to_string(EndedProcess());
  // The test's parent is alive for the whole test, so its files must survive.
  const std::string running = std::to_string(::getppid());
  WriteBytes(Path, "old");
  // Only this file, named after the ended process, should be removed by the save.
  WriteBytes(Folder / ("orbalo.dat." + gone + "-42.tmp"), "left by a save");
  // Another process's, and names that only look alike.
  std::vector<std::string> kept = {"orbalo.dat." + running + "-42.tmp", "orbalo.dat.x" + gone + "-42.tmp",
                                   "orbalo.dat." + gone + "-.tmp", "other.dat." + gone + "-42.tmp"};
  for (const std::string& name : kept) WriteBytes(Folder / name, "left by a save");

  ASSERT_TRUE(WriteFileAtomically(Path, "new"));

  // Expected listing: the kept names plus orbalo.dat, sorted and joined by single spaces. The
  // ended process's file must be missing from it.
  kept.push_back("orbalo.dat");
  std::sort(kept.begin(), kept.end());
  std::string listing;
  for (const std::string& name : kept) listing += (listing.empty() ? "" : " ") + name;
  EXPECT_EQ(Folder.Listing(), listing);
}

}  // namespace
}  // namespace orbalo
