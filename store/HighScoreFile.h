// The high-score file: 800 slots of 30 bytes in flat position order, no header, 24000 bytes in all.
#pragma once

#include "AtomicFile.h"
#include "HighScoreTable.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace orbalo {

// A slot: the name's length byte, its 25 character bytes, then the score as a signed 32-bit little-endian value.
inline constexpr std::size_t HighScoreSlotBytes = 30;
inline constexpr std::size_t HighScoreFileBytes = HighScoreSlotBytes * HighScoreSlots;

// Empties the table, then fills it from bytes slot by slot. Bytes short of a whole file fill what they reach
// (the slot in which they end keeps the bytes that arrived, everything after is zero); bytes beyond 24000 are
// ignored; a name length above 25 is read as 25.
void DecodeHighScores(std::string_view bytes, THighScoreTable& table);
// The table as the file holds it: exactly 24000 bytes, every name byte as it is held.
std::string EncodeHighScores(const THighScoreTable& table);

// Reads the file into table as DecodeHighScores does; a missing or unreadable file leaves every table empty.
void LoadHighScores(const std::filesystem::path& path, THighScoreTable& table);
// Replaces the file with the table's 24000 bytes in one step. Returns false when it could not be written;
// the old file is then left whole.
bool SaveHighScores(const std::filesystem::path& path, const THighScoreTable& table,
                    const TWriteBytes& writeBytes = SystemWriteBytes);

}  // namespace orbalo
