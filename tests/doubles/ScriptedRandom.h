// A generator for tests: hands out scripted numbers in order, records the range of every draw, and notes
// every draw the script did not foresee.
#pragma once

#include "Random.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace orbalo {

class TScriptedRandom final : public TRandom {
 public:
  // What a draw past the end of the script does: a fault, or a quiet 0 for tests that stop scripting
  // where the game goes on (a new game after a record, say).
  enum class TPastScript { Fault, Zero };

  explicit TScriptedRandom(TPastScript pastScript = TPastScript::Fault) : PastScript_(pastScript) {}
  TScriptedRandom(std::initializer_list<std::int32_t> values, TPastScript pastScript = TPastScript::Fault)
      : PastScript_(pastScript), Values_(values) {}

  void Script(std::initializer_list<std::int32_t> values) { Values_.insert(Values_.end(), values); }

  std::int32_t Random(std::int32_t n) override {
    Asked.push_back(n);
    const std::string draw = "Random(" + std::to_string(n) + ") as draw " + std::to_string(Asked.size());
    if (Values_.empty()) {
      if (PastScript_ == TPastScript::Fault) Faults.push_back("the game drew " + draw + ", beyond the scripted numbers");
      return 0;
    }
    const std::int32_t value = Values_.front();
    Values_.pop_front();
    if (value < 0 || value >= n) Faults.push_back("scripted " + std::to_string(value) + " for " + draw);
    // Kept in range even for a wrong script, so that the game never indexes outside its board.
    return std::clamp(value, 0, n - 1);
  }

  std::size_t Unused() const { return Values_.size(); }

  // The n of every draw, in the order the game asked.
  std::vector<std::int32_t> Asked;
  // What went against the script, in order; empty when the game drew exactly as scripted.
  std::vector<std::string> Faults;

 private:
  TPastScript PastScript_;
  std::deque<std::int32_t> Values_;
};

}  // namespace orbalo
