// Quotes submitted text for the collector's terminal: readable names, and nothing that could steer or fool it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbalo {

// Whether a character is printed as a \x, \u or \U escape: C0 and C1 controls, and the characters that show as
// nothing or as a plain blank, or turn the order of the text around them (no-break space, soft hyphen, zero-width,
// direction and other format characters). Quote and backslash are only preceded by a backslash.
bool PrintedEscaped(std::uint32_t codePoint);

// A name in the program's 8-bit code page (Latin-1), every byte one character: the name exactly as its code
// authenticates it, trailing blanks shown inside the quotes.
std::string QuotedLatin1(std::string_view text);

// Mail text: UTF-8 when it reads as UTF-8, Latin-1 otherwise; anything past limit characters is cut.
std::string QuotedText(std::string_view text, std::size_t limit);

}  // namespace orbalo
