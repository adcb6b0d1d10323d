// The fixture of the engine tests: a game with a scripted generator and a recording host, and boards drawn as text.
#pragma once

#include "BoardText.h"
#include "Game.h"
#include "RecordingHost.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbalo {

std::string ScoreText(std::int32_t score);

// Names the instances of a table of cases after the cases' Name fields.
template <typename TCase>
std::string CaseName(const ::testing::TestParamInfo<TCase>& param) {
  return param.param.Name;
}

class TGameFixture : public ::testing::Test {
 protected:
  void TearDown() override;

  // The picture's row count becomes the grid size and the empty cells give FreeCells. PlayState becomes
  // psPickTarget when the picture holds 'S', else psPickBall.
  void SetBoard(const TPicture& rows);
  TPicture Picture() const;
  // The cells of the 16 x 16 board outside the N x N square that are not 0.
  std::int32_t BallsOutsideSquare() const;

  // Colours 1..C, as the game turns them into draws of Random(C).
  void ScriptColours(std::int32_t first, std::int32_t second, std::int32_t third);
  // Where a drop starts its search: the row is drawn first, then the column.
  void ScriptDrop(std::int32_t row, std::int32_t col);
  // The draws of StartNewGame: colours 1 2 3 on (1, 1), (2, 2), (3, 3), colour 4 on (4, 4), then the preview 5 4 3.
  void ScriptNewGame();
  TPicture NewGamePicture() const;

  void Click(std::int32_t row, std::int32_t col) { Game.HandleCellClick(row, col); }
  TGameState& State() { return Game.State; }

  TGameSettings Settings;
  THighScoreTable HighScores;
  TRecordingHost Host;
  TScriptedRandom Random;
  TGame Game{Settings, HighScores, Host, Random};
};

}  // namespace orbalo
