// How many moves per second the engine plays: whole games of random legal moves, to the end.
#include "Game.h"
#include "RecordingHost.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orbalo {
namespace {

constexpr std::uint64_t GameSeed = 20240601;

// A host that keeps no record of the calls, so that games of any length cost no memory; with a counter of the
// games begun when one is given.
TRecordingHost QuietHost(std::int64_t* gamesStarted = nullptr) {
  TRecordingHost host;
  host.KeepCalls = false;
  host.RecordName = "Bench";
  if (gamesStarted != nullptr)
    host.OnCall = [gamesStarted](const std::string& call) { *gamesStarted += call == "GameStarted"; };
  return host;
}

// The player's own generator, cheap beside the game's.
class TSplitMix {
 public:
  explicit TSplitMix(std::uint64_t seed) : State_(seed) {}
  std::int32_t Below(std::size_t n) {
    std::uint64_t z = (State_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::int32_t>((z ^ (z >> 31)) % n);
  }

 private:
  std::uint64_t State_;
};

struct TCell {
  std::int32_t Row;
  std::int32_t Col;
};

struct TMove {
  TCell From;
  TCell To;
};

// A random ball that can move and a random empty cell it can reach, found by the player's own fill.
class TPlayer {
 public:
  TPlayer(const TGameState& state, std::int32_t n) : State_(state), N_(n) {}

  // False when no ball is left to move: runs have cleared the board.
  bool Choose(TSplitMix& random, TMove& move) {
    Balls_.clear();
    for (std::int32_t row = 0; row < N_; ++row) {
      for (std::int32_t col = 0; col < N_; ++col) {
        if (At(row, col) != 0) Balls_.push_back({row, col});
      }
    }
    while (!Balls_.empty()) {
      const auto index = static_cast<std::size_t>(random.Below(Balls_.size()));
      const TCell ball = Balls_[index];
      Fill(ball);
      if (!Reached_.empty()) {
        move = {ball, Reached_[static_cast<std::size_t>(random.Below(Reached_.size()))]};
        return true;
      }
      Balls_[index] = Balls_.back();
      Balls_.pop_back();
    }
    return false;
  }

 private:
  std::int32_t At(std::int32_t row, std::int32_t col) const {
    return State_.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  }

  void Fill(TCell from) {
    Seen_ = {};
    Reached_.clear();
    Open_.assign(1, from);
    while (!Open_.empty()) {
      const TCell cell = Open_.back();
      Open_.pop_back();
      for (const TCell step : {TCell{-1, 0}, TCell{1, 0}, TCell{0, -1}, TCell{0, 1}}) {
        const TCell next = {cell.Row + step.Row, cell.Col + step.Col};
        if (next.Row < 0 || next.Row >= N_ || next.Col < 0 || next.Col >= N_ || At(next.Row, next.Col) != 0) continue;
        bool& seen = Seen_[static_cast<std::size_t>(next.Row)][static_cast<std::size_t>(next.Col)];
        if (seen) continue;
        seen = true;
        Open_.push_back(next);
        Reached_.push_back(next);
      }
    }
  }

  const TGameState& State_;
  std::int32_t N_;
  std::vector<TCell> Balls_;
  std::vector<TCell> Open_;
  std::vector<TCell> Reached_;
  TReachMap Seen_{};
};

// Consecutive whole games as the player chose them: one new game (From.Row -1, when runs had cleared the board)
// or the two clicks of one move per entry. The game draws from one generator with a fixed seed, so replaying the
// clicks on a fresh game plays the very same games.
std::vector<TMove> RecordGames(std::int32_t gridSize, std::int32_t colorCount, std::int64_t games) {
  TGameSettings settings;
  settings.GridSize = gridSize;
  settings.ColorCount = colorCount;
  THighScoreTable highScores;
  std::int64_t gamesStarted = 0;
  TRecordingHost host = QuietHost(&gamesStarted);
  TClockRandom random(GameSeed);
  TGame game(settings, highScores, host, random);
  TPlayer player(game.State, gridSize);
  TSplitMix choices(GameSeed);
  std::vector<TMove> record;
  game.StartNewGame();
  while (gamesStarted <= games) {
    TMove move;
    if (!player.Choose(choices, move)) {
      game.StartNewGame();
      record.push_back({{-1, -1}, {-1, -1}});
      continue;
    }
    game.HandleCellClick(move.From.Row, move.From.Col);
    game.HandleCellClick(move.To.Row, move.To.Col);
    record.push_back(move);
  }
  return record;
}

// Replays recorded games, so that only the engine's own work is timed: the player searched before the clock ran.
// The counter counts the moves the game accepted.
void WholeGames(benchmark::State& state, std::int32_t gridSize, std::int32_t colorCount, std::int64_t games) {
  const std::vector<TMove> record = RecordGames(gridSize, colorCount, games);
  TGameSettings settings;
  settings.GridSize = gridSize;
  settings.ColorCount = colorCount;
  THighScoreTable highScores;
  TRecordingHost host = QuietHost();
  std::int64_t moves = 0;
  std::int64_t recordedMoves = 0;
  for (auto _ : state) {
    TClockRandom random(GameSeed);
    TGame game(settings, highScores, host, random);
    game.StartNewGame();
    for (const TMove& move : record) {
      if (move.From.Row < 0) {
        game.StartNewGame();
        continue;
      }
      game.HandleCellClick(move.From.Row, move.From.Col);
      game.HandleCellClick(move.To.Row, move.To.Col);
      moves += game.PlayState == psPickBall;
      ++recordedMoves;
    }
  }
  if (moves != recordedMoves) state.SkipWithError("the replay refused moves that the recorded games made");
  state.counters["moves_per_second"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["games"] = static_cast<double>(games);
  state.counters["moves_per_game"] =
      static_cast<double>(recordedMoves) / static_cast<double>(state.iterations() * games);
}

BENCHMARK_CAPTURE(WholeGames, Grid9Colours7, 9, 7, 200);
BENCHMARK_CAPTURE(WholeGames, Grid16Colours9, 16, 9, 60);

}  // namespace
}  // namespace orbalo

BENCHMARK_MAIN();
