// The collector's side: finds every score block in a submitted mail text and checks every line of each.
#pragma once

#include "ScoreCode.h"
#include "ScoreLine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbalo {

// Valid: the code verifies and the line keeps its place. Invalid and Malformed: the code does not verify, or the
// line cannot be read. The last three: the code verifies, but the line repeats an earlier line of its block, has
// the rank of one, or comes after a higher rank, none of which the program ever writes.
enum class TLineVerdict { Valid, Invalid, Malformed, Repeated, RankTaken, Misordered };

struct TCheckedLine {
  // 1-based, counted in the whole text.
  std::size_t LineNumber = 0;
  TLineVerdict Verdict = TLineVerdict::Malformed;
  // Set for every verdict but Malformed. When the code verifies, Name is the reading that it authenticates.
  std::optional<TScoreLine> Score;
  // Set for malformed lines.
  std::string_view Fault;
  // For repeated, rank-taken and misordered lines: the earlier line of the block that this one clashes with.
  std::size_t EarlierLine = 0;
  std::int32_t EarlierRank = 0;
  // The line as it stands in the mail, without quote marks and trailing blanks.
  std::string Text;
};

enum class TBlockState { Unclosed, Complete };

// The lines from a START marker to its END marker. A block that meets another START marker or the end of the
// text first stays unclosed, and its lines are not checked.
struct TScoreBlock {
  TBlockState State = TBlockState::Unclosed;
  std::size_t StartLine = 0;
  // 0 for an unclosed block.
  std::size_t EndLine = 0;
  // The non-empty lines between the markers.
  std::vector<TCheckedLine> Lines;
};

struct TSubmissionCheck {
  // In the order of the text.
  std::vector<TScoreBlock> Blocks;
  // END markers that close no block.
  std::vector<std::size_t> StrayEndLines;

  // At least one block, every block complete with at least one line, every line valid and no stray END marker.
  bool Accepted() const;
};

// Checks every score block of text under key. Line breaks may be LF, CR LF or CR; quote marks and trailing
// blanks that mail programs add are ignored; empty lines inside a block are skipped.
TSubmissionCheck CheckSubmission(std::string_view text, const TCodeKey& key);

}  // namespace orbalo
