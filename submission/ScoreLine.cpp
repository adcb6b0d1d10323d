// Splits a score line from the right, so that nothing a player typed into a name can shift the other fields.
#include "ScoreLine.h"

#include "Submission.h"

#include <algorithm>
#include <charconv>

namespace orbalo {

namespace {

constexpr std::size_t CodeDigitCount = 2 * std::tuple_size_v<TScoreCode>;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A number only as the program writes it: right-aligned in width, no sign but '-', no leading zeros.
std::optional<std::int32_t> ParseAligned(std::string_view text, std::size_t width) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  std::int32_t value = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last) return std::nullopt;
  if (RightAligned(value, width) != text) return std::nullopt;
  return value;
}

}  // namespace

std::string_view TrimMailLine(std::string_view line) {
  while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r' || line.back() == '\n')) {
    line.remove_suffix(1);
  }
  while (!line.empty() && (IsBlank(line.front()) || line.front() == '>')) line.remove_prefix(1);
  return line;
}

// The names SubmissionNameField would write as this field: the name, then nothing but its padding blanks, up to
// the width it is cut to. Checked in place rather than by writing each candidate's field, as the verifier reads
// every name of a mail this way.
std::vector<std::string_view> NameReadings(std::string_view field) {
  std::vector<std::string_view> readings;
  // A name reaches at least to the field's last character that is not a blank.
  const std::size_t lastNonBlank = field.find_last_not_of(' ');
  const std::size_t shortest = lastNonBlank == std::string_view::npos ? 0 : lastNonBlank + 1;
  for (std::size_t length = shortest; length <= field.size() && length <= MaxNameLength; ++length) {
    if (field.size() == std::min(length + NameFieldPadding, NameFieldWidth)) {
      readings.push_back(field.substr(0, length));
    }
  }
  return readings;
}

std::optional<TScoreLine> ParseScoreLine(std::string_view line, std::string_view* fault) {
  const auto fail = [fault](std::string_view reason) -> std::optional<TScoreLine> {
    if (fault) *fault = reason;
    return std::nullopt;
  };
  line = TrimMailLine(line);

  if (line.size() < CodeDigitCount + FieldSeparator.size()) return fail("too short for a score line");
  const auto code = ParseHexBytes<std::tuple_size_v<TScoreCode>>(line.substr(line.size() - CodeDigitCount));
  if (!code) return fail("does not end in a code of 16 hexadecimal digits");
  line.remove_suffix(CodeDigitCount);
  if (!line.ends_with(FieldSeparator)) return fail("no \" <-> \" before the code");
  line.remove_suffix(FieldSeparator.size());

  const std::size_t scoreStart = line.rfind(FieldSeparator);
  if (scoreStart == std::string_view::npos) return fail("no \" <-> \" before the score");
  const auto score = ParseAligned(line.substr(scoreStart + FieldSeparator.size()), 4);
  if (!score) return fail("the score is not a number right-aligned in 4 characters");
  line = line.substr(0, scoreStart);

  std::size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  const auto rank = ParseAligned(line.substr(0, digits), 0);
  if (!rank || *rank < 1 || *rank > RanksPerTable) return fail("does not start with a rank from 1 to 10");
  if (digits >= line.size() || line[digits] != ' ') return fail("no blank between the rank and the name");

  const std::string_view field = line.substr(digits + 1);
  const auto readings = NameReadings(field);
  if (readings.empty()) return fail("the name is not padded with blanks to 21..25 characters");

  TScoreLine result;
  result.Rank = *rank;
  result.NameField = field;
  result.Name = readings.front();
  result.Score = *score;
  result.Code = *code;
  return result;
}

std::optional<std::string_view> AuthenticatedName(const TScoreLine& line, const TCodeKey& key) {
  for (const std::string_view name : NameReadings(line.NameField)) {
    if (ScoreCode(SubmissionKeyText(name, line.Score, line.Rank), line.Rank, key) == line.Code) return name;
  }
  return std::nullopt;
}

bool VerifyScoreLine(const TScoreLine& line, const TCodeKey& key) { return AuthenticatedName(line, key).has_value(); }

}  // namespace orbalo
