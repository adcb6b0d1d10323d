// Reads the program's files without ever waiting on one: a pipe, a device or a folder in a file's place is not
// opened for reading at all.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace orbalo {

enum class TReadState {
  Read,
  // Nothing there, or something that is not a regular file (after following links): read as no file at all.
  Missing,
  // A regular file that could not be read.
  Unreadable,
};

struct TFileBytes {
  TReadState State = TReadState::Missing;
  std::string Bytes;
};

// The first maxBytes bytes of the regular file at path.
TFileBytes ReadRegularFile(const std::filesystem::path& path,
                           std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace orbalo
