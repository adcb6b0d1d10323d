// Derives the program's data file names from the executable's name.
#include "FilePaths.h"

namespace orbalo {

std::filesystem::path SettingsPathFor(const std::filesystem::path& executable) {
  return std::filesystem::path(executable).replace_extension(".ini");
}

std::filesystem::path HighScorePathFor(const std::filesystem::path& executable) {
  return std::filesystem::path(executable).replace_extension(".dat");
}

}  // namespace orbalo
