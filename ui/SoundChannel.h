// The one channel the program plays wave files through: a new sound stops the one still playing.
#pragma once

#include <QString>

#include <memory>

class QAudioSink;

namespace orbalo {

class TSoundChannel {
 public:
  virtual ~TSoundChannel() = default;
  // Starts the wave file at path in the background; a file that cannot be played stays silent.
  virtual void Play(const QString& path) = 0;
};

// Plays each sound through an audio output stream of its own, which the next sound closes at once.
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
