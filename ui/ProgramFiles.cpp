// Turns the store's decision on where files lie into the paths and folders the windows use.
#include "ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

namespace orbalo {

namespace {

// Converts through the path's narrow string form.
QString QtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

bool TProgramFiles::MakeFolders() const {
  // Creates the settings folder, then the high score folder, then the state folder, and stops at
  // the first one that fails.
  return MakePrivateFolders(SettingsPath.parent_path()) && MakePrivateFolders(HighScorePath.parent_path()) &&
         MakePrivateFolders(StateDir);
}

TProgramFiles TProgramFiles::ForExecutable(const QString& executablePath) {
  const std::filesystem::path executable = QFileInfo(executablePath).absoluteFilePath().toStdString();
  TProgramFiles files;
  // Fills only the inherited locations. Sounds then searches the player's folder before the
  // shipped one, and the TSoundFolders constructor leaves out any empty folder path.
  static_cast<TFileLocations&>(files) = LocateFiles(executable, TUserFolders::OfProcess());
  files.Sounds = TSoundFolders({QtPath(files.PlayerSoundDir), QtPath(files.ShippedDir)});
  return files;
}

TProgramFiles TProgramFiles::InFolder(const QString& folder) {
  const std::filesystem::path root = QDir(folder).absolutePath().toStdString();
  TProgramFiles files;
  files.ShippedDir = root;
  files.SettingsPath = root / "orbalo.ini";
  files.HighScorePath = root / "orbalo.dat";
  files.MakerPath = root / "maker.ini";
  // All paths share one root, so SavedGamePath is root/orbalo.sav.
  files.StateDir = root;
  // Takes the folder as given rather than the absolute root used for the other paths.
  files.Sounds = TSoundFolders({folder});
  return files;
}

}  // namespace orbalo
