// Replaces a file in one step, so that a failure or a crash part-way leaves the old file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace orbalo {

// Puts up to size bytes from data into the open file descriptor fd and returns how many it wrote, or -1
// with errno set, as the system's write does. Tests pass one that fails part-way.
using TWriteBytes = std::function<std::ptrdiff_t(int fd, const char* data, std::size_t size)>;

// The system's write.
std::ptrdiff_t SystemWriteBytes(int fd, const char* data, std::size_t size);

// Writes bytes to a new temporary file in target's folder, flushes it to the disk and renames it over
// target. Returns false on any failure; the temporary file is then removed and target is left as it was.
// A symbolic link at target is followed, so the file it points to is replaced; a link that leads nowhere, and
// anything but a regular file, is never written (false). An existing file's permission bits, owner and group
// carry over to the new one; a file whose mode bits let this user (root included) not write it is left alone
// (false). When the folder takes no new files, or a new file of this user could not keep the old one's owner
// and group, target is rewritten in place instead. Temporary files that a save killed part-way left beside
// target are removed once their process is gone.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const TWriteBytes& writeBytes = SystemWriteBytes);

}  // namespace orbalo
