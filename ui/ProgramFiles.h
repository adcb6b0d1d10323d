// Where the program's files lie: all of them beside the executable.
#pragma once

#include <QString>

#include <filesystem>

namespace orbalo {

struct TProgramFiles {
  QString ProgramDir;  // the executable's folder; sounds are looked up here
  std::filesystem::path SettingsPath;
  std::filesystem::path HighScorePath;
  std::filesystem::path MakerPath;

  // The files named after the given executable, in its folder.
  static TProgramFiles ForExecutable(const QString& executablePath);
};

}  // namespace orbalo
