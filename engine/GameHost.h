// The engine's only way to reach the window: the start of a game, redraws, the score text, the status line, cues
// and the two end-of-game dialogs.
#pragma once

#include "SoundCue.h"

#include <string>

namespace orbalo {

class TGameHost {
 public:
  virtual ~TGameHost() = default;

  // A game has begun, new or continued; the board, preview, score and status calls that show it follow.
  virtual void GameStarted() = 0;
  virtual void RedrawBoard() = 0;
  virtual void RedrawPreview() = 0;
  virtual void ShowScore(const std::string& text) = 0;
  virtual void UpdateStatus() = 0;
  // Starts the cue and returns at once.
  virtual void PlayCue(TSoundCue cue) = 0;
  // Modal: asks the record holder's name, prefilled; returns the text typed however the dialog closed.
  virtual std::string AskRecordName(const std::string& prefill) = 0;
  // Modal: shows the high scores of the current configuration.
  virtual void ShowHighScores() = 0;
};

}  // namespace orbalo
