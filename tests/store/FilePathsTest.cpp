// The data files are named after the executable.
#include "FilePaths.h"

#include <gtest/gtest.h>

#include <string>

namespace orbalo {
namespace {

struct TPathCase {
  std::string Executable, Settings, HighScores;
};

class FilePathsTest : public testing::TestWithParam<TPathCase> {};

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

}  // namespace
}  // namespace orbalo
