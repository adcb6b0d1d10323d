// The temporary-file-and-rename write behind both of the program's files.
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace orbalo {

namespace {

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : Fd_(fd) {}
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  ~TFileDescriptor() {
    if (Fd_ >= 0) ::close(Fd_);
  }

  int Get() const { return Fd_; }
  bool IsOpen() const { return Fd_ >= 0; }
  // Closes now, so that a failing close (a late write error on some file systems) can be seen.
  bool Close() {
    const int fd = Fd_;
    Fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int Fd_;
};

std::filesystem::path ResolveTarget(const std::filesystem::path& target) {
  std::error_code error;
  if (std::filesystem::is_symlink(target, error)) {
    auto resolved = std::filesystem::canonical(target, error);
    if (!error) return resolved;
  }
  return target;
}

// Creates a temporary file beside target under a fresh name; a second running copy of the program
// picks another name, so the two never write into one temporary file.
int CreateTemporaryFile(const std::filesystem::path& target, std::filesystem::path& temporary) {
  std::random_device seed;
  std::mt19937_64 generator(seed());
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string suffix = ".";
    suffix.append(std::to_string(::getpid())).append("-").append(std::to_string(generator() % 1000000000u));
    temporary = target;
    temporary += suffix.append(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes, const TWriteBytes& writeBytes) {
  while (!bytes.empty()) {
    const std::ptrdiff_t written = writeBytes(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself survive a power failure; a folder that cannot be synced does not undo the write.
void SyncFolder(const std::filesystem::path& folder) {
  TFileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.IsOpen()) ::fsync(fd.Get());
}

// For a folder that takes no new files but holds a writable file: writing that file in place is the only
// way to keep the player's records at all.
bool WriteInPlace(const std::filesystem::path& destination, std::string_view bytes, const TWriteBytes& writeBytes) {
  TFileDescriptor fd(::open(destination.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  return fd.IsOpen() && WriteAll(fd.Get(), bytes, writeBytes) && ::fsync(fd.Get()) == 0 && fd.Close();
}

}  // namespace

std::ptrdiff_t SystemWriteBytes(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const TWriteBytes& writeBytes) {
  const std::filesystem::path destination = ResolveTarget(target);
  struct stat old {};
  const bool exists = ::stat(destination.c_str(), &old) == 0;
  // A file the player made read-only stays as it is; renaming over it would go round that.
  if (exists && ::access(destination.c_str(), W_OK) != 0) return false;
  std::filesystem::path temporary;
  TFileDescriptor fd(CreateTemporaryFile(destination, temporary));
  if (!fd.IsOpen()) {
    const bool folderRefuses = errno == EACCES || errno == EPERM;
    return folderRefuses && exists && S_ISREG(old.st_mode) && WriteInPlace(destination, bytes, writeBytes);
  }

  if (exists && S_ISREG(old.st_mode)) ::fchmod(fd.Get(), old.st_mode & 07777);

  const bool written = WriteAll(fd.Get(), bytes, writeBytes) && ::fsync(fd.Get()) == 0 && fd.Close();
  std::error_code error;
  if (written) std::filesystem::rename(temporary, destination, error);
  if (!written || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  SyncFolder(destination.parent_path());
  return true;
}

}  // namespace orbalo
