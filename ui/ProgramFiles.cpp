// Derives the program's file paths from the executable's path.
#include "ProgramFiles.h"

#include "FilePaths.h"

#include <QFileInfo>

namespace orbalo {

TProgramFiles TProgramFiles::ForExecutable(const QString& executablePath) {
  const QFileInfo executable(executablePath);
  const std::filesystem::path exe = executable.absoluteFilePath().toStdString();
  TProgramFiles files;
  files.ProgramDir = executable.absolutePath();
  files.SettingsPath = SettingsPathFor(exe);
  files.HighScorePath = HighScorePathFor(exe);
  files.MakerPath = exe.parent_path() / "maker.ini";
  return files;
}

}  // namespace orbalo
