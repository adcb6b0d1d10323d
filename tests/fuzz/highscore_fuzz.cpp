// Feeds any bytes to the high-score loader: it must not crash, must keep every name within its 25 bytes, must
// hold exactly the bytes that arrived, and the table must then take new records without harm.
#include "GameSettings.h"
#include "HighScoreFile.h"
#include "HighScoreTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace orbalo;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  THighScoreTable table;
  DecodeHighScores(bytes, table);

  const std::string encoded = EncodeHighScores(table);
  Check(encoded.size() == HighScoreFileBytes);
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const auto arrived = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    const bool lengthByte = i % HighScoreSlotBytes == 0;
    Check(static_cast<unsigned char>(encoded[i]) == (lengthByte ? std::min(arrived, 25u) : arrived));
  }
  THighScoreTable again;
  DecodeHighScores(encoded, again);
  Check(EncodeHighScores(again) == encoded);

  std::uint32_t scoreBits = 1;
  if (size >= 4) {
    scoreBits = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
                static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  }
  const auto score = static_cast<std::int32_t>(scoreBits);
  for (std::int32_t mode = 0; mode <= 1; ++mode) {
    for (std::int32_t colors = MinColorCount; colors <= MaxColorCount; ++colors) {
      for (std::int32_t grid = MinGridSize; grid <= MaxGridSize; ++grid) {
        for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) {
          Check(table.Entry(mode, colors, grid, rank).NameText().size() <= MaxNameLength);
        }
        if (const std::int32_t rank = table.FindRank(mode, colors, grid, score)) {
          table.InsertScore(mode, colors, grid, rank, "Fuzz", score);
          Check(table.Entry(mode, colors, grid, rank).Score == score);
        }
      }
    }
  }
  return 0;
}
