// Makes the channel that plays through Qt Multimedia's audio output.
#include "AudioSinkModule.h"

#include "AudioSinkChannel.h"

namespace orbalo {

std::unique_ptr<TSoundChannel> TAudioSinkModule::CreateChannel() { return std::make_unique<TAudioSinkChannel>(); }

}  // namespace orbalo
