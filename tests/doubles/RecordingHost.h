// The host of every test game: it writes each call of the game down as text, in order, and answers the
// new-record dialog with a set name.
#pragma once

#include "GameHost.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orbalo {

class TRecordingHost final : public TGameHost {
 public:
  void GameStarted() override { Record("GameStarted"); }
  void RedrawBoard() override { Record("RedrawBoard"); }
  void RedrawPreview() override { Record("RedrawPreview"); }
  void ShowScore(const std::string& text) override { Record("ShowScore:" + text); }
  void UpdateStatus() override { Record("UpdateStatus"); }
  void PlayCue(TSoundCue cue) override {
    Record("PlayCue:" + std::to_string(cue));
    if (OnCue) OnCue(cue);
  }
  std::string AskRecordName(const std::string& prefill) override {
    Record("AskRecordName:" + prefill);
    return RecordName;
  }
  void ShowHighScores() override { Record("ShowHighScores"); }

  // "GameStarted", "RedrawBoard", "ShowScore:  10", "PlayCue:3", "AskRecordName:Ann", ... in the order the game called.
  std::vector<std::string> Calls;
  // Off for long games that only watch through OnCall, so that the record does not grow without end.
  bool KeepCalls = true;
  // What the new-record dialog answers.
  std::string RecordName;
  // Runs inside each call, so that a test can look at the game as the window would see it then.
  std::function<void(const std::string& call)> OnCall;
  // Runs inside PlayCue, for tests that hand the cue on to a real cue player.
  std::function<void(TSoundCue cue)> OnCue;

 private:
  void Record(std::string call) {
    if (OnCall) OnCall(call);
    if (KeepCalls) Calls.push_back(std::move(call));
  }
};

}  // namespace orbalo
