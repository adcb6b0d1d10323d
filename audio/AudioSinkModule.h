// The sound module's entry: the plugin object the program loads at run time, which makes its audio output channel.
#pragma once

#include "SoundModule.h"

#include <QObject>

namespace orbalo {

class TAudioSinkModule final : public QObject, public TSoundModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ORBALO_SOUND_MODULE_IID)
  Q_INTERFACES(orbalo::TSoundModule)

 public:
  std::unique_ptr<TSoundChannel> CreateChannel() override;
};

}  // namespace orbalo
