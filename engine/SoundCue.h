// The four game events that can sound a wave file, numbered as the settings file and the sound list use them.
#pragma once

#include <cstdint>

namespace orbalo {

enum TSoundCue : std::int32_t {
  scSource = 1,
  scDest = 2,
  scLine = 3,
  scRecord = 4,
};

inline constexpr std::int32_t SoundCueCount = 4;

}  // namespace orbalo
