// The main window's placement in section "MainForm" of the settings file, and what of it applies at start.
#pragma once

#include "IniFile.h"

#include <cstdint>
#include <filesystem>

namespace orbalo {

inline constexpr std::string_view WindowStateSection = "MainForm";
// The value the main window stores under "Color": the system's button-face colour.
inline constexpr std::int32_t ButtonFaceColor = -2147483633;

// The show commands the section stores, numbered as the platform's window placement numbers them.
inline constexpr std::int32_t ShowNormal = 1;
inline constexpr std::int32_t ShowMinimized = 2;
inline constexpr std::int32_t ShowMinNoActive = 6;

struct TWindowPlacement {
  std::int32_t Flags = 0;
  // One of the show commands above, as stored; see DecidePlacement for what starts how.
  std::int32_t ShowCmd = ShowNormal;
  // Whether "NormalPos" is in the file; a written placement always has one.
  bool HasNormalPos = false;
  // The normal (restored) rectangle.
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  std::int32_t PixelsPerInch = 96;
  std::int32_t Color = ButtonFaceColor;
};

// Reads "Flags", "ShowCmd", "NormalPos", "PixelsPerInch" and "Color". current holds the window's values now:
// an absent or unreadable key keeps current's value, and so does each "NormalPos" field (four integers with
// commas or blanks between them) that does not read as a number. HasNormalPos tells whether "NormalPos" is there.
TWindowPlacement ReadWindowPlacement(const TIniFile& ini, const TWindowPlacement& current);
// Writes the five keys in that order; "NormalPos" as "left,top,right,bottom".
void WriteWindowPlacement(TIniFile& ini, const TWindowPlacement& placement);

// ReadWindowPlacement on the settings file at path.
TWindowPlacement LoadWindowPlacement(const std::filesystem::path& path, const TWindowPlacement& current);
// Writes the section into the settings file at path, keeping the rest of the file. Returns false when the file
// could not be written (the old file then stays whole); the caller reports it.
bool SaveWindowPlacement(const std::filesystem::path& path, const TWindowPlacement& placement);

enum class TStartState { Normal, Minimized };

struct TPlacementDecision {
  // False when the stored pixels-per-inch differs from the screen's: nothing of the section applies.
  bool Apply = false;
  // Move the window's top-left corner to (Left, Top), keeping its size, and do not centre it.
  bool Move = false;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  TStartState StartState = TStartState::Normal;
};

// What the main window does with a stored placement at start. ShowMinimized or ShowMinNoActive starts
// minimised; every other value starts normal, maximised (3) included, since the main window has a fixed size.
TPlacementDecision DecidePlacement(const TWindowPlacement& stored, std::int32_t currentPixelsPerInch);

}  // namespace orbalo
