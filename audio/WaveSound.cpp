// The RIFF chunks of a wave file: the "fmt " chunk says how to read the "data" chunk's samples.
#include "WaveSound.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <climits>

namespace orbalo {

namespace {

constexpr quint16 PcmTag = 1;
constexpr quint16 FloatTag = 3;
constexpr quint16 ExtensibleTag = 0xFFFE;
constexpr qsizetype ChunkHeader = 8;
constexpr qsizetype PlainFormatSize = 16;
// The extensible header names its real encoding in the first two bytes of a GUID at this offset.
constexpr qsizetype SubFormatAt = 24;

quint16 Word(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.data() + at); }

quint32 Long(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.data() + at); }

std::optional<QAudioFormat::SampleFormat> SampleFormat(quint16 tag, quint16 bits) {
  if (tag == PcmTag) {
    switch (bits) {
      case 8:
        return QAudioFormat::UInt8;
      case 16:
        return QAudioFormat::Int16;
      case 24:
      case 32:
        return QAudioFormat::Int32;
      default:
        return std::nullopt;
    }
  }
  if (tag == FloatTag && bits == 32) return QAudioFormat::Float;
  return std::nullopt;
}

// An audio output takes no 24-bit samples; each becomes the top three bytes of a 32-bit one.
QByteArray Widen24(QByteArrayView samples) {
  const qsizetype count = samples.size() / 3;
  QByteArray wide(count * 4, '\0');
  for (qsizetype i = 0; i < count; ++i) std::copy_n(samples.data() + 3 * i, 3, wide.data() + 4 * i + 1);
  return wide;
}

}  // namespace

std::optional<TWaveSound> ParseWave(const QByteArray& file) {
  const QByteArrayView bytes(file);
  if (bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE") return std::nullopt;

  std::optional<QByteArrayView> format;
  std::optional<QByteArrayView> data;
  for (qint64 at = 12; at + ChunkHeader <= bytes.size();) {
    const QByteArrayView id = bytes.sliced(static_cast<qsizetype>(at), 4);
    const qint64 size = Long(bytes, static_cast<qsizetype>(at) + 4);
    const qsizetype bodyAt = static_cast<qsizetype>(at) + ChunkHeader;
    const QByteArrayView body =
        bytes.sliced(bodyAt, static_cast<qsizetype>(std::min<qint64>(size, bytes.size() - bodyAt)));
    if (id == "fmt ") format = body;
    if (id == "data") data = body;
    // Chunks start on even offsets.
    at = bodyAt + size + (size & 1);
  }
  if (!format || !data || format->size() < PlainFormatSize) return std::nullopt;

  quint16 tag = Word(*format, 0);
  const quint16 channels = Word(*format, 2);
  const quint32 rate = Long(*format, 4);
  const quint16 bits = Word(*format, 14);
  if (tag == ExtensibleTag && format->size() >= SubFormatAt + 2) tag = Word(*format, SubFormatAt);
  const std::optional<QAudioFormat::SampleFormat> sampleFormat = SampleFormat(tag, bits);
  if (!sampleFormat || channels == 0 || rate == 0 || rate > INT_MAX) return std::nullopt;

  const qsizetype frameBytes = qsizetype{channels} * (bits / 8);
  const QByteArrayView frames = data->first(data->size() - data->size() % frameBytes);
  if (frames.isEmpty()) return std::nullopt;

  TWaveSound sound;
  sound.Format.setSampleFormat(*sampleFormat);
  sound.Format.setChannelCount(channels);
  sound.Format.setSampleRate(static_cast<int>(rate));
  // Wave files keep their samples little-endian, as do the machines the program runs on.
  sound.Samples = bits == 24 ? Widen24(frames) : frames.toByteArray();
  return sound;
}

std::optional<TWaveSound> ReadWaveFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ParseWave(file.readAll());
}

}  // namespace orbalo
