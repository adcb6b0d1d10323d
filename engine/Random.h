// The game's one source of random numbers; tests hand the game a scripted one instead.
#pragma once

#include <cstdint>
#include <random>

namespace orbalo {

class TRandom {
 public:
  virtual ~TRandom() = default;
  // A uniformly distributed integer in 0..n-1; n is at least 1.
  virtual std::int32_t Random(std::int32_t n) = 0;
};

// Seeded once, from the clock unless a seed is given (benchmarks and replays pass one).
class TClockRandom final : public TRandom {
 public:
  TClockRandom();
  explicit TClockRandom(std::uint64_t seed);
  std::int32_t Random(std::int32_t n) override;

 private:
  std::mt19937_64 Generator_;
};

}  // namespace orbalo
