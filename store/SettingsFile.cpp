// The program's keys of the settings file, in the order in which they are read and written.
#include "SettingsFile.h"

#include "HighScoreFile.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orbalo {

namespace {

constexpr std::string_view General = "General";
constexpr std::string_view Sounds = "Sounds";
constexpr std::string_view Colors = "Colors";
// Our own section, for what the player chooses beyond the game's 29 keys.
constexpr std::string_view Accessibility = "Accessibility";
constexpr std::string_view BallSymbols = "BallSymbols";

// Keys of "Sounds" indexed by cue - 1.
constexpr std::array<std::string_view, SoundCueCount> SoundKeys = {"Source", "Dest", "Line", "Record"};

// Colour keys count from 1: index 0 is key "1" and index 15 is key "16".
std::string ColorKey(std::size_t index) { return std::to_string(index + 1); }

}  // namespace

void ReadSettings(const TIniFile& ini, TGameSettings& settings) {
  // Fallbacks come from a fresh TGameSettings, not from settings as passed in, so an absent key
  // resets its field to the default rather than keeping the caller's value.
  const TGameSettings defaults;
  settings.EasyMode = ini.ReadBool(General, "Mode", defaults.EasyMode);
  settings.BigSize = ini.ReadBool(General, "Big", defaults.BigSize);
  settings.Confirm = ini.ReadBool(General, "Confirm", defaults.Confirm);
  settings.ShowNext = ini.ReadBool(General, "Show Next", defaults.ShowNext);
  // Out-of-range values are clamped rather than replaced: a hand-edited Grid of 20 reads as
  // MaxGridSize, and 3 as MinGridSize.
  settings.GridSize = std::clamp(ini.ReadInteger(General, "Grid", defaults.GridSize), MinGridSize, MaxGridSize);
  settings.ColorCount =
      std::clamp(ini.ReadInteger(General, "Colors", defaults.ColorCount), MinColorCount, MaxColorCount);
  settings.WindowLeft = ini.ReadInteger(General, "Left", defaults.WindowLeft);
  settings.WindowTop = ini.ReadInteger(General, "Top", defaults.WindowTop);
  settings.UseSounds = ini.ReadBool(Sounds, "Use", defaults.UseSounds);
  for (std::size_t i = 0; i < SoundKeys.size(); ++i) {
    // Sound file names are taken as read; nothing here tests them.
    settings.SoundFiles[i] = ini.ReadString(Sounds, SoundKeys[i], defaults.SoundFiles[i]);
  }
  for (std::size_t i = 0; i < settings.ColorOrder.size(); ++i) {
    // Each colour key falls back on the default for its own index; a picture outside
    // 0..PictureCount-1, say 40 under key "3", takes defaults.ColorOrder[2].
    const std::int32_t picture = ini.ReadInteger(Colors, ColorKey(i), defaults.ColorOrder[i]);
    settings.ColorOrder[i] = picture >= 0 && picture < PictureCount ? picture : defaults.ColorOrder[i];
  }
  // A game is only kept in an order that is a permutation, so a hand-edited file with repeats is mended here.
  settings.ColorOrder = RepairedColorOrder(settings.ColorOrder);
  settings.BallSymbols = ini.ReadBool(Accessibility, BallSymbols, defaults.BallSymbols);
}

void WriteSettings(TIniFile& ini, const TGameSettings& settings, std::int32_t windowLeft, std::int32_t windowTop) {
  ini.WriteBool(General, "Mode", settings.EasyMode);
  ini.WriteBool(General, "Big", settings.BigSize);
  ini.WriteBool(General, "Confirm", settings.Confirm);
  ini.WriteBool(General, "Show Next", settings.ShowNext);
  ini.WriteInteger(General, "Grid", settings.GridSize);
  ini.WriteInteger(General, "Colors", settings.ColorCount);
  // Left and Top come from the parameters, so the window's edges at exit are stored, not the
  // fields of settings.
  ini.WriteInteger(General, "Left", windowLeft);
  ini.WriteInteger(General, "Top", windowTop);
  ini.WriteBool(Sounds, "Use", settings.UseSounds);
  for (std::size_t i = 0; i < SoundKeys.size(); ++i) ini.WriteString(Sounds, SoundKeys[i], settings.SoundFiles[i]);
  for (std::size_t i = 0; i < settings.ColorOrder.size(); ++i) {
    ini.WriteInteger(Colors, ColorKey(i), settings.ColorOrder[i]);
  }
  // Once the key is in the file it keeps being written, so switching the symbols off stores false
  // instead of leaving an old true to be read at the next start.
  if (settings.BallSymbols || ini.HasKey(Accessibility, BallSymbols)) {
    ini.WriteBool(Accessibility, BallSymbols, settings.BallSymbols);
  }
}

void LoadSettings(const std::filesystem::path& iniPath, const std::filesystem::path& datPath, TGameSettings& settings,
                  THighScoreTable& table) {
  ReadSettings(TIniFile(iniPath), settings);
  LoadHighScores(datPath, table);
}

TSettingsSaveResult SaveSettings(const std::filesystem::path& iniPath, const std::filesystem::path& datPath,
                                 const TGameSettings& settings, const THighScoreTable& table,
                                 std::int32_t windowLeft, std::int32_t windowTop) {
  TSettingsSaveResult result;
  // Opening the existing file first is what keeps its other sections and lines when it is saved.
  TIniFile ini(iniPath);
  WriteSettings(ini, settings, windowLeft, windowTop);
  result.SettingsWritten = ini.Save();
  // Called whatever ini.Save returned, so the high scores do not depend on the settings file being
  // writable.
  result.HighScoresWritten = SaveHighScores(datPath, table);
  return result;
}

}  // namespace orbalo
