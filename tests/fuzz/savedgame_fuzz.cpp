// Feeds any bytes to the saved-game reader, as they come and again under a fresh check so that the field checks
// are reached: it must not crash, must take a game only when the engine can go on with it, must write a taken
// game back byte for byte, and a taken game must play on with its free cells counted right.
#include "ByteCoding.h"
#include "Crc32.h"
#include "Game.h"
#include "SavedGameFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace orbalo;

void Check(bool condition) {
  if (!condition) std::abort();
}

class TSilentHost final : public TGameHost {
 public:
  void GameStarted() override {}
  void RedrawBoard() override {}
  void RedrawPreview() override {}
  void ShowScore(const std::string&) override {}
  void UpdateStatus() override {}
  void PlayCue(TSoundCue) override {}
  std::string AskRecordName(const std::string& prefill) override { return prefill; }
  void ShowHighScores() override {}
};

std::int32_t EmptyCells(const TGame& game, std::int32_t n) {
  std::int32_t empty = 0;
  for (std::int32_t row = 0; row < BoardCapacity; ++row) {
    for (std::int32_t col = 0; col < BoardCapacity; ++col) {
      const std::int32_t colour = game.State.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (row >= n || col >= n) Check(colour == 0);
      else if (colour == 0) ++empty;
    }
  }
  return empty;
}

// A few turns: the first ball in reading order goes to the last empty cell, when it can reach it.
void PlayOn(const TSavedGame& saved, std::uint64_t seed) {
  TGameSettings settings;
  THighScoreTable scores;
  TSilentHost host;
  TClockRandom random(seed);
  TGame game(settings, scores, host, random);
  game.ContinueGame(saved);
  Check(game.PlayState == psPickBall);
  for (int turn = 0; turn < 8; ++turn) {
    const std::int32_t n = settings.GridSize;
    std::int32_t first = -1;
    std::int32_t last = -1;
    for (std::int32_t cell = 0; cell < n * n; ++cell) {
      const bool ball = game.State.Board[static_cast<std::size_t>(cell / n)][static_cast<std::size_t>(cell % n)] > 0;
      if (ball && first < 0) first = cell;
      if (!ball) last = cell;
    }
    if (first < 0 || last < 0) break;
    game.HandleCellClick(first / n, first % n);
    game.HandleCellClick(last / n, last % n);
    Check(game.State.FreeCells == EmptyCells(game, n));
  }
}

void Try(const std::string& bytes) {
  const TSavedGameRead read = DecodeSavedGame(bytes);
  Check(read.Game.has_value() == read.Problem.empty());
  if (!read.Game) return;
  Check(SavedGameProblem(*read.Game).empty());
  Check(EncodeSavedGame(*read.Game) == bytes);
  PlayOn(*read.Game, Crc32(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  Try(bytes);
  if (bytes.size() == SavedGameFileBytes) {
    StoreLittleEndian(bytes.data() + SavedGameFileBytes - 4,
                      Crc32(std::string_view(bytes).substr(0, SavedGameFileBytes - 4)));
    Try(bytes);
  }
  return 0;
}
