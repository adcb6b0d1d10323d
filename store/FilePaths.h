// Where the settings and high-score files lie: beside the executable, named after it.
#pragma once

#include <filesystem>

namespace orbalo {

// The executable's path with its extension replaced by ".ini", or ".ini" appended when it has none.
std::filesystem::path SettingsPathFor(const std::filesystem::path& executable);
// The same with ".dat".
std::filesystem::path HighScorePathFor(const std::filesystem::path& executable);

}  // namespace orbalo
