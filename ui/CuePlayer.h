// Plays the wave file chosen for a game event, from the sound folders.
#pragma once

#include "GameSettings.h"
#include "SoundCue.h"
#include "SoundFolders.h"

#include <QString>

#include <optional>

namespace orbalo {

class TSoundChannel;

// The file a cue plays: the cue's bare file name found in the sound folders. Nothing when sounds are off, the
// name is empty, or the name has a folder part (only files in the sound folders themselves may sound).
std::optional<QString> CuePath(const TGameSettings& settings, const TSoundFolders& folders, TSoundCue cue);

class TCuePlayer {
 public:
  TCuePlayer(const TGameSettings& settings, TSoundFolders folders, TSoundChannel& channel);
  void PlayCue(TSoundCue cue);

 private:
  const TGameSettings& Settings_;
  TSoundFolders Folders_;
  TSoundChannel& Channel_;
};

}  // namespace orbalo
