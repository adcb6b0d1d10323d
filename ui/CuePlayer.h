// Plays the wave file chosen for a game event, from the program's own folder.
#pragma once

#include "GameSettings.h"
#include "SoundCue.h"

#include <QString>

#include <optional>

namespace orbalo {

class TSoundChannel;

// The file a cue plays: the program's folder joined with the cue's bare file name. Nothing when sounds are
// off, the name is empty, or the name has a folder part (only files in the program's own folder may sound).
std::optional<QString> CuePath(const TGameSettings& settings, const QString& programDir, TSoundCue cue);

class TCuePlayer {
 public:
  TCuePlayer(const TGameSettings& settings, QString programDir, TSoundChannel& channel);
  void PlayCue(TSoundCue cue);

 private:
  const TGameSettings& Settings_;
  QString ProgramDir_;
  TSoundChannel& Channel_;
};

}  // namespace orbalo
