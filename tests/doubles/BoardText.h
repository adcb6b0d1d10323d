// Boards written as text for tests: one string per row, one character per cell.
#pragma once

#include "GameState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbalo {

// '.' an empty cell, '1'..'9' a ball of that colour, '*' a filler ball whose colour (1..7) differs from that of
// every neighbouring filler, so that fillers never make a run; 'S' the picked ball (colour 1), 's' the empty
// cell a moved ball just left, 'T' the empty target of a move.
using TPicture = std::vector<std::string>;

struct TCellPosition {
  std::int32_t Row = 0;
  std::int32_t Col = 0;
};

struct TBoardText {
  TBoard Board{};
  std::int32_t FreeCells = 0;
  std::optional<TCellPosition> Picked;  // 'S'
  std::optional<TCellPosition> Left;    // 's'
  std::optional<TCellPosition> Target;  // 'T'
  // Empty when the picture is a square of known characters; else what is wrong with it.
  std::string Fault;
};

TBoardText ReadBoard(const TPicture& rows);

// The top-left size x size square of a board, written as ReadBoard reads it ('?' for a colour above 9).
TPicture WriteBoard(const TBoard& board, std::int32_t size);

}  // namespace orbalo
