// Writers that stand in for the system's write to make a file write fail part-way.
#pragma once

#include "AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <memory>

namespace orbalo::test {

// Lets the first limit bytes through to the file, then fails as a full disk would.
inline TWriteBytes FailAfter(std::size_t limit) {
  auto passed = std::make_shared<std::size_t>(0);
  return [limit, passed](int fd, const char* data, std::size_t size) -> std::ptrdiff_t {
    if (*passed >= limit) {
      errno = ENOSPC;
      return -1;
    }
    const std::ptrdiff_t written = SystemWriteBytes(fd, data, std::min(size, limit - *passed));
    if (written > 0) *passed += static_cast<std::size_t>(written);
    return written;
  };
}

// Hands the bytes to the system chunk bytes at a time, so a write takes many steps.
inline TWriteBytes InChunks(std::size_t chunk) {
  return [chunk](int fd, const char* data, std::size_t size) {
    return SystemWriteBytes(fd, data, std::min(size, chunk));
  };
}

}  // namespace orbalo::test
