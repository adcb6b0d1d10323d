// Decides which file a cue plays and hands it to the sound channel.
#include "CuePlayer.h"

#include "SoundChannel.h"

namespace orbalo {

namespace {

bool IsBareFileName(const QString& name) {
  return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String("..") &&
         name != QLatin1String(".") && !name.contains(QLatin1Char(':'));
}

}  // namespace

std::optional<QString> CuePath(const TGameSettings& settings, const TSoundFolders& folders, TSoundCue cue) {
  if (!settings.UseSounds) return std::nullopt;
  const QString name = QString::fromLatin1(settings.SoundFile(cue));
  if (name.isEmpty() || !IsBareFileName(name)) return std::nullopt;
  return folders.PathOf(name);
}

TCuePlayer::TCuePlayer(const TGameSettings& settings, TSoundFolders folders, TSoundChannel& channel)
    : Settings_(settings), Folders_(std::move(folders)), Channel_(channel) {}

void TCuePlayer::PlayCue(TSoundCue cue) {
  if (const auto path = CuePath(Settings_, Folders_, cue)) Channel_.Play(*path);
}

}  // namespace orbalo
