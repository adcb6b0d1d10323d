// The temporary-file-and-rename write behind both of the program's files.
#include "AtomicFile.h"

#include "FileDescriptor.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace orbalo {

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";

// The file a save writes: target itself, or the file a symbolic link at target leads to. Nothing for a link
// that leads nowhere.
std::optional<std::filesystem::path> ResolveTarget(const std::filesystem::path& target) {
  std::error_code error;
  if (!std::filesystem::is_symlink(target, error)) return target;
  auto resolved = std::filesystem::canonical(target, error);
  if (error) return std::nullopt;
  return resolved;
}

bool InGroup(gid_t group) {
  if (group == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(static_cast<std::size_t>(count > 0 ? count : 0));
  if (count > 0 && ::getgroups(count, groups.data()) < 0) return false;
  for (const gid_t member : groups)
    if (member == group) return true;
  return false;
}

// Whether the permission bits let this user write the file. Root is not waved through: a file nobody may write
// is one the player made read-only, whoever runs the program.
bool WritableByMode(const struct stat& file) {
  const uid_t user = ::geteuid();
  if (user == file.st_uid) return (file.st_mode & S_IWUSR) != 0;
  if (InGroup(file.st_gid)) return (file.st_mode & S_IWGRP) != 0;
  if (user == 0) return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return (file.st_mode & S_IWOTH) != 0;
}

// Whether a new file of this user can be given the old file's owner and group.
bool CanKeepOwnerAndGroup(const struct stat& file) {
  return ::geteuid() == 0 || (file.st_uid == ::geteuid() && InGroup(file.st_gid));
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
    temporary += suffix.append(TemporarySuffix);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The process that wrote a temporary file name of target's, or nothing for any other name.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view targetName) {
  if (name.size() <= targetName.size() + 1 + TemporarySuffix.size() || !name.starts_with(targetName) ||
      name[targetName.size()] != '.' || !name.ends_with(TemporarySuffix))
    return std::nullopt;
  const std::string_view middle =
      name.substr(targetName.size() + 1, name.size() - targetName.size() - 1 - TemporarySuffix.size());
  const std::size_t dash = middle.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size()) return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(middle.data(), middle.data() + dash, pid);
  if (error != std::errc() || end != middle.data() + dash || pid <= 0) return std::nullopt;
  for (const char c : middle.substr(dash + 1))
    if (c < '0' || c > '9') return std::nullopt;
  return pid;
}

// A save killed part-way leaves its temporary file behind; once its process is gone, nobody will finish it.
void RemoveStaleTemporaries(const std::filesystem::path& destination) {
  const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
  const std::string targetName = destination.filename().string();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const auto writer = WriterOf(entry->path().filename().string(), targetName);
    if (!writer || *writer == ::getpid() || ::kill(*writer, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    if (entry->symlink_status(ignored).type() == std::filesystem::file_type::regular)
      std::filesystem::remove(entry->path(), ignored);
  }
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

// Rewrites the file itself, keeping its owner, group, mode and links: for a folder that takes no new files, and
// for a file whose owner or group a new file of this user could not have.
bool WriteInPlace(const std::filesystem::path& destination, std::string_view bytes, const TWriteBytes& writeBytes) {
  TFileDescriptor fd(::open(destination.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!fd.IsOpen() || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return false;
  return ::ftruncate(fd.Get(), 0) == 0 && WriteAll(fd.Get(), bytes, writeBytes) && ::fsync(fd.Get()) == 0 &&
         fd.Close();
}

}  // namespace

std::ptrdiff_t SystemWriteBytes(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const TWriteBytes& writeBytes) {
  const auto resolved = ResolveTarget(target);
  if (!resolved) return false;
  const std::filesystem::path& destination = *resolved;
  struct stat old {};
  const bool exists = ::stat(destination.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  // A pipe, a device or a folder is never written into or replaced; nor is a file the player made read-only.
  if (exists && (!S_ISREG(old.st_mode) || !WritableByMode(old))) return false;
  RemoveStaleTemporaries(destination);
  // A file shared between players stays theirs: one this user could not hand back to its owner is rewritten.
  if (exists && !CanKeepOwnerAndGroup(old)) return WriteInPlace(destination, bytes, writeBytes);

  std::filesystem::path temporary;
  TFileDescriptor fd(CreateTemporaryFile(destination, temporary));
  if (!fd.IsOpen()) {
    const bool folderRefuses = errno == EACCES || errno == EPERM;
    return folderRefuses && exists && WriteInPlace(destination, bytes, writeBytes);
  }

  std::error_code error;
  if (exists) {
    struct stat fresh {};
    const bool sameOwner = ::fstat(fd.Get(), &fresh) == 0 && fresh.st_uid == old.st_uid && fresh.st_gid == old.st_gid;
    if (!sameOwner && ::fchown(fd.Get(), old.st_uid, old.st_gid) != 0) {
      fd.Close();
      std::filesystem::remove(temporary, error);
      return WriteInPlace(destination, bytes, writeBytes);
    }
    ::fchmod(fd.Get(), old.st_mode & 07777);
  }
  const bool written = WriteAll(fd.Get(), bytes, writeBytes) && ::fsync(fd.Get()) == 0 && fd.Close();
  if (written) std::filesystem::rename(temporary, destination, error);
  if (!written || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  SyncFolder(destination.parent_path());
  return true;
}

}  // namespace orbalo
