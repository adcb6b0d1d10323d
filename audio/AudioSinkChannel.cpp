// Plays wave files through an audio sink that is handed each cue's samples whole, with silence after them.
#include "AudioSinkChannel.h"

#include "WaveSound.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace orbalo {

namespace {

constexpr std::chrono::microseconds Trail{std::chrono::seconds{1}};

// A server starts a stream only once it holds a buffer's worth of it, and PipeWire plays only whole periods while
// a stream lasts: the silence after the cue lets its own last samples through either way.
QByteArray WithTrail(QByteArray samples, const QAudioFormat& format, qsizetype bufferBytes) {
  const qsizetype trail =
      std::max<qsizetype>(format.bytesForDuration(Trail.count()),
                          format.bytesForFrames(format.framesForBytes(static_cast<qint32>(bufferBytes))));
  samples.append(trail, format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0');
  return samples;
}

}  // namespace

// Deleting a sink may run the event loop, which must not happen inside a click's handler or while the window
// that owns the channel is torn down.
void TAudioSinkChannel::TSinkDeleter::operator()(QAudioSink* sink) const {
  sink->stop();
  sink->deleteLater();
}

TAudioSinkChannel::TAudioSinkChannel() {
  // Connecting to the sound server and opening the first stream would make the first cue 20 to 60 ms later than
  // the others. The module is loaded once the window is painted and the event loop idle: a stream opened and
  // closed at once, without a sample, at the next idle moment takes that cost where it delays neither the window
  // nor a cue.
  QTimer::singleShot(0, [] {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    const std::unique_ptr<QAudioSink, TSinkDeleter> sink(new QAudioSink(device, device.preferredFormat()));
    sink->start();
  });
}

TAudioSinkChannel::~TAudioSinkChannel() = default;

void TAudioSinkChannel::Play(const QString& path) {
  // Stopping drops what the server still holds of the sounding cue, so the new one is heard alone.
  Sink_.reset();
  const std::optional<TWaveSound> sound = ReadWaveFile(path);
  if (!sound) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  // A fresh sink for every cue: a sink started again asks the server for ever smaller buffers.
  Sink_.reset(new QAudioSink(device, sound->Format));
  QIODevice* output = Sink_->start();
  if (output == nullptr) return;
  // The whole cue goes to the server at once, so that it plays to its end however busy this thread is. The
  // stream is closed only once the server has run dry, deep in the silence after the cue: closing it earlier
  // would throw away what the server still holds.
  output->write(WithTrail(sound->Samples, sound->Format, Sink_->bufferSize()));
  QAudioSink* sink = Sink_.get();
  const qint64 cue = sound->Format.durationForBytes(static_cast<qint32>(sound->Samples.size()));
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink, cue](QAudio::State state) {
    if (state == QAudio::IdleState && sink->processedUSecs() > cue) sink->stop();
  });
}

}  // namespace orbalo
