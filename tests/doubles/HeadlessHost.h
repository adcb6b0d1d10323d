// A host without a window: every call does nothing and the new-record dialog answers a fixed name.
#pragma once

#include "GameHost.h"

#include <string>

namespace orbalo {

class THeadlessHost : public TGameHost {
 public:
  void RedrawBoard() override {}
  void RedrawPreview() override {}
  void ShowScore(const std::string&) override {}
  void UpdateStatus() override {}
  void PlayCue(TSoundCue) override {}
  std::string AskRecordName(const std::string&) override { return "Tester"; }
  void ShowHighScores() override {}
};

}  // namespace orbalo
