// The saved-game file: an unfinished game kept from one run to the next. 1136 bytes, all numbers signed 32-bit
// little-endian: the 8 bytes "ORBSAVE\x1A", the version (1), the grid size, the colour count, easy mode (0 or
// 1), the 16 entries of the colour order, the 16 x 16 board row by row, the 3 next colours, the free-cell count
// and the score, then the CRC-32 of every byte before it.
#pragma once

#include "AtomicFile.h"
#include "SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbalo {

inline constexpr std::string_view SavedGameMagic{"ORBSAVE\x1A", 8};
inline constexpr std::uint32_t SavedGameVersion = 1;
// Magic, version, 280 numbers of the game, check.
inline constexpr std::size_t SavedGameFileBytes = SavedGameMagic.size() + 4 + 280 * 4 + 4;

// A game read from a file, or why there is none. A missing file gives neither a game nor a problem.
struct TSavedGameRead {
  std::optional<TSavedGame> Game;
  std::string Problem;
};

std::string EncodeSavedGame(const TSavedGame& game);
// Takes bytes for a game only when magic, version, length and check agree and every field keeps its range.
TSavedGameRead DecodeSavedGame(std::string_view bytes);

// Reads the file as DecodeSavedGame does. Anything but a regular file reads as missing, without waiting on it.
TSavedGameRead LoadSavedGame(const std::filesystem::path& path);
// Replaces the file with game in one step; false when it could not be written, the old file then left whole.
bool SaveSavedGame(const std::filesystem::path& path, const TSavedGame& game,
                   const TWriteBytes& writeBytes = SystemWriteBytes);
// Deletes the file so that its game is continued once; anything but a regular file is left alone.
void RemoveSavedGame(const std::filesystem::path& path);

}  // namespace orbalo
