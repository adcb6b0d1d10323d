// Mail programs often send the submitted text as UTF-8, while the program writes names in its 8-bit code
// page (Latin-1): the reading side decodes the one into the other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbalo {

// The code points of text when it is valid UTF-8; nothing when it is not.
std::optional<std::vector<std::uint32_t>> DecodeUtf8(std::string_view text);

// The Latin-1 bytes of text when it is valid UTF-8 with at least one multi-byte character and every code
// point below 256; nothing otherwise (plain ASCII needs no decoding, and other text is taken as it is).
std::optional<std::string> Latin1FromUtf8(std::string_view text);

// The UTF-8 bytes of one code point.
std::string EncodeUtf8(std::uint32_t codePoint);

}  // namespace orbalo
