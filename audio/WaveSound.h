// Reads a wave file into memory in the form an audio output plays.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

namespace orbalo {

struct TWaveSound {
  QAudioFormat Format;
  QByteArray Samples;  // whole frames, in the machine's byte order
};

// The sound in the bytes of a RIFF wave file: integer PCM of 8, 16, 24 (widened to 32) or 32 bits, or 32-bit
// float, with a plain or an extensible format header. Nothing for any other encoding, a damaged header or a file
// without a single frame; a data chunk cut short plays as far as it goes.
std::optional<TWaveSound> ParseWave(const QByteArray& file);

std::optional<TWaveSound> ReadWaveFile(const QString& path);

}  // namespace orbalo
