// A high-score table with scores in the submitted table and in others, shared by the submission tests.
#pragma once

#include "HighScoreTable.h"
#include "ScoreCode.h"
#include "Submission.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orbalo::testing {

inline constexpr TCodeKey CountingKey{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
inline constexpr TCodeKey OtherKey{0x5A, 0x17, 0xC3, 0xE0, 0x9B, 0x2D, 0x4F, 0x86,
                                   0x11, 0xE0, 0x7C, 0x3A, 0xD9, 0x5B, 0x24, 0x68};

struct TSlot {
  std::int32_t Rank;
  std::string Name;
  std::int32_t Score;
};

// Names a player might really type, and a few that try to confuse the reader of the line.
inline const std::vector<TSlot> TrickySlots = {
    {1, "Bob", 12345},
    {2, "ABCDEFGHIJKLMNOPQRSTUVWXY", 9999},
    {3, "a <-> 99 <-> 0123456789AB", 5000},
    {4, "", 4000},
    {5, "Bob ", 3000},
    {6, "Abcde  ", 2500},
    {7, "J\xFCrgen M\xFCller", 2000},
    {8, " Al", 100},
    {9, "123", 7},
    {10, "Zo\xEB", -5},
};

inline void FillSubmittedTable(THighScoreTable& table, const std::vector<TSlot>& slots) {
  for (const auto& slot : slots) {
    auto& entry = table.Entry(SubmittedMode, SubmittedColors, SubmittedGrid, slot.Rank);
    entry.SetName(slot.Name);
    entry.Score = slot.Score;
  }
}

// A mail as the dialog writes it in any language: some prose, the block from its fifth line on, more prose.
inline std::vector<std::string> SampleMail(const THighScoreTable& table, const TCodeKey& key) {
  std::vector<std::string> lines = {"Please send this message to scores@example.org.", "", "Comments go below.", ""};
  for (std::string& line : BuildSubmissionBlock(table, key)) lines.push_back(std::move(line));
  lines.insert(lines.end(), {"", "--> Comments:"});
  return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineBreak) {
  std::string text;
  for (const auto& line : lines) text += line + lineBreak;
  return text;
}

}  // namespace orbalo::testing
