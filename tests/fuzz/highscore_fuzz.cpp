// Feeds any bytes to the high-score loader: it must not crash, must keep every name within its 25 bytes, must
// hold exactly the bytes that arrived, and a table must then take a new record in its place.
#include "GameSettings.h"
#include "HighScoreFile.h"
#include "HighScoreTable.h"

#include <algorithm>
#include <array>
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
  // One table per input, named by the bytes after the score: over a run every table is reached, while an input
  // costs one table's insertion rather than eighty.
  const std::int32_t mode = size > 4 ? data[4] % 2 : 0;
  const std::int32_t colors = MinColorCount + (size > 5 ? data[5] % (MaxColorCount - MinColorCount + 1) : 0);
  const std::int32_t grid = MinGridSize + (size > 6 ? data[6] % (MaxGridSize - MinGridSize + 1) : 0);
  const std::int32_t rank = table.FindRank(mode, colors, grid, score);
  if (rank == 0) return 0;
  // The table as it was, rank r at index r - 1.
  std::array<THighScoreEntry, RanksPerTable> before;
  for (std::size_t i = 0; i < before.size(); ++i) {
    before[i] = table.Entry(mode, colors, grid, static_cast<std::int32_t>(i) + 1);
  }
  table.InsertScore(mode, colors, grid, rank, "Fuzz", score);

  // The record goes below every score at least as high, and the records from its rank down move one place.
  for (std::int32_t r = 1; r < rank; ++r) Check(before[static_cast<std::size_t>(r) - 1].Score >= score);
  const THighScoreEntry& inserted = table.Entry(mode, colors, grid, rank);
  Check(inserted.Score == score && inserted.NameText() == "Fuzz");
  for (std::int32_t r = rank + 1; r <= RanksPerTable; ++r) {
    const THighScoreEntry& moved = table.Entry(mode, colors, grid, r);
    const THighScoreEntry& was = before[static_cast<std::size_t>(r) - 2];
    Check(moved.Score == was.Score && moved.Name == was.Name);
  }
  return 0;
}
