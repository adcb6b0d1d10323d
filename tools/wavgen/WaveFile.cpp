// The RIFF layout of a plain PCM wave file: a "fmt " chunk and one "data" chunk, little-endian throughout.
#include "WaveFile.h"

#include "ByteCoding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace orbalo {

namespace {

// Chunk tags are written as raw bytes, without a terminating zero.
void PutText(std::vector<char>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

bool WriteWaveFile(const std::filesystem::path& path, const std::vector<double>& samples, int sampleRate) {
  constexpr std::uint32_t Channels = 1;
  constexpr std::uint32_t BitsPerSample = 16;
  constexpr std::uint32_t BlockAlign = Channels * BitsPerSample / 8;
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  // Each mono 16-bit sample takes two bytes, so 1000 samples give 2000 data bytes.
  const auto dataBytes = static_cast<std::uint32_t>(samples.size()) * BlockAlign;

  std::vector<char> out;
  // The header is 44 bytes: 12 for the RIFF header, 24 for the fmt chunk and 8 for the data chunk
  // header.
  out.reserve(44 + dataBytes);
  PutText(out, "RIFF");
  // The RIFF size counts everything after these first 8 bytes: the 36 remaining header bytes plus
  // the data.
  AppendLittleEndian(out, 36 + dataBytes, 4);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  // This is the size of the PCM fmt body that follows, 16 bytes.
  AppendLittleEndian(out, 16, 4);
  AppendLittleEndian(out, 1, 2);  // PCM
  AppendLittleEndian(out, Channels, 2);
  AppendLittleEndian(out, rate, 4);
  // Bytes per second.
  AppendLittleEndian(out, rate * BlockAlign, 4);
  AppendLittleEndian(out, BlockAlign, 2);
  AppendLittleEndian(out, BitsPerSample, 2);
  PutText(out, "data");
  AppendLittleEndian(out, dataBytes, 4);
  for (const double sample : samples) {
    // Samples are scaled by 32767, so -1 and 1 map to -32767 and 32767, and 0.7 becomes 22937. The
    // cast to uint16 keeps the two's-complement bits.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
    AppendLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A file that failed to open or to write leaves the stream in a failed state, so flush reports
  // false.
  return static_cast<bool>(file.flush());
}

}  // namespace orbalo
