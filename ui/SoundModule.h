// What the sound module, a plugin loaded at run time, offers the program: the channel that plays through the
// system's audio output. Kept apart so that the program starts without the audio libraries.
#pragma once

#include "SoundChannel.h"

#include <QtPlugin>

#include <memory>

namespace orbalo {

class TSoundModule {
 public:
  virtual ~TSoundModule() = default;
  virtual std::unique_ptr<TSoundChannel> CreateChannel() = 0;
};

}  // namespace orbalo

// Raised whenever the interface above changes, so that a module built against another one is refused.
#define ORBALO_SOUND_MODULE_IID "example.vantrel.orbalo.SoundModule/1"
Q_DECLARE_INTERFACE(orbalo::TSoundModule, ORBALO_SOUND_MODULE_IID)
