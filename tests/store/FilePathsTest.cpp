// Where the files lie: named after the executable in a portable copy, in the player's folders when installed.
#include "FilePaths.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace orbalo {
namespace {

struct TPathCase {
  std::string Executable, Settings, HighScores;
};

class FilePathsTest : public testing::TestWithParam<TPathCase> {};

// The cases show the rule: only a dot in the file name itself starts an extension, and the last
// such extension is replaced while any other dot stays. For example "/opt/orbalo.1.2" loses ".2"
// and becomes "/opt/orbalo.1.ini". A dot in a folder such as "my.games" is not touched. A name
// without a dot, such as "orbalo", just gets ".ini" or ".dat" added. The stem keeps its letter
// case, so "ORBALO.EXE" gives "ORBALO.ini".
TEST_P(FilePathsTest, ReplaceOrAppendTheExtension) {
  EXPECT_EQ(SettingsPathFor(GetParam().Executable), GetParam().Settings);
  EXPECT_EQ(HighScorePathFor(GetParam().Executable), GetParam().HighScores);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilePathsTest,
    testing::Values(TPathCase{"orbalo", "orbalo.ini", "orbalo.dat"},
                    TPathCase{"/opt/games/orbalo", "/opt/games/orbalo.ini", "/opt/games/orbalo.dat"},
                    TPathCase{"/opt/games/ORBALO.EXE", "/opt/games/ORBALO.ini", "/opt/games/ORBALO.dat"},
                    TPathCase{"/opt/my.games/orbalo", "/opt/my.games/orbalo.ini", "/opt/my.games/orbalo.dat"},
                    TPathCase{"/opt/orbalo.1.2", "/opt/orbalo.1.ini", "/opt/orbalo.1.dat"}));

// The folders of one player's home, with the variables of each case set or not.
struct TLocationCase {
  // Becomes the generated test name through the lambda at the instantiation, so it must hold only
  // letters, digits and underscores.
  std::string Name;
  // Brace-initialised from four strings: the home, then the config, data and state base folders,
  // matching XDG_CONFIG_HOME and XDG_DATA_HOME in the process test below; an empty string stands
  // for an unset variable.
  TUserFolders User;
  std::string Settings, HighScores, PlayerSounds, State;
};

class InstalledLocationsTest : public testing::TestWithParam<TLocationCase> {};

// The executable lies in prefix/bin and the shipped folder is given relative to it. The results
// are compared as whole paths, so the setting and score paths must come out absolute and already
// joined.
TEST_P(InstalledLocationsTest, FollowTheBaseDirectoryVariables) {
  // No maker.ini beside the executable: an installed copy.
  test::TTempFolder prefix;
  // "../share/orbalo" is joined to the executable's folder and collapsed, since the next lines
  // expect prefix/share/orbalo with no ".." left in it.
  const TFileLocations files = LocateFiles(prefix / "bin/orbalo", GetParam().User, "../share/orbalo");
  EXPECT_FALSE(files.Portable);
  EXPECT_EQ(files.ShippedDir, prefix / "share/orbalo");
  EXPECT_EQ(files.MakerPath, prefix / "share/orbalo/maker.ini");
  EXPECT_EQ(files.SettingsPath, GetParam().Settings);
  EXPECT_EQ(files.HighScorePath, GetParam().HighScores);
  EXPECT_EQ(files.PlayerSoundDir, GetParam().PlayerSounds);
  EXPECT_EQ(files.StateDir, GetParam().State);
}

// Each base folder is used only when its variable is an absolute path, with "orbalo" added below
// it. Otherwise it falls back to .config, .local/share or .local/state under the home. Both high
// scores and player sounds sit in the data folder, settings in the config folder, and state in the
// state folder. "./data" and "state/" count as relative just like "cfg".
INSTANTIATE_TEST_SUITE_P(Cases, InstalledLocationsTest,
                         testing::Values(TLocationCase{"NoVariablesGiveTheHomeDefaults",
                                                       {"/home/ann", "", "", ""},
                                                       "/home/ann/.config/orbalo/orbalo.ini",
                                                       "/home/ann/.local/share/orbalo/orbalo.dat",
                                                       "/home/ann/.local/share/orbalo/sounds",
                                                       "/home/ann/.local/state/orbalo"},
                                         TLocationCase{"SetVariablesWin",
                                                       {"/home/ann", "/cfg", "/data", "/state"},
                                                       "/cfg/orbalo/orbalo.ini",
                                                       "/data/orbalo/orbalo.dat",
                                                       "/data/orbalo/sounds",
                                                       "/state/orbalo"},
                                         TLocationCase{"RelativeVariablesAreIgnored",
                                                       {"/home/ann", "cfg", "./data", "state/"},
                                                       "/home/ann/.config/orbalo/orbalo.ini",
                                                       "/home/ann/.local/share/orbalo/orbalo.dat",
                                                       "/home/ann/.local/share/orbalo/sounds",
                                                       "/home/ann/.local/state/orbalo"},
                                         TLocationCase{"RootIsAPlayerLikeAnyOther",
                                                       {"/root", "", "", ""},
                                                       "/root/.config/orbalo/orbalo.ini",
                                                       "/root/.local/share/orbalo/orbalo.dat",
                                                       "/root/.local/share/orbalo/sounds",
                                                       "/root/.local/state/orbalo"}),
                         [](const testing::TestParamInfo<TLocationCase>& param) { return param.param.Name; });

// A maker.ini beside the executable makes the copy portable even with every base variable set to
// an absolute folder. All files then sit in that folder, and the relative shipped folder is not
// used at all.
TEST(PortableLocations, KeepEveryFileBesideTheExecutable) {
  test::TTempFolder folder;
  test::WriteBytes(folder / "maker.ini", "[Maker]\n");
  const TFileLocations files =
      LocateFiles(folder / "orbalo", {"/home/ann", "/cfg", "/data", "/state"}, "../share/orbalo");
  EXPECT_TRUE(files.Portable);
  EXPECT_EQ(files.ShippedDir, folder.Path());
  EXPECT_EQ(files.MakerPath, folder / "maker.ini");
  EXPECT_EQ(files.SettingsPath, folder / "orbalo.ini");
  EXPECT_EQ(files.HighScorePath, folder / "orbalo.dat");
  // An empty path: a portable copy has no separate folder for player sounds.
  EXPECT_EQ(files.PlayerSoundDir, std::filesystem::path());
  EXPECT_EQ(files.StateDir, folder.Path());
}

// Sets an environment variable for one test, or clears it, and puts back what was there.
class TEnvironmentVariable {
 public:
  // The old value is copied into Old_ before setenv runs, because setenv may overwrite or free the
  // storage that getenv pointed to. Old_ stays empty when the variable was unset, and that tells
  // the destructor to unset it again.
  TEnvironmentVariable(const char* name, const char* value) : Name_(name) {
    if (const char* old = std::getenv(name)) Old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Objects are destroyed in reverse order of construction, so nested or repeated guards on one
  // name restore the values layer by layer.
  ~TEnvironmentVariable() {
    if (Old_) {
      ::setenv(Name_, Old_->c_str(), 1);
    } else {
      ::unsetenv(Name_);
    }
  }

 private:
  // Only the pointer is kept, so the name passed in has to outlive the object; every call here
  // passes a string literal.
  const char* Name_;
  std::optional<std::string> Old_;
};

// XDG_DATA_HOME is cleared, so an unset variable has to come back as an empty DataHome, not as a
// default folder.
TEST(UserFolders, ComeFromTheEnvironmentAndTheHomeFromThePasswordDatabaseWithoutHome) {
  const TEnvironmentVariable config("XDG_CONFIG_HOME", "/somewhere/config");
  const TEnvironmentVariable data("XDG_DATA_HOME", nullptr);
  {
    const TEnvironmentVariable home("HOME", "/home/ann");
    const TUserFolders user = TUserFolders::OfProcess();
    EXPECT_EQ(user.Home, "/home/ann");
    EXPECT_EQ(user.ConfigHome, "/somewhere/config");
    EXPECT_EQ(user.DataHome, "");
  }
  // The inner HOME guard put the old value back at the closing brace, and this one removes HOME
  // entirely. OfProcess must then still give an absolute home, which by the test's name comes from
  // the password database.
  const TEnvironmentVariable home("HOME", nullptr);
  EXPECT_TRUE(TUserFolders::OfProcess().Home.is_absolute());
}

TEST(PrivateFolders, AreMadeForTheOwnerAloneAndLeaveExistingOnesAsTheyWere) {
  test::TTempFolder folder;
  // Giving the existing folder a known mode first lets the check below prove that
  // MakePrivateFolders leaves it unchanged.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  ASSERT_TRUE(MakePrivateFolders(folder / "config/orbalo"));
  // A second call on folders that now exist has to report success too, not fail with "already
  // exists".
  ASSERT_TRUE(MakePrivateFolders(folder / "config/orbalo"));
  for (const char* made : {"config", "config/orbalo"}) {
    struct stat status {};
    ASSERT_EQ(::stat((folder / made).c_str(), &status), 0) << made;
    // The mask keeps only the permission bits; 0700 means read, write and search for the owner and
    // nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
  }
  struct stat status {};
  ASSERT_EQ(::stat(folder.Path().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0755u);

  test::WriteBytes(folder / "file", "x");
  // A regular file standing where a folder is needed makes the call return false.
  EXPECT_FALSE(MakePrivateFolders(folder / "file/orbalo"));
}

}  // namespace
}  // namespace orbalo
