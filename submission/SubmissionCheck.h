// The collector's side: finds the score block in a submitted mail text and checks every line of it.
#pragma once

#include "ScoreCode.h"
#include "ScoreLine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbalo {

enum class TLineVerdict { Valid, Invalid, Malformed };

struct TCheckedLine {
  // 1-based, counted in the whole text.
  std::size_t LineNumber = 0;
  TLineVerdict Verdict = TLineVerdict::Malformed;
  // Set for valid and invalid lines.
  std::optional<TScoreLine> Score;
  // Set for malformed lines.
  std::string_view Fault;
  std::string Text;
};

enum class TBlockState { Missing, Unclosed, Complete };

struct TSubmissionCheck {
  TBlockState Block = TBlockState::Missing;
  // The line of the START marker, 0 when there is none.
  std::size_t StartLine = 0;
  // The non-empty lines between the markers; only filled for a complete block.
  std::vector<TCheckedLine> Lines;

  // A complete block whose every line is valid; an empty block is accepted (nothing was forged).
  bool Accepted() const;
};

// Checks the first score block of text under key. Line breaks may be LF, CR LF or CR; quote marks and
// trailing blanks that mail programs add are ignored; empty lines inside the block are skipped.
TSubmissionCheck CheckSubmission(std::string_view text, const TCodeKey& key);

}  // namespace orbalo
