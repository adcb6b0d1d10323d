// A strict UTF-8 decoder: overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
#include "MailCharset.h"

#include <algorithm>

namespace orbalo {

std::optional<std::vector<std::uint32_t>> DecodeUtf8(std::string_view text) {
  std::vector<std::uint32_t> codePoints;
  // No text decodes to more code points than it has bytes, so this one reservation is enough.
  codePoints.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t extra = 0;
    std::uint32_t codePoint = lead;
    // least is the smallest value that needs this many bytes; anything below it is an overlong
    // form, e.g. C0 80 decodes to 0, under 0x80, and is refused.
    std::uint32_t least = 0;
    if (lead < 0x80) {
      extra = 0;
    } else if ((lead & 0xE0U) == 0xC0U) {
      extra = 1;
      codePoint = lead & 0x1FU;
      least = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
      extra = 2;
      codePoint = lead & 0x0FU;
      least = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
      extra = 3;
      codePoint = lead & 0x07U;
      least = 0x10000;
    } else {
      return std::nullopt;
    }
    // Counting the lead, extra + 1 bytes must remain: an F0 lead with only 3 bytes left is
    // refused.
    if (text.size() - i <= extra) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0U) != 0x80U) return std::nullopt;
      codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::nullopt;
    codePoints.push_back(codePoint);
    i += extra + 1;
  }
  return codePoints;
}

std::optional<std::string> Latin1FromUtf8(std::string_view text) {
  // Most lines of a mail are plain ASCII, which is not decoded at all.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<std::uint8_t>(c) < 0x80; })) {
    return std::nullopt;
  }
  const auto codePoints = DecodeUtf8(text);
  if (!codePoints || codePoints->size() == text.size()) return std::nullopt;
  // A character above U+00FF has no Latin-1 byte, so such a text gets no Latin-1 form at all.
  if (std::any_of(codePoints->begin(), codePoints->end(), [](std::uint32_t c) { return c > 0xFF; })) return std::nullopt;
  std::string bytes;
  bytes.reserve(codePoints->size());
  // Each code point is now one byte: C3 A9 decodes to U+00E9 and becomes the single byte E9.
  for (const std::uint32_t c : *codePoints) bytes += static_cast<char>(static_cast<std::uint8_t>(c));
  return bytes;
}

std::string EncodeUtf8(std::uint32_t codePoint) {
  std::string bytes;
  const auto byte = [](std::uint32_t value) { return static_cast<char>(static_cast<std::uint8_t>(value)); };
  // The length follows the range: U+00E9 is below 0x800, so it takes two bytes, C0|3 and 80|29,
  // that is C3 A9.
  if (codePoint < 0x80) {
    bytes += byte(codePoint);
  } else if (codePoint < 0x800) {
    bytes += byte(0xC0U | (codePoint >> 6U));
    bytes += byte(0x80U | (codePoint & 0x3FU));
  } else if (codePoint < 0x10000) {
    bytes += byte(0xE0U | (codePoint >> 12U));
    bytes += byte(0x80U | ((codePoint >> 6U) & 0x3FU));
    bytes += byte(0x80U | (codePoint & 0x3FU));
  } else {
    bytes += byte(0xF0U | (codePoint >> 18U));
    bytes += byte(0x80U | ((codePoint >> 12U) & 0x3FU));
    bytes += byte(0x80U | ((codePoint >> 6U) & 0x3FU));
    bytes += byte(0x80U | (codePoint & 0x3FU));
  }
  return bytes;
}

}  // namespace orbalo
