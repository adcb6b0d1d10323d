// The protocol block of the score-submission mail: its two marker lines and the coded score lines of the submitted
// table, which the collector reads back and which no language changes.
#pragma once

#include "HighScoreTable.h"
#include "ScoreCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbalo {

inline constexpr std::string_view SubmissionStartMarker =
    "---------------------- START OF HIGH SCORES -----------------";
inline constexpr std::string_view SubmissionEndMarker =
    "---------------------- END OF HIGH SCORES -------------------";

// Only the table of the default configuration takes part: normal mode, 7 colours, 9 x 9.
inline constexpr std::int32_t SubmittedMode = 0;
inline constexpr std::int32_t SubmittedColors = 7;
inline constexpr std::int32_t SubmittedGrid = 9;

// The name field is the name followed by NameFieldPadding blanks, cut to NameFieldWidth characters.
inline constexpr std::size_t NameFieldWidth = 25;
inline constexpr std::size_t NameFieldPadding = 21;
inline constexpr std::string_view FieldSeparator = " <-> ";

// "%*d": value right-aligned in at least width characters.
std::string RightAligned(std::int32_t value, std::size_t width);
// "%s-%5d%d" of name, score and rank: the text the code of a line is computed from.
std::string SubmissionKeyText(std::string_view name, std::int32_t score, std::int32_t rank);
std::string SubmissionNameField(std::string_view name);
// "%3d %s <-> %4d <-> %s" of rank, name field, score and code digits.
std::string SubmissionScoreLine(std::int32_t rank, std::string_view name, std::int32_t score, const TCodeKey& key);

// The block's lines, without line breaks: the start marker, a line for each score of the submitted table, the end
// marker. Without a key the block stays empty, since a code from a wrong key would make a genuine score look forged.
std::vector<std::string> BuildSubmissionBlock(const THighScoreTable& table, const std::optional<TCodeKey>& key);

}  // namespace orbalo
