// Opens only regular files, and opens them so that the open itself cannot block.
#include "FileRead.h"

#include "FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace orbalo {

TFileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return {errno == ENOENT || errno == ENOTDIR ? TReadState::Missing : TReadState::Unreadable, {}};
  if (!S_ISREG(status.st_mode)) return {TReadState::Missing, {}};
  // Non-blocking, and checked again once open: the name may have been given to a pipe in between.
  TFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.IsOpen()) return {errno == ENOENT ? TReadState::Missing : TReadState::Unreadable, {}};
  if (::fstat(fd.Get(), &status) != 0) return {TReadState::Unreadable, {}};
  if (!S_ISREG(status.st_mode)) return {TReadState::Missing, {}};

  TFileBytes file{TReadState::Read, {}};
  char buffer[65536];
  while (file.Bytes.size() < maxBytes) {
    const std::size_t wanted = std::min(sizeof buffer, maxBytes - file.Bytes.size());
    const ssize_t got = ::read(fd.Get(), buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {TReadState::Unreadable, {}};
    if (got == 0) break;
    file.Bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return file;
}

}  // namespace orbalo
