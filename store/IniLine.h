// What one line of an INI file is: a section header, an entry, or anything else (comment, blank, stray text).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace orbalo {

// Spaces, tabs, carriage returns, vertical tabs and form feeds.
bool IsIniBlank(char c);
std::string_view TrimIniBlanks(std::string_view text);
// Compares without regard to ASCII case.
bool EqualsNoCase(std::string_view a, std::string_view b);

// "[name]" after optional blanks, anything after the "]" ignored; the name without surrounding blanks.
// A "[" without a closing "]" makes no header.
std::optional<std::string_view> IniSectionName(std::string_view line);

struct TIniEntry {
  std::string_view Key;     // without surrounding blanks
  std::string_view Value;   // without surrounding blanks
  std::size_t ValueStart;   // where Value begins in the line, or just after the "=" when Value is empty
};

// "key=value": a line with an "=" that is neither a comment (";" first) nor begins like a header ("[" first).
std::optional<TIniEntry> IniEntry(std::string_view line);

}  // namespace orbalo
