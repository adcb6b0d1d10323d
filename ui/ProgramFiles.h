// Where the program's files lie, as the windows use them: beside the executable for a portable copy, in the
// player's folders for an installed one.
#pragma once

#include "FilePaths.h"
#include "SoundFolders.h"

#include <QString>

#include <filesystem>

namespace orbalo {

// The store's locations of the files, with the sound folders as the windows look into them.
struct TProgramFiles : TFileLocations {
  // The player's own sound folder (installed copies only), then the shipped one.
  TSoundFolders Sounds;

  // The unfinished game of the last run, in StateDir.
  std::filesystem::path SavedGamePath() const { return StateDir / "orbalo.sav"; }

  // Creates, readable by the player alone, the folders the saves write into that do not exist yet. True when
  // they all exist afterwards.
  bool MakeFolders() const;

  // The files of the executable at executablePath, portable or installed as its folder says.
  static TProgramFiles ForExecutable(const QString& executablePath);
  // A portable copy whose files all lie in folder: "orbalo.ini", "orbalo.dat", "maker.ini" and the sounds.
  static TProgramFiles InFolder(const QString& folder);
};

}  // namespace orbalo
