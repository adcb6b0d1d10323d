// The CRC-32 of zlib and PNG, which closes the files the program alone writes so that damage shows.
#pragma once

#include <cstdint>
#include <string_view>

namespace orbalo {

// The reflected polynomial 0xEDB88320, starting from all ones and inverted at the end: "123456789" gives
// 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace orbalo
