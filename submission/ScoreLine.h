// Reads one score line of a submission back into rank, name, score and code, and checks its code.
#pragma once

#include "ScoreCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbalo {

struct TScoreLine {
  std::int32_t Rank = 0;
  // The 21..25 characters between the rank and the score, blanks included.
  std::string NameField;
  // The shortest name that gives NameField; longer readings differ only in trailing blanks.
  std::string Name;
  std::int32_t Score = 0;
  TScoreCode Code{};
};

// A line as a mail program may hand it back: without line-break characters and trailing blanks, and
// without the "> " quote marks (and the rank's leading blanks) in front.
std::string_view TrimMailLine(std::string_view line);

// Every name whose name field is field, shortest first; empty when field cannot be a name field.
// More than one only for a full 25-character field ending in blanks, whose name may keep some of them.
std::vector<std::string_view> NameReadings(std::string_view field);

// Reads a line of the form the program writes; the name is what lies between the rank and the last
// two separators, so a name holding " <-> " itself still reads back. On failure *fault, when given,
// says in a few words what is wrong.
std::optional<TScoreLine> ParseScoreLine(std::string_view line, std::string_view* fault = nullptr);

// The reading of the line's name for which the program computes the line's code under key, trailing blanks
// included; nothing when no reading gives that code. The hash of the key text cannot tell apart trailing blanks
// twelve more or fewer, so of two readings that both give the code the shorter is taken.
std::optional<std::string_view> AuthenticatedName(const TScoreLine& line, const TCodeKey& key);

// Whether the line's code is the one the program computes under key for one reading of its name.
bool VerifyScoreLine(const TScoreLine& line, const TCodeKey& key);

}  // namespace orbalo
