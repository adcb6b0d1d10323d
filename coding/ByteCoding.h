// Bytes written as hexadecimal digits, and 32-bit words kept little-endian, as the program's files and codes hold them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orbalo {

// The key that signs submitted score lines: 16 bytes, kept in the maker's file as 32 hexadecimal digits.
using TCodeKey = std::array<std::uint8_t, 16>;

// The value of one hexadecimal digit, either case.
constexpr std::optional<std::uint8_t> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

// N bytes from exactly 2 x N hexadecimal digits, the high digit of each byte first; nothing for any other text.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> ParseHexBytes(std::string_view digits) {
  if (digits.size() != 2 * N) return std::nullopt;
  std::array<std::uint8_t, N> bytes{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto high = HexDigitValue(digits[2 * i]);
    const auto low = HexDigitValue(digits[2 * i + 1]);
    if (!high || !low) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(*high << 4U | *low);
  }
  return bytes;
}

// The 32-bit word whose lowest byte is bytes[0].
constexpr std::uint32_t LoadLittleEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8U |
         static_cast<std::uint32_t>(bytes[2]) << 16U | static_cast<std::uint32_t>(bytes[3]) << 24U;
}

// Puts the count lowest bytes of value at out, lowest first (count 1..4).
template <class TByte>
constexpr void StoreLittleEndian(TByte* out, std::uint32_t value, std::size_t count = 4) {
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<TByte>((value >> (8 * i)) & 0xFFU);
}

// Appends the count lowest bytes of value to bytes (a string or a vector of chars), lowest first (count 1..4).
template <class TBytes>
void AppendLittleEndian(TBytes& bytes, std::uint32_t value, std::size_t count = 4) {
  bytes.resize(bytes.size() + count);
  StoreLittleEndian(bytes.data() + bytes.size() - count, value, count);
}

}  // namespace orbalo
