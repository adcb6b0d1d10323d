// Where the program's files lie: beside the executable for a portable copy, in the player's folders for an
// installed one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orbalo {

// The executable's path with its extension replaced by ".ini", or ".ini" appended when it has none.
std::filesystem::path SettingsPathFor(const std::filesystem::path& executable);
// The same with ".dat".
std::filesystem::path HighScorePathFor(const std::filesystem::path& executable);

// What decides where an installed copy keeps a player's files: the home folder and the XDG base-directory
// variables as set (empty when not set).
struct TUserFolders {
  std::filesystem::path Home;
  std::string ConfigHome;
  std::string DataHome;
  std::string StateHome;

  // From the environment; the home folder from the password database when HOME is not set.
  static TUserFolders OfProcess();
};

struct TFileLocations {
  // Every file beside the executable, as a copy in the build tree or an unpacked folder keeps them.
  bool Portable = true;
  // maker.ini and the default sounds, which the program only reads.
  std::filesystem::path ShippedDir;
  // The player's own wave files, looked for before the shipped ones; empty for a portable copy.
  std::filesystem::path PlayerSoundDir;
  std::filesystem::path SettingsPath;
  std::filesystem::path HighScorePath;
  std::filesystem::path MakerPath;
  // Where state that lives from one run to the next, such as an unfinished game, is kept.
  std::filesystem::path StateDir;
};

// The installed data folder as seen from the executable's folder, as the build configured the install layout
// ("../share/orbalo", or "../share/games/orbalo" with Debian's games/ and share/games/orbalo).
std::string_view ShippedDirFromProgram();

// Portable when the executable's folder holds maker.ini: every file there, the settings and high scores named
// after the executable. Installed otherwise: maker.ini and the sounds from shippedFromProgram relative to the
// executable's folder, the settings in $XDG_CONFIG_HOME/orbalo/orbalo.ini, the high scores in
// $XDG_DATA_HOME/orbalo/orbalo.dat, the player's sounds in $XDG_DATA_HOME/orbalo/sounds and the state in
// $XDG_STATE_HOME/orbalo. A variable that is not set or not an absolute path counts as its default:
// ~/.config, ~/.local/share and ~/.local/state. Root is no exception.
TFileLocations LocateFiles(const std::filesystem::path& executable, const TUserFolders& user,
                           std::string_view shippedFromProgram = ShippedDirFromProgram());

// Creates folder and any missing folder above it, each new one readable by its owner alone. True when folder
// exists afterwards.
bool MakePrivateFolders(const std::filesystem::path& folder);

}  // namespace orbalo
