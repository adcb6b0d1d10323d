// Reading and writing the high-score file field by field.
#include "HighScoreFile.h"

#include "ByteCoding.h"
#include "FileRead.h"

#include <algorithm>
#include <cstdint>

namespace orbalo {

namespace {

constexpr std::size_t ScoreOffset = 1 + MaxNameLength;

}  // namespace

void DecodeHighScores(std::string_view bytes, THighScoreTable& table) {
  table.Reset();
  std::string file(HighScoreFileBytes, '\0');
  std::copy_n(bytes.begin(), std::min(bytes.size(), file.size()), file.begin());
  for (std::int32_t p = 0; p < HighScoreSlots; ++p) {
    const auto* slot =
        reinterpret_cast<const std::uint8_t*>(file.data()) + static_cast<std::size_t>(p) * HighScoreSlotBytes;
    THighScoreEntry& entry = table.Slot(p);
    std::copy_n(slot, entry.Name.size(), entry.Name.begin());
    entry.Name[0] = std::min<std::uint8_t>(entry.Name[0], MaxNameLength);
    entry.Score = static_cast<std::int32_t>(LoadLittleEndian32(slot + ScoreOffset));
  }
}

std::string EncodeHighScores(const THighScoreTable& table) {
  std::string file;
  file.reserve(HighScoreFileBytes);
  for (std::int32_t p = 0; p < HighScoreSlots; ++p) {
    const THighScoreEntry& entry = table.Slot(p);
    file.append(reinterpret_cast<const char*>(entry.Name.data()), entry.Name.size());
    AppendLittleEndian(file, static_cast<std::uint32_t>(entry.Score));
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
