// Decides which file a cue plays and hands it to the sound channel.
#include "CuePlayer.h"

#include "SoundChannel.h"

#include <QDir>
#include <QFileInfo>

namespace orbalo {

namespace {

bool IsBareFileName(const QString& name) {
  return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String("..") &&
         name != QLatin1String(".") && !name.contains(QLatin1Char(':'));
}

}  // namespace

std::optional<QString> CuePath(const TGameSettings& settings, const QString& programDir, TSoundCue cue) {
  if (!settings.UseSounds) return std::nullopt;
  const QString name = QString::fromLatin1(settings.SoundFile(cue));
  if (name.isEmpty() || !IsBareFileName(name)) return std::nullopt;
  const QDir folder(programDir);
  // The sound list matches names without regard to case, as the program's home system does; a name that
  // differs from the file only in case must play that file on a system whose file names keep case.
  if (!QFileInfo::exists(folder.filePath(name))) {
    for (const QString& entry : folder.entryList(QDir::Files)) {
      if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    }
  }
  return folder.filePath(name);
}

TCuePlayer::TCuePlayer(const TGameSettings& settings, QString programDir, TSoundChannel& channel)
    : Settings_(settings), ProgramDir_(std::move(programDir)), Channel_(channel) {}

void TCuePlayer::PlayCue(TSoundCue cue) {
  if (const auto path = CuePath(Settings_, ProgramDir_, cue)) Channel_.Play(*path);
}

}  // namespace orbalo
