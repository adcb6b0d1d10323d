// Seeded games of random clicks on every configuration, with the board's invariants checked after every click.
// Set ORBALO_SEED to replay a failure; every run prints the seed it used.
#include "Game.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace orbalo {
namespace {

constexpr std::int32_t MovesPerConfiguration = 10000;
// Far more than 10,000 moves need; reaching it means the games no longer move.
constexpr std::int64_t ClickLimit = 2'000'000;
// Points for runs of 5, 6, 7, 8 and 9 balls.
constexpr std::int32_t PointsForRun[] = {10, 12, 18, 28, 45};

std::uint64_t ChosenSeed() {
  if (const char* text = std::getenv("ORBALO_SEED")) return std::strtoull(text, nullptr, 0);
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// One seed per configuration from the chosen one, so that the chosen seed replays every configuration.
std::uint64_t Mix(std::uint64_t seed, std::uint64_t salt) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (salt + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

using TCell = std::pair<std::int32_t, std::int32_t>;

// What the picked ball would complete on a cell, worked out without the game's help.
struct TForecast {
  std::int32_t LongestLine = 1;
  std::int32_t Points = 0;
  std::int32_t Freed = 0;
};

struct TConfiguration {
  std::int32_t GridSize;
  std::int32_t ColorCount;
  bool EasyMode;
};

void PrintTo(const TConfiguration& c, std::ostream* os) {
  *os << c.GridSize << " x " << c.GridSize << ", " << c.ColorCount << " colours" << (c.EasyMode ? ", easy" : "");
}

class RandomPlay : public ::testing::TestWithParam<TConfiguration> {
 protected:
  // The game's generator and the player's both follow from the chosen seed and the configuration.
  void Configure(std::uint64_t seed) {
    const TConfiguration& c = GetParam();
    Settings.GridSize = c.GridSize;
    Settings.ColorCount = c.ColorCount;
    Settings.EasyMode = c.EasyMode;
    // Counts the games started: the score is shown at 0 only by a new game, since every run scores at least 10.
    // Notes the free cells the status line saw last before each new game, which must be 0 when a game ended.
    Host.KeepCalls = false;
    Host.OnCall = [this](const std::string& call) {
      if (call == "UpdateStatus") {
        FreeCellsAtStatus = Game.State.FreeCells;
      } else if (call.starts_with("ShowScore:") && Game.State.Score == 0) {
        ++GamesStarted;
        FreeCellsBeforeNewGame = FreeCellsAtStatus;
      }
    };
    const auto salt = static_cast<std::uint64_t>(c.GridSize * 100 + c.ColorCount * 10 + c.EasyMode);
    Random = TClockRandom(Mix(seed, salt));
    Player.seed(Mix(seed, salt + 1000));
  }

  std::int32_t At(std::int32_t row, std::int32_t col) const {
    return Game.State.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  }

  bool Inside(std::int32_t row, std::int32_t col) const {
    return row >= 0 && row < Settings.GridSize && col >= 0 && col < Settings.GridSize;
  }

  std::int32_t Pick(std::int32_t count) {
    return static_cast<std::int32_t>(Player() % static_cast<std::uint64_t>(count));
  }

  TCell Any(const std::vector<TCell>& cells) {
    return cells[static_cast<std::size_t>(Pick(static_cast<std::int32_t>(cells.size())))];
  }

  ::testing::AssertionResult Invariants() const {
    std::int32_t empty = 0;
    for (std::int32_t row = 0; row < BoardCapacity; ++row) {
      for (std::int32_t col = 0; col < BoardCapacity; ++col) {
        const std::int32_t colour = At(row, col);
        if (!Inside(row, col)) {
          if (colour != 0) return ::testing::AssertionFailure() << "colour " << colour << " outside the square";
          continue;
        }
        if (colour < 0 || colour > Settings.ColorCount) return ::testing::AssertionFailure() << "colour " << colour;
        if (colour == 0) {
          ++empty;
          continue;
        }
        for (const TAxis& axis : Axes) {
          std::int32_t length = 1;
          for (std::int32_t r = row + axis.Second.Row, c = col + axis.Second.Col; Inside(r, c) && At(r, c) == colour;
               r += axis.Second.Row, c += axis.Second.Col) {
            ++length;
          }
          if (length >= 5) {
            return ::testing::AssertionFailure() << "a run of " << length << " from (" << row << ", " << col << ")";
          }
        }
      }
    }
    if (Game.State.FreeCells != empty) {
      return ::testing::AssertionFailure() << "FreeCells " << Game.State.FreeCells << ", empty cells " << empty;
    }
    if (empty == 0) return ::testing::AssertionFailure() << "the board was left full";
    if (Game.PlayState == psNoGame) return ::testing::AssertionFailure() << "no game";
    return ::testing::AssertionSuccess();
  }

  // The empty cells the picked ball may reach in normal mode.
  std::vector<TCell> ReachableCells() const {
    const std::int32_t n = Settings.GridSize;
    std::vector<bool> seen(static_cast<std::size_t>(n * n), false);
    std::vector<TCell> open = {{Game.State.SourceRow, Game.State.SourceCol}};
    std::vector<TCell> reached;
    while (!open.empty()) {
      const auto [row, col] = open.back();
      open.pop_back();
      for (const TCell& step : {TCell{-1, 0}, TCell{1, 0}, TCell{0, -1}, TCell{0, 1}}) {
        const std::int32_t r = row + step.first;
        const std::int32_t c = col + step.second;
        if (!Inside(r, c) || At(r, c) != 0 || seen[static_cast<std::size_t>(r * n + c)]) continue;
        seen[static_cast<std::size_t>(r * n + c)] = true;
        open.push_back({r, c});
        reached.push_back({r, c});
      }
    }
    return reached;
  }

  TForecast Forecast(TCell target) const {
    const std::int32_t colour = At(Game.State.SourceRow, Game.State.SourceCol);
    TForecast forecast;
    for (const TAxis& axis : Axes) {
      std::int32_t k = 0;
      for (const TStep& step : {axis.First, axis.Second}) {
        for (std::int32_t r = target.first + step.Row, c = target.second + step.Col;
             Inside(r, c) && At(r, c) == colour && !(r == Game.State.SourceRow && c == Game.State.SourceCol);
             r += step.Row, c += step.Col) {
          ++k;
        }
      }
      forecast.LongestLine = std::max(forecast.LongestLine, k + 1);
      if (k < 4) continue;
      forecast.Points += PointsForRun[k - 4];
      forecast.Freed += k;
    }
    if (forecast.Points > 0) ++forecast.Freed;
    return forecast;
  }

  // Mostly picks and targets, now and then a press anywhere, the square's surroundings included. A share of the
  // targets extends the longest line of the picked ball's colour, so that runs come up often.
  TCell ChooseClick(const std::vector<TCell>& balls, const std::vector<TCell>& empties,
                    const std::vector<TCell>& allowed) {
    const std::int32_t kind = Pick(16);
    if (kind == 0) return {Pick(BoardCapacity + 4) - 2, Pick(BoardCapacity + 4) - 2};
    if (Game.PlayState == psPickBall || kind <= 3) return Any(balls);
    if (kind <= 13 && !allowed.empty()) {
      // The longest line among a few dozen cells from a random start.
      const auto start = static_cast<std::size_t>(Pick(static_cast<std::int32_t>(allowed.size())));
      TCell best = allowed[start];
      std::int32_t longest = 0;
      for (std::size_t i = 0; i < std::min<std::size_t>(allowed.size(), 32); ++i) {
        const TCell& cell = allowed[(start + i) % allowed.size()];
        const std::int32_t line = Forecast(cell).LongestLine;
        if (line > longest) {
          best = cell;
          longest = line;
        }
      }
      return best;
    }
    return Any(empties);
  }

  TGameSettings Settings;
  THighScoreTable HighScores;
  TRecordingHost Host;
  std::int32_t GamesStarted = 0;
  std::int32_t FreeCellsAtStatus = 0;
  std::int32_t FreeCellsBeforeNewGame = 0;
  TClockRandom Random{0};
  TGame Game{Settings, HighScores, Host, Random};
  std::mt19937_64 Player;
};

TEST_P(RandomPlay, KeepsTheBoardSoundThroughWholeGames) {
  static const std::uint64_t seed = ChosenSeed();
  RecordProperty("seed", std::to_string(seed));
  std::cout << "[ seed     ] ORBALO_SEED=" << seed << '\n';
  SCOPED_TRACE("replay with ORBALO_SEED=" + std::to_string(seed));
  Configure(seed);
  const std::int32_t n = Settings.GridSize;

  Game.StartNewGame();
  ASSERT_TRUE(Invariants());
  std::int32_t accepted = 0;
  std::int32_t scoringMoves = 0;
  std::int32_t gamesEnded = 0;
  std::int32_t gamesAbandoned = 0;
  bool gameJustEnded = false;
  std::vector<TCell> balls;
  std::vector<TCell> empties;
  std::vector<TCell> reachable;
  TCell reachableFrom;
  bool boardChanged = true;
  for (std::int64_t clicks = 0; accepted < MovesPerConfiguration || !gameJustEnded; ++clicks) {
    ASSERT_LT(clicks, ClickLimit) << accepted << " moves accepted";
    if (boardChanged) {
      reachableFrom = {-1, -1};
      balls.clear();
      empties.clear();
      for (std::int32_t row = 0; row < n; ++row) {
        for (std::int32_t col = 0; col < n; ++col) (At(row, col) ? balls : empties).push_back({row, col});
      }
    }
    if (balls.empty()) {
      // Runs have cleared the board: nothing can be picked until a new game.
      Game.StartNewGame();
      ++gamesAbandoned;
      boardChanged = true;
      continue;
    }
    const bool picked = Game.PlayState == psPickTarget;
    const TCell source = {Game.State.SourceRow, Game.State.SourceCol};
    if (picked && !Settings.EasyMode && source != reachableFrom) {
      reachable = ReachableCells();
      reachableFrom = source;
    }
    const TCell cell = ChooseClick(balls, empties, Settings.EasyMode ? empties : reachable);
    const bool target = picked && Inside(cell.first, cell.second) && At(cell.first, cell.second) == 0;
    const bool expectMove =
        target && (Settings.EasyMode || std::ranges::find(reachable, cell) != reachable.end());
    const TForecast forecast = expectMove ? Forecast(cell) : TForecast{};
    const TGameState before = Game.State;
    const std::int32_t gamesBefore = GamesStarted;

    Game.HandleCellClick(cell.first, cell.second);

    const bool moved = target && Game.PlayState == psPickBall;
    ASSERT_EQ(moved, expectMove) << "target (" << cell.first << ", " << cell.second << ")";
    boardChanged = moved;
    if (!moved) {
      // Nothing on the board or in the counts changed, so the invariants still hold.
      ASSERT_TRUE(Game.State.Board == before.Board && Game.State.FreeCells == before.FreeCells &&
                  Game.State.Score == before.Score && Game.State.NextColors == before.NextColors)
          << "a click on (" << cell.first << ", " << cell.second << ") that moved nothing changed the game";
      ASSERT_EQ(GamesStarted, gamesBefore);
      gameJustEnded = false;
      continue;
    }
    ASSERT_TRUE(Invariants()) << "after a move to (" << cell.first << ", " << cell.second << ")";
    ++accepted;
    gameJustEnded = GamesStarted != gamesBefore;
    if (forecast.Points > 0) {
      // A move that completes runs scores them, frees their cells and brings no balls.
      ++scoringMoves;
      ASSERT_EQ(Game.State.Score, before.Score + forecast.Points);
      ASSERT_EQ(Game.State.FreeCells, before.FreeCells + forecast.Freed);
      ASSERT_EQ(Game.State.NextColors, before.NextColors);
      ASSERT_FALSE(gameJustEnded);
    } else if (gameJustEnded) {
      ++gamesEnded;
      ASSERT_EQ(FreeCellsBeforeNewGame, 0) << "a game ended on a board that was not full";
      ASSERT_EQ(Game.State.Score, 0);
    } else {
      ASSERT_GE(Game.State.Score, before.Score);
    }
  }
  RecordProperty("moves", accepted);
  RecordProperty("games", gamesEnded);
  EXPECT_GE(accepted, MovesPerConfiguration);
  EXPECT_GT(gamesEnded, 0);
  EXPECT_GT(scoringMoves, 0);
  std::cout << "[ played   ] " << accepted << " moves (" << scoringMoves << " completing runs), " << gamesEnded
            << " games ended, " << gamesAbandoned << " abandoned on an empty board\n";
}

std::vector<TConfiguration> EveryConfiguration() {
  std::vector<TConfiguration> all;
  for (std::int32_t grid = MinGridSize; grid <= MaxGridSize; ++grid) {
    for (std::int32_t colours = MinColorCount; colours <= MaxColorCount; ++colours) {
      for (const bool easy : {false, true}) all.push_back({grid, colours, easy});
    }
  }
  return all;
}

std::string ConfigurationName(const ::testing::TestParamInfo<TConfiguration>& param) {
  return "Grid" + std::to_string(param.param.GridSize) + "Colours" + std::to_string(param.param.ColorCount) +
         (param.param.EasyMode ? "Easy" : "Normal");
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, RandomPlay, ::testing::ValuesIn(EveryConfiguration()), ConfigurationName);

}  // namespace
}  // namespace orbalo
