// Decides between a portable and an installed copy and derives the file names of either.
#include "FilePaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace orbalo {

namespace {

constexpr std::string_view ProgramName = "orbalo";

// An unset variable and one set to the empty string both read as empty.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The folder a base-directory variable names, or its default below the home folder.
std::filesystem::path BaseFolder(const std::string& variable, const std::filesystem::path& home,
                                 const std::filesystem::path& fallback) {
  // A relative or empty value counts as unset: XDG_DATA_HOME=data gives home/.local/share.
  const std::filesystem::path set(variable);
  return set.is_absolute() ? set : home / fallback;
}

}  // namespace

std::string_view ShippedDirFromProgram() { return ORBALO_SHIPPED_DIR_FROM_PROGRAM; }

std::filesystem::path SettingsPathFor(const std::filesystem::path& executable) {
  // Works on a copy, as replace_extension changes its object: /opt/game/orbalo gives
  // /opt/game/orbalo.ini.
  return std::filesystem::path(executable).replace_extension(".ini");
}

std::filesystem::path HighScorePathFor(const std::filesystem::path& executable) {
  return std::filesystem::path(executable).replace_extension(".dat");
}

TUserFolders TUserFolders::OfProcess() {
  TUserFolders user;
  user.Home = Variable("HOME");
  // When HOME is unset, empty or relative, the password database is asked; if that fails too, Home
  // stays as read, and BaseFolder then builds relative paths from it.
  if (!user.Home.is_absolute()) {
    // An entry that needs more than this buffer fails the lookup, and the result is treated like
    // no entry.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
      user.Home = found->pw_dir;
  }
  user.ConfigHome = Variable("XDG_CONFIG_HOME");
  user.DataHome = Variable("XDG_DATA_HOME");
  user.StateHome = Variable("XDG_STATE_HOME");
  return user;
}

TFileLocations LocateFiles(const std::filesystem::path& executable, const TUserFolders& user,
                           std::string_view shippedFromProgram) {
  const std::filesystem::path programDir = executable.parent_path();
  TFileLocations files;
  std::error_code error;
  // An error while checking, such as a denied folder, counts as absent, so the copy is treated as
  // installed.
  files.Portable = std::filesystem::exists(programDir / "maker.ini", error);
  if (files.Portable) {
    files.ShippedDir = programDir;
    files.SettingsPath = SettingsPathFor(executable);
    files.HighScorePath = HighScorePathFor(executable);
    files.StateDir = programDir;
  } else {
    // Folds the relative part's "..": /usr/bin with ../share/orbalo gives /usr/share/orbalo.
    files.ShippedDir = (programDir / shippedFromProgram).lexically_normal();
    const std::filesystem::path data = BaseFolder(user.DataHome, user.Home, ".local/share") / ProgramName;
    files.SettingsPath = BaseFolder(user.ConfigHome, user.Home, ".config") / ProgramName / "orbalo.ini";
    files.HighScorePath = data / "orbalo.dat";
    files.PlayerSoundDir = data / "sounds";
    files.StateDir = BaseFolder(user.StateHome, user.Home, ".local/state") / ProgramName;
  }
  // For a portable copy this is the same maker.ini whose presence chose the layout.
  files.MakerPath = files.ShippedDir / "maker.ini";
  return files;
}

bool MakePrivateFolders(const std::filesystem::path& folder) {
  std::error_code error;
  // An empty path gives false, and an existing folder gives true whatever its permissions.
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return !folder.empty();
  // Parents are made first by recursion; the parent_path() != folder test stops at the root, whose
  // parent is itself.
  if (folder.has_parent_path() && folder.parent_path() != folder && !MakePrivateFolders(folder.parent_path()))
    return false;
  // EEXIST is accepted, for a folder made by another process between the check and mkdir; the
  // umask may narrow 0700 further.
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace orbalo
