// The game in progress: the board, the next three colours, the free-cell count, the score and the picked cells.
#pragma once

#include <array>
#include <cstdint>

namespace orbalo {

inline constexpr std::int32_t BoardCapacity = 16;
inline constexpr std::int32_t NextBallCount = 3;

// Colour number per cell: 0 empty, 1..C a ball. Only the top-left N x N square is ever used.
using TBoard = std::array<std::array<std::int32_t, BoardCapacity>, BoardCapacity>;

struct TGameState {
  TBoard Board{};
  std::array<std::int32_t, NextBallCount> NextColors{};
  std::int32_t FreeCells = 0;
  std::int32_t Score = 0;
  std::int32_t SourceRow = 0;
  std::int32_t SourceCol = 0;
  std::int32_t TargetRow = 0;
  std::int32_t TargetCol = 0;

  bool operator==(const TGameState&) const = default;
};

enum TPlayState : std::int32_t {
  psNoGame = -1,
  psPickBall = 0,
  psPickTarget = 1,
};

// A half-ray from a cell, as a (row step, column step).
struct TStep {
  std::int32_t Row;
  std::int32_t Col;
};

struct TAxis {
  TStep First;
  TStep Second;
};

// Runs are looked for along these axes, in this order: vertical, horizontal, and the two diagonals.
inline constexpr std::array<TAxis, 4> Axes = {{
    {{-1, 0}, {+1, 0}},
    {{0, -1}, {0, +1}},
    {{-1, -1}, {+1, +1}},
    {{-1, +1}, {+1, -1}},
}};

// A run counts from four same-coloured neighbours on one axis (five balls in a row).
inline constexpr std::int32_t MinRunNeighbours = 4;
// Points for a run, indexed by its neighbour count k - MinRunNeighbours: runs of 5, 6, 7, 8 and 9 balls.
inline constexpr std::array<std::int32_t, 5> RunScores = {10, 12, 18, 28, 45};

}  // namespace orbalo
