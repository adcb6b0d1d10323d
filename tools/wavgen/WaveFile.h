// Writes mono 16-bit PCM wave files, the form every platform sound player takes.
#pragma once

#include <filesystem>
#include <vector>

namespace orbalo {

// samples are -1..1 and are clipped there; returns false when the file cannot be written.
bool WriteWaveFile(const std::filesystem::path& path, const std::vector<double>& samples, int sampleRate);

}  // namespace orbalo
