// Rank lookup, insertion and clearing on the high-score table.
#include "HighScoreTable.h"

#include "GameSettings.h"

#include <algorithm>
#include <cassert>

namespace orbalo {

std::string THighScoreEntry::NameText() const {
  // The length byte is capped at 25, so a bad byte read from the file never reads past the 26-byte
  // array.
  const auto length = std::min<std::size_t>(Name[0], MaxNameLength);
  return std::string(reinterpret_cast<const char*>(Name.data() + 1), length);
}

void THighScoreEntry::SetName(std::string_view name) {
  const auto length = std::min<std::size_t>(name.size(), MaxNameLength);
  Name[0] = static_cast<std::uint8_t>(length);
  std::copy_n(name.begin(), length, Name.begin() + 1);
}

bool THighScoreTable::IsConfiguration(std::int32_t mode, std::int32_t colors, std::int32_t grid) {
  return mode >= 0 && mode <= 1 && colors >= MinColorCount && colors <= MaxColorCount &&
         grid >= MinGridSize && grid <= MaxGridSize;
}

// For example, mode 1, 7 colours, grid 10 and rank 3 give ((1 x 5 + 2) x 8 + 1) x 10 + 2 = 572.
// Rank 10 of the last table (1, 9, 16) gives 799, the last of the 800 slots.
std::int32_t THighScoreTable::FlatPosition(std::int32_t mode, std::int32_t colors, std::int32_t grid,
                                           std::int32_t rank) {
  return ((mode * 5 + (colors - MinColorCount)) * 8 + (grid - MinGridSize)) * RanksPerTable + (rank - 1);
}

THighScoreEntry& THighScoreTable::Entry(std::int32_t mode, std::int32_t colors, std::int32_t grid,
                                        std::int32_t rank) {
  assert(IsConfiguration(mode, colors, grid) && rank >= 1 && rank <= RanksPerTable);
  // The assert stops debug builds. Other builds clamp each value and use the nearest table and
  // rank instead.
  return Slots_[static_cast<std::size_t>(FlatPosition(std::clamp(mode, 0, 1),
                                                      std::clamp(colors, MinColorCount, MaxColorCount),
                                                      std::clamp(grid, MinGridSize, MaxGridSize),
                                                      std::clamp(rank, 1, RanksPerTable)))];
}

const THighScoreEntry& THighScoreTable::Entry(std::int32_t mode, std::int32_t colors, std::int32_t grid,
                                              std::int32_t rank) const {
  // Shares the checks and clamping of the non-const overload.
  return const_cast<THighScoreTable*>(this)->Entry(mode, colors, grid, rank);
}

THighScoreEntry& THighScoreTable::Slot(std::int32_t position) {
  assert(position >= 0 && position < HighScoreSlots);
  return Slots_[static_cast<std::size_t>(std::clamp(position, 0, HighScoreSlots - 1))];
}

const THighScoreEntry& THighScoreTable::Slot(std::int32_t position) const {
  return const_cast<THighScoreTable*>(this)->Slot(position);
}

std::int32_t THighScoreTable::FindRank(std::int32_t mode, std::int32_t colors, std::int32_t grid,
                                       std::int32_t score) const {
  assert(IsConfiguration(mode, colors, grid));
  if (!IsConfiguration(mode, colors, grid)) return 0;
  std::int32_t result = 0;
  // The walk goes from rank 10 up to 1, and each rank whose score is beaten overwrites result, so
  // it ends as the best such rank. Against 50, 40, 30, ..., a score of 35 gives 3. A tie beats
  // nothing, and a score of 0 on a cleared table gives 0.
  for (std::int32_t rank = RanksPerTable; rank >= 1; --rank) {
    if (Entry(mode, colors, grid, rank).Score < score) result = rank;
  }
  return result;
}

void THighScoreTable::InsertScore(std::int32_t mode, std::int32_t colors, std::int32_t grid, std::int32_t rank,
                                  std::string_view name, std::int32_t score) {
  assert(IsConfiguration(mode, colors, grid) && rank >= 1 && rank <= RanksPerTable);
  if (!IsConfiguration(mode, colors, grid) || rank < 1 || rank > RanksPerTable) return;
  // Entries move down from the bottom first, so none is overwritten before it is copied. The old
  // rank 10 falls off, and for rank 10 nothing moves.
  for (std::int32_t r = RanksPerTable - 1; r >= rank; --r) {
    Entry(mode, colors, grid, r + 1) = Entry(mode, colors, grid, r);
  }
  auto& entry = Entry(mode, colors, grid, rank);
  // SetName keeps the name bytes past the new length, so the slot may still hold the tail of the
  // name that was moved down.
  entry.SetName(name);
  entry.Score = score;
}

void THighScoreTable::ClearTable(std::int32_t mode, std::int32_t colors, std::int32_t grid) {
  assert(IsConfiguration(mode, colors, grid));
  if (!IsConfiguration(mode, colors, grid)) return;
  for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) Entry(mode, colors, grid, rank).Score = 0;
}

void THighScoreTable::Reset() { Slots_.fill(THighScoreEntry{}); }

}  // namespace orbalo
