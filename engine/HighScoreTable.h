// The ten best scores with names for every combination of mode, colour count and grid size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbalo {

inline constexpr std::int32_t MaxNameLength = 25;
inline constexpr std::int32_t RanksPerTable = 10;
inline constexpr std::int32_t HighScoreSlots = 800;

// One slot: a length byte, 25 character bytes (in the system's 8-bit code page) and the score.
struct THighScoreEntry {
  std::array<std::uint8_t, 1 + MaxNameLength> Name{};
  std::int32_t Score = 0;

  bool IsEmpty() const { return Score < 1; }
  std::string NameText() const;
  // Stores the first 25 characters; the bytes after them keep what the slot held.
  void SetName(std::string_view name);
};

class THighScoreTable {
 public:
  // Whether mode 0..1, colour count 5..9 and grid size 9..16 name a table.
  static bool IsConfiguration(std::int32_t mode, std::int32_t colors, std::int32_t grid);
  // p = ((mode x 5 + (colours - 5)) x 8 + (grid - 9)) x 10 + (rank - 1): the order of the high-score file.
  static std::int32_t FlatPosition(std::int32_t mode, std::int32_t colors, std::int32_t grid, std::int32_t rank);

  // Entry access; a configuration or rank out of range is a caller's fault (asserted) and is
  // clamped into range so that nothing outside the table is touched.
  THighScoreEntry& Entry(std::int32_t mode, std::int32_t colors, std::int32_t grid, std::int32_t rank);
  const THighScoreEntry& Entry(std::int32_t mode, std::int32_t colors, std::int32_t grid, std::int32_t rank) const;

  THighScoreEntry& Slot(std::int32_t position);
  const THighScoreEntry& Slot(std::int32_t position) const;

  // The best rank whose stored score is strictly below score, or 0 when it reaches none.
  std::int32_t FindRank(std::int32_t mode, std::int32_t colors, std::int32_t grid, std::int32_t score) const;
  void InsertScore(std::int32_t mode, std::int32_t colors, std::int32_t grid, std::int32_t rank,
                   std::string_view name, std::int32_t score);
  // Sets the ten scores to 0; the names stay in their slots.
  void ClearTable(std::int32_t mode, std::int32_t colors, std::int32_t grid);
  // Every byte of every slot to zero, as before the file is read.
  void Reset();

  // The rank the high-score dialog shows selected, 0 for none; lives for the run only.
  std::int32_t HighlightRank = 0;

 private:
  std::array<THighScoreEntry, HighScoreSlots> Slots_{};
};

}  // namespace orbalo
