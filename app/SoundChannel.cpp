// Plays wave files through one audio sink that reads the decoded samples from memory.
#include "SoundChannel.h"

#include "WaveSound.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <chrono>

namespace orbalo {

namespace {

constexpr std::chrono::milliseconds ConnectDelay{1000};

}  // namespace

// Deleting a sink may run the event loop, which must not happen inside a click's handler or while the window
// that owns the channel is torn down.
void TAudioSinkChannel::TSinkDeleter::operator()(QAudioSink* sink) const {
  sink->stop();
  sink->deleteLater();
}

TAudioSinkChannel::TAudioSinkChannel() {
  // Connecting to the sound server takes the first cue some 15 ms longer than the others; done a little after
  // start-up, it neither delays the window nor the first cue.
  QTimer::singleShot(ConnectDelay, &Sound_, [] { QMediaDevices::defaultAudioOutput(); });
}

TAudioSinkChannel::~TAudioSinkChannel() = default;

void TAudioSinkChannel::Play(const QString& path) {
  // Stopping drops what the server still holds of the sounding cue, so the new one is heard alone.
  Sink_.reset();
  const std::optional<TWaveSound> sound = ReadWaveFile(path);
  if (!sound) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  // A fresh sink for every cue: one that is started again keeps shrinking the buffer it asks the server for,
  // and may not start at all when it was stopped in mid-play.
  Sink_.reset(new QAudioSink(device, sound->Format));
  Sound_.close();
  Sound_.setData(sound->Samples);
  Sound_.open(QIODevice::ReadOnly);
  // The sink is left running when the samples run out: the server still holds the last of them, and stopping
  // would throw that away. Only the next cue stops it.
  Sink_->start(&Sound_);
}

}  // namespace orbalo
