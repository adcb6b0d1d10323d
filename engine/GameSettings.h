// The player's choices for the whole run, with the values a missing settings file gives.
#pragma once

#include "SoundCue.h"

#include <array>
#include <cstdint>
#include <string>

namespace orbalo {

inline constexpr std::int32_t MinGridSize = 9;
inline constexpr std::int32_t MaxGridSize = 16;
inline constexpr std::int32_t MinColorCount = 5;
inline constexpr std::int32_t MaxColorCount = 9;
inline constexpr std::int32_t PictureCount = 16;

using TColorOrder = std::array<std::int32_t, PictureCount>;

constexpr TColorOrder IdentityColorOrder() {
  TColorOrder order{};
  for (std::int32_t i = 0; i < PictureCount; ++i) order[static_cast<std::size_t>(i)] = i;
  return order;
}

// The order made a permutation of the pictures, so that a game played in it can always be kept: each picture
// keeps its first place, and the places of repeats (or of numbers outside 0..15) take the missing pictures,
// lowest first.
constexpr TColorOrder RepairedColorOrder(const TColorOrder& order) {
  std::array<bool, PictureCount> used{};
  std::array<bool, PictureCount> kept{};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::int32_t picture = order[i];
    if (picture < 0 || picture >= PictureCount || used[static_cast<std::size_t>(picture)]) continue;
    used[static_cast<std::size_t>(picture)] = true;
    kept[i] = true;
  }
  TColorOrder repaired = order;
  std::int32_t missing = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (kept[i]) continue;
    while (used[static_cast<std::size_t>(missing)]) ++missing;
    used[static_cast<std::size_t>(missing)] = true;
    repaired[i] = missing;
  }
  return repaired;
}

constexpr bool IsPermutation(const TColorOrder& order) { return RepairedColorOrder(order) == order; }

struct TGameSettings {
  bool EasyMode = false;
  bool Confirm = true;
  bool ShowNext = true;
  bool BigSize = false;
  bool UseSounds = true;
  std::int32_t GridSize = 9;
  std::int32_t ColorCount = 7;
  std::int32_t WindowLeft = -1;
  std::int32_t WindowTop = -1;
  TColorOrder ColorOrder = IdentityColorOrder();
  // Indexed by cue - 1; an empty name means the cue stays silent.
  std::array<std::string, SoundCueCount> SoundFiles = {"source.wav", "dest.wav", "line.wav", "record.wav"};
  // Every ball carries a symbol of its own, for players who tell colours apart badly.
  bool BallSymbols = false;

  bool operator==(const TGameSettings&) const = default;

  // High-score mode of the current configuration: 1 in easy mode, else 0.
  std::int32_t ModeIndex() const { return EasyMode ? 1 : 0; }

  std::string& SoundFile(TSoundCue cue) { return SoundFiles[static_cast<std::size_t>(cue - 1)]; }
  const std::string& SoundFile(TSoundCue cue) const { return SoundFiles[static_cast<std::size_t>(cue - 1)]; }
};

// What the "Use default settings" command resets; every other field keeps its value.
inline void ApplyDefaultConfiguration(TGameSettings& settings) {
  settings.ShowNext = true;
  settings.ColorCount = 7;
  settings.GridSize = 9;
  settings.EasyMode = false;
}

}  // namespace orbalo
