// Builds the lines of the score-submission block from the submitted high-score table.
#include "Submission.h"

namespace orbalo {

// Blanks are added only on the left, and a value as long as width or longer is kept whole. For
// example, 12345 in width 4 stays "12345" and -7 in width 4 gives "  -7".
std::string RightAligned(std::int32_t value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

// The name goes in unnormalised, since ScoreCode does that. For example, name "Bo", score 1234 and
// rank 3 give "Bo- 12343".
std::string SubmissionKeyText(std::string_view name, std::int32_t score, std::int32_t rank) {
  std::string text(name);
  text += '-';
  text += RightAligned(score, 5);
  text += std::to_string(rank);
  return text;
}

// A name of three characters gives 24 characters, a name of four or more gives exactly 25, and a
// name longer than 25 loses its tail.
std::string SubmissionNameField(std::string_view name) {
  std::string field(name);
  field.append(NameFieldPadding, ' ');
  if (field.size() > NameFieldWidth) field.resize(NameFieldWidth);
  return field;
}

std::string SubmissionScoreLine(std::int32_t rank, std::string_view name, std::int32_t score, const TCodeKey& key) {
  std::string line = RightAligned(rank, 3);
  line += ' ';
  line += SubmissionNameField(name);
  line += FieldSeparator;
  line += RightAligned(score, 4);
  line += FieldSeparator;
  line += CodeDigits(ScoreCode(SubmissionKeyText(name, score, rank), rank, key));
  return line;
}

std::vector<std::string> BuildSubmissionBlock(const THighScoreTable& table, const std::optional<TCodeKey>& key) {
  std::vector<std::string> lines;
  lines.emplace_back(SubmissionStartMarker);
  if (key) {
    for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) {
      const auto& entry = table.Entry(SubmittedMode, SubmittedColors, SubmittedGrid, rank);
      // A score of 0 marks an empty slot, which gets no line.
      if (entry.Score != 0) lines.push_back(SubmissionScoreLine(rank, entry.NameText(), entry.Score, *key));
    }
  }
  lines.emplace_back(SubmissionEndMarker);
  return lines;
}

}  // namespace orbalo
