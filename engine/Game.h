// One game of Orbalo: the board rules and the turn cycle, acting on the records it is handed.
#pragma once

#include "GameHost.h"
#include "GameSettings.h"
#include "GameState.h"
#include "HighScoreTable.h"
#include "Random.h"
#include "SavedGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orbalo {

using TReachMap = std::array<std::array<bool, BoardCapacity>, BoardCapacity>;

class TGame {
 public:
  TGame(TGameSettings& settings, THighScoreTable& highScores, TGameHost& host, TRandom& random);

  // Board rules. All read N, C and the easy-mode flag from the settings at the moment of the call.
  std::int32_t CountRun(std::int32_t row, std::int32_t col, TStep step, std::int32_t colour) const;
  void RemoveRun(std::int32_t row, std::int32_t col, TStep step, std::int32_t colour);
  bool CheckRuns(std::int32_t row, std::int32_t col);
  bool CanReach();
  void FloodReach(std::int32_t row, std::int32_t col, TReachMap& reached) const;
  void RollNextBalls();
  bool IsDropCell(std::int32_t row, std::int32_t col) const;
  void PlaceRandomBall(std::int32_t index);

  // Turn cycle.
  void StartNewGame();
  void HandleCellClick(std::int32_t row, std::int32_t col);
  void EndGame();

  // The game in progress with the configuration it is played in; nothing before the first game, nor while a
  // full board waits for its end-of-game dialogs.
  std::optional<TSavedGame> SavedGame() const;
  // Switches the settings to the saved game's configuration and goes on with it, waiting for a pick.
  void ContinueGame(const TSavedGame& saved);

  bool IsInside(std::int32_t row, std::int32_t col) const;

  TGameState State;
  TPlayState PlayState = psNoGame;
  // Two balls instead of three drop after a move; switched on for the rest of the run only.
  bool HackMode = false;
  std::string LastPlayerName;

 private:
  // N and C as the settings give them; the loader keeps them in range, and they are held there regardless
  // so that no cell outside the 16 x 16 board is ever touched.
  std::int32_t N() const;
  std::int32_t C() const;
  std::int32_t& Cell(std::int32_t row, std::int32_t col);
  std::int32_t Cell(std::int32_t row, std::int32_t col) const;
  void MoveBall();
  void ShowScoreText();

  TGameSettings& Settings_;
  THighScoreTable& HighScores_;
  TGameHost& Host_;
  TRandom& Random_;
};

}  // namespace orbalo
