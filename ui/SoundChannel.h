// The one channel the program plays wave files through: a new sound stops the one still playing.
#pragma once

#include <QString>

namespace orbalo {

class TSoundChannel {
 public:
  virtual ~TSoundChannel() = default;
  // Starts the wave file at path in the background; a file that cannot be played stays silent.
  virtual void Play(const QString& path) = 0;
};

}  // namespace orbalo
