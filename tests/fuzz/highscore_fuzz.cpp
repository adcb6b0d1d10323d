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

  // The file as the table must give it back: the bytes that arrived, zeros after them, every name's length byte
  // cut to 25. One buffer serves every input, as fresh 24000 bytes each time cost more than the decoding.
  static std::string expected;
  expected.assign(bytes.substr(0, HighScoreFileBytes));
  expected.resize(HighScoreFileBytes, '\0');
  for (std::size_t slot = 0; slot < HighScoreFileBytes; slot += HighScoreSlotBytes) {
    expected[slot] = static_cast<char>(std::min<std::size_t>(static_cast<unsigned char>(expected[slot]), MaxNameLength));
  }
  const std::string encoded = EncodeHighScores(table);
  Check(encoded == expected);

  std::uint32_t scoreBits = 1;
  if (size >= 4) {
    scoreBits = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
                static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  }
  const auto score = static_cast<std::int32_t>(scoreBits);
  for (std::int32_t mode = 0; mode <= 1; ++mode) {
    for (std::int32_t colors = MinColorCount; colors <= MaxColorCount; ++colors) {
      for (std::int32_t grid = MinGridSize; grid <= MaxGridSize; ++grid) {
        if (const std::int32_t rank = table.FindRank(mode, colors, grid, score)) {
          table.InsertScore(mode, colors, grid, rank, "Fuzz", score);
          const THighScoreEntry& inserted = table.Entry(mode, colors, grid, rank);
          Check(inserted.Score == score && inserted.NameText() == "Fuzz");
        }
      }
    }
  }
  return 0;
}
