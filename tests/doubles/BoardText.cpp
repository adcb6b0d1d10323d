// Reading and writing boards as text.
#include "BoardText.h"

namespace orbalo {

// Reads the rows as a square and stops at the first fault. The fields filled up to that point are
// returned along with Fault; for example, rows "..", "..." give "row 1 of the picture is 3 wide".
TBoardText ReadBoard(const TPicture& rows) {
  TBoardText text;
  const auto n = static_cast<std::int32_t>(rows.size());
  // More rows than the board holds are refused before any cell is read.
  if (n > BoardCapacity) {
    text.Fault = "a picture of " + std::to_string(n) + " rows";
    return text;
  }
  for (std::int32_t row = 0; row < n; ++row) {
    const std::string& line = rows[static_cast<std::size_t>(row)];
    if (static_cast<std::int32_t>(line.size()) != n) {
      text.Fault = "row " + std::to_string(row) + " of the picture is " + std::to_string(line.size()) + " wide";
      return text;
    }
    for (std::int32_t col = 0; col < n; ++col) {
      const char c = line[static_cast<std::size_t>(col)];
      std::int32_t& colour = text.Board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      const TCellPosition here{row, col};
      if (c >= '1' && c <= '9') {
        colour = c - '0';
      } else if (c == '*') {
        // Neighbours differ by 1, 2, 3 or 4 in 3 x row + col, never by a multiple of 7.
        colour = (3 * row + col) % 7 + 1;
      } else if (c == 'S') {
        // The picked ball counts as a colour-1 ball, not as a free cell.
        colour = 1;
        text.Picked = here;
      } else if (c == '.' || c == 's' || c == 'T') {
        ++text.FreeCells;
        if (c == 's') text.Left = here;
        if (c == 'T') text.Target = here;
      } else {
        text.Fault = std::string("'") + c + "' in the picture";
        return text;
      }
    }
  }
  return text;
}

// Writes '.' for 0, a digit for 1 to 9, and '?' for any other value. size must not exceed the
// board.
TPicture WriteBoard(const TBoard& board, std::int32_t size) {
  TPicture rows;
  for (std::int32_t row = 0; row < size; ++row) {
    std::string line;
    for (std::int32_t col = 0; col < size; ++col) {
      const std::int32_t colour = board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      line += colour == 0 ? '.' : colour >= 1 && colour <= 9 ? static_cast<char>('0' + colour) : '?';
    }
    rows.push_back(line);
  }
  return rows;
}

}  // namespace orbalo
