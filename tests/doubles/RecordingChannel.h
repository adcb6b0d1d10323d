// A sound channel for tests: it plays nothing and keeps, in order, the paths it was asked to play.
#pragma once

#include "SoundChannel.h"

#include <QStringList>

namespace orbalo {

class TRecordingChannel final : public TSoundChannel {
 public:
  void Play(const QString& path) override { Played.append(path); }

  QStringList Played;
};

}  // namespace orbalo
