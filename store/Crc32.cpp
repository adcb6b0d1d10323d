// A table-driven CRC-32, the table built at compile time.
#include "Crc32.h"

#include <array>

namespace orbalo {

namespace {

// Entry n is the CRC register after byte n goes through eight one-bit shift steps, so the loop
// below needs one lookup per byte instead of eight shifts.
constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    std::uint32_t value = byte;
    for (int bit = 0; bit < 8; ++bit) value = (value & 1U) != 0 ? 0xEDB88320U ^ (value >> 1U) : value >> 1U;
    table[byte] = value;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  // The register's low byte mixed with the input byte picks the entry, and the other 24 bits shift
  // down one byte.
  for (const char c : bytes) crc = Table[(crc ^ static_cast<std::uint8_t>(c)) & 0xFFU] ^ (crc >> 8U);
  return crc ^ 0xFFFFFFFFU;
}

}  // namespace orbalo
