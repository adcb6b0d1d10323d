// A host for tests that writes every call of the game down as text, in order.
#pragma once

#include "GameHost.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orbalo {

class TRecordingHost final : public TGameHost {
 public:
  void RedrawBoard() override { Record("RedrawBoard"); }
  void RedrawPreview() override { Record("RedrawPreview"); }
  void ShowScore(const std::string& text) override { Record("ShowScore:" + text); }
  void UpdateStatus() override { Record("UpdateStatus"); }
  void PlayCue(TSoundCue cue) override { Record("PlayCue:" + std::to_string(cue)); }
  std::string AskRecordName(const std::string& prefill) override {
    Record("AskRecordName:" + prefill);
    return RecordName;
  }
  void ShowHighScores() override { Record("ShowHighScores"); }

  std::vector<std::string> Calls;
  // What the new-record dialog answers.
  std::string RecordName;
  // Runs inside each call, so that a test can look at the game as the window would see it then.
  std::function<void(const std::string& call)> OnCall;

 private:
  void Record(std::string call) {
    Calls.push_back(std::move(call));
    if (OnCall) OnCall(Calls.back());
  }
};

}  // namespace orbalo
