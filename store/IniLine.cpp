// Classifies INI lines without copying them.
#include "IniLine.h"

#include <algorithm>
#include <array>

namespace orbalo {

namespace {

// By table rather than by two comparisons a character, as every lookup of a key compares names.
constexpr std::array<char, 256> LowerAsciiTable = [] {
  std::array<char, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    table[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return table;
}();

char LowerAscii(char c) { return LowerAsciiTable[static_cast<unsigned char>(c)]; }

// By table too, as every line read is searched for its first non-blank character.
constexpr std::array<bool, 256> BlankTable = [] {
  std::array<bool, 256> table{};
  for (const char c : {' ', '\t', '\r', '\v', '\f'}) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

// The characters from begin up to end, positions known to lie within the text: every line read is cut up
// this way, and substr's check of the range would cost more than the cutting.
std::string_view Between(std::string_view text, std::size_t begin, std::size_t end) {
  return std::string_view(text.data() + begin, end - begin);
}

std::size_t FirstNonBlank(std::string_view text, std::size_t from) {
  while (from < text.size() && IsIniBlank(text[from])) ++from;
  return from;
}

}  // namespace

bool IsIniBlank(char c) { return BlankTable[static_cast<unsigned char>(c)]; }

std::string_view TrimIniBlanks(std::string_view text) {
  const std::size_t begin = FirstNonBlank(text, 0);
  std::size_t end = text.size();
  while (end > begin && IsIniBlank(text[end - 1])) --end;
  return Between(text, begin, end);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::optional<std::string_view> IniSectionName(std::string_view line) {
  const std::size_t open = FirstNonBlank(line, 0);
  if (open == line.size() || line[open] != '[') return std::nullopt;
  const std::size_t close = line.find(']', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return TrimIniBlanks(Between(line, open + 1, close));
}

std::optional<TIniEntry> IniEntry(std::string_view line) {
  const std::size_t first = FirstNonBlank(line, 0);
  if (first == line.size() || line[first] == ';' || line[first] == '[') return std::nullopt;
  const std::size_t equals = line.find('=', first);
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view value = TrimIniBlanks(Between(line, equals + 1, line.size()));
  const std::size_t valueStart = value.empty() ? equals + 1 : FirstNonBlank(line, equals + 1);
  return TIniEntry{TrimIniBlanks(Between(line, 0, equals)), value, valueStart};
}

}  // namespace orbalo
