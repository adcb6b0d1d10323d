// The settings file's sections "General", "Sounds" and "Colors", and our own "Accessibility", read at start and
// written at exit, each followed by the high-score file.
#pragma once

#include "GameSettings.h"
#include "HighScoreTable.h"
#include "IniFile.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace orbalo {

// Which of the two files were written; a file that was not keeps its old content.
struct TSettingsSaveResult {
  bool SettingsWritten = false;
  bool HighScoresWritten = false;
};

// Sets every field from the program's 29 keys and "BallSymbols" of section "Accessibility", each absent or
// unreadable value giving the field's default. GridSize is clamped to 9..16 and ColorCount to 5..9; a ColorOrder
// entry outside 0..15 takes its key's default, and the order is then repaired into a permutation
// (RepairedColorOrder). Nothing else is range-tested.
void ReadSettings(const TIniFile& ini, TGameSettings& settings);
// Writes the 29 keys in their order; "Left" and "Top" take the given window edges, not the fields. Then
// "BallSymbols", but only when the symbols are on or the file holds the key already: a player who never
// switches them on keeps a file with the 29 keys alone.
void WriteSettings(TIniFile& ini, const TGameSettings& settings, std::int32_t windowLeft, std::int32_t windowTop);

// Reads the settings file, then the high-score file. Never fails: what cannot be read gives the defaults.
void LoadSettings(const std::filesystem::path& iniPath, const std::filesystem::path& datPath, TGameSettings& settings,
                  THighScoreTable& table);
// Writes the keys into the settings file as it stands now (keeping every other line of it), then the
// high-score file. The high-score file is written also when the settings file cannot be; either file that
// fails keeps its old content.
TSettingsSaveResult SaveSettings(const std::filesystem::path& iniPath, const std::filesystem::path& datPath,
                                 const TGameSettings& settings, const THighScoreTable& table,
                                 std::int32_t windowLeft, std::int32_t windowTop);

}  // namespace orbalo
