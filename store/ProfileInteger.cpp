// Integer parsing for values a player may have edited by hand.
#include "ProfileInteger.h"

#include "ByteCoding.h"

namespace orbalo {

namespace {

// The digits as an unsigned magnitude no larger than limit.
std::optional<std::uint64_t> Magnitude(std::string_view digits, std::uint32_t base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const auto digit = HexDigitValue(c);
    if (!digit || *digit >= base) return std::nullopt;
    value = value * base + *digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.starts_with("0x") || text.starts_with("0X") || text.starts_with('$')) {
    text.remove_prefix(text.front() == '$' ? 1 : 2);
    const auto value = Magnitude(text, 16, 0xFFFFFFFFu);
    if (!value) return std::nullopt;
    // Hexadecimal gives the bit pattern, so FFFFFFFF is -1; the sign then negates that value.
    auto bits = static_cast<std::uint32_t>(*value);
    if (negative) bits = ~bits + 1u;
    return static_cast<std::int32_t>(bits);
  }
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  const auto value = Magnitude(text, 10, limit);
  if (!value) return std::nullopt;
  const auto signedValue = static_cast<std::int64_t>(*value);
  return static_cast<std::int32_t>(negative ? -signedValue : signedValue);
}

}  // namespace orbalo
