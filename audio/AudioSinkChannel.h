// The sound module's channel: each sound through an audio output stream of its own, which the next sound closes
// at once.
#pragma once

#include "SoundChannel.h"

#include <memory>

class QAudioSink;

namespace orbalo {

class TAudioSinkChannel final : public TSoundChannel {
 public:
  TAudioSinkChannel();
  ~TAudioSinkChannel() override;
  void Play(const QString& path) override;

 private:
  struct TSinkDeleter {
    void operator()(QAudioSink* sink) const;
  };

  std::unique_ptr<QAudioSink, TSinkDeleter> Sink_;
};

}  // namespace orbalo
