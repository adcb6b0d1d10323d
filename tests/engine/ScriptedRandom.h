// A generator for tests: hands out scripted numbers in order and records the range of every draw.
#pragma once

#include "Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

namespace orbalo {

class TScriptedRandom final : public TRandom {
 public:
  void Script(std::initializer_list<std::int32_t> values) { Values_.insert(Values_.end(), values); }

  std::int32_t Random(std::int32_t n) override {
    Asked.push_back(n);
    if (Values_.empty()) {
      ADD_FAILURE() << "the game drew Random(" << n << ") as draw " << Asked.size()
                    << ", beyond the scripted numbers";
      return 0;
    }
    const std::int32_t value = Values_.front();
    Values_.pop_front();
    if (value < 0 || value >= n) {
      ADD_FAILURE() << "scripted " << value << " for Random(" << n << ") as draw " << Asked.size()
                    << "; the script expected another range";
    }
    // Kept in range even for a wrong script, so that the game never indexes outside its board.
    return std::clamp(value, 0, n - 1);
  }

  std::size_t Unused() const { return Values_.size(); }

  // The n of every draw, in the order the game asked.
  std::vector<std::int32_t> Asked;

 private:
  std::deque<std::int32_t> Values_;
};

}  // namespace orbalo
