// Reads an integer the way the settings file's integer values are read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orbalo {

// Decimal, or hexadecimal after "0x" or "$", each with an optional sign; the whole text must be the number.
// Hexadecimal reaches up to FFFFFFFF and is taken as a 32-bit two's complement value; a decimal number
// outside the 32-bit range, an empty text or anything else gives nothing.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);

inline std::int32_t ParseProfileInteger(std::string_view text, std::int32_t fallback) {
  return ParseProfileInteger(text).value_or(fallback);
}

}  // namespace orbalo
