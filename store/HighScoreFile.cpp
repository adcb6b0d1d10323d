// Reading and writing the high-score file field by field.
#include "HighScoreFile.h"

#include "ByteCoding.h"
#include "FileRead.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace orbalo {

namespace {

constexpr std::size_t ScoreOffset = 1 + MaxNameLength;

}  // namespace

void DecodeHighScores(std::string_view bytes, THighScoreTable& table) {
  table.Reset();
  bytes = bytes.substr(0, HighScoreFileBytes);
  // Slot by slot from the bytes themselves, without a padded copy of the whole file; the slots the bytes do not
  // reach stay as Reset() leaves them, all zero.
  for (std::int32_t p = 0; static_cast<std::size_t>(p) * HighScoreSlotBytes < bytes.size(); ++p) {
    std::array<std::uint8_t, HighScoreSlotBytes> slot{};
    const std::string_view arrived = bytes.substr(static_cast<std::size_t>(p) * HighScoreSlotBytes, HighScoreSlotBytes);
    std::copy(arrived.begin(), arrived.end(), slot.begin());
    THighScoreEntry& entry = table.Slot(p);
    std::copy_n(slot.begin(), entry.Name.size(), entry.Name.begin());
    entry.Name[0] = std::min<std::uint8_t>(entry.Name[0], MaxNameLength);
    entry.Score = static_cast<std::int32_t>(LoadLittleEndian32(slot.data() + ScoreOffset));
  }
}

std::string EncodeHighScores(const THighScoreTable& table) {
  // Each slot written in place into the whole file, rather than grown a few bytes at a time.
  std::string file(HighScoreFileBytes, '\0');
  for (std::int32_t p = 0; p < HighScoreSlots; ++p) {
    const THighScoreEntry& entry = table.Slot(p);
    char* slot = file.data() + static_cast<std::size_t>(p) * HighScoreSlotBytes;
    std::memcpy(slot, entry.Name.data(), entry.Name.size());
    StoreLittleEndian(slot + ScoreOffset, static_cast<std::uint32_t>(entry.Score));
  }
  return file;
}

void LoadHighScores(const std::filesystem::path& path, THighScoreTable& table) {
  DecodeHighScores(ReadRegularFile(path, HighScoreFileBytes).Bytes, table);
}

bool SaveHighScores(const std::filesystem::path& path, const THighScoreTable& table, const TWriteBytes& writeBytes) {
  return WriteFileAtomically(path, EncodeHighScores(table), writeBytes);
}

}  // namespace orbalo
