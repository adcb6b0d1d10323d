// The clock-seeded generator of the running program.
#include "Random.h"

#include <cassert>
#include <chrono>

namespace orbalo {

// The seed is the XOR of the steady and system clock tick counts.
TClockRandom::TClockRandom()
    : TClockRandom(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                   static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

TClockRandom::TClockRandom(std::uint64_t seed) : Generator_(seed) {}

std::int32_t TClockRandom::Random(std::int32_t n) {
  assert(n >= 1);
  // A new distribution on each call maps the generator onto 0..n-1; the sequence lives in
  // Generator_ alone.
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(Generator_);
}

}  // namespace orbalo
