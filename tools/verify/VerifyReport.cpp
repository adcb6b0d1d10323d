// Prints what the verifier found: a verdict for every score line of every block, then one summary line.
#include "VerifyReport.h"

#include "QuotedText.h"
#include "Submission.h"

#include <algorithm>
#include <string_view>

namespace orbalo {

namespace {

constexpr std::size_t MalformedTextLimit = 100;

// Every label is padded to one width, so that the fields after it line up.
std::string_view VerdictLabel(TLineVerdict verdict) {
  // Each label is eleven characters wide. The UNCLOSED, EMPTY and STRAY END lines below type that
  // same width by hand, so any new verdict needs a label of that width too.
  switch (verdict) {
    case TLineVerdict::Valid:
      return "VALID      ";
    case TLineVerdict::Invalid:
      return "INVALID    ";
    case TLineVerdict::Malformed:
      return "MALFORMED  ";
    case TLineVerdict::Repeated:
      return "REPEATED   ";
    case TLineVerdict::RankTaken:
      return "SAME RANK  ";
    case TLineVerdict::Misordered:
      return "MISORDERED ";
  }
  // This is reached only for a value outside the listed enumerators, and the line then shows no
  // label.
  return {};
}

void WriteLine(const TCheckedLine& line, std::ostream& out) {
  // Every report line starts with "line N: LABEL", so the first two fields line up for all
  // verdicts.
  out << "line " << line.LineNumber << ": " << VerdictLabel(line.Verdict);
  // A malformed line has no parsed score. Only its fault and its raw text are printed, and the
  // text is cut after MalformedTextLimit characters with "..." appended.
  if (line.Verdict == TLineVerdict::Malformed) {
    out << line.Fault << ": " << QuotedText(line.Text, MalformedTextLimit) << '\n';
    return;
  }
  // Every verdict other than Malformed must come with a Score, because it is dereferenced here
  // without a check.
  const TScoreLine& score = *line.Score;
  // The name is passed through QuotedLatin1 with no limit, so every byte, trailing blanks
  // included, shows between the quotes.
  out << "rank " << RightAligned(score.Rank, 2) << "  score " << RightAligned(score.Score, 6) << "  name "
      << QuotedLatin1(score.Name);
  // The three out-of-place verdicts point back to the earlier line they clash with, through
  // EarlierLine and, for Misordered, also EarlierRank.
  if (line.Verdict == TLineVerdict::Repeated) {
    out << ": the same line as line " << line.EarlierLine;
  } else if (line.Verdict == TLineVerdict::RankTaken) {
    out << ": rank " << score.Rank << " is on line " << line.EarlierLine << " too";
  } else if (line.Verdict == TLineVerdict::Misordered) {
    out << ": after rank " << line.EarlierRank << " on line " << line.EarlierLine;
  }
  out << '\n';
}

void WriteBlock(const TSubmissionCheck& check, std::size_t index, std::ostream& out) {
  const TScoreBlock& block = check.Blocks[index];
  // A single block gets no heading. With several, blocks are numbered from 1, so index 0 of 3
  // reads "block 1 of 3".
  if (check.Blocks.size() > 1) {
    out << "block " << index + 1 << " of " << check.Blocks.size() << ", from line " << block.StartLine << ":\n";
  }
  // An unclosed block runs up to the next block's START line or to the end of the text, and none
  // of its score lines are printed.
  if (block.State == TBlockState::Unclosed) {
    out << "line " << block.StartLine << ": UNCLOSED   no END OF HIGH SCORES marker before ";
    if (index + 1 < check.Blocks.size()) {
      out << "the next START marker on line " << check.Blocks[index + 1].StartLine << '\n';
    } else {
      out << "the end of the text\n";
    }
    return;
  }
  // A closed block with no lines gets one EMPTY line, and the loop below then prints nothing for
  // it.
  if (block.Lines.empty()) {
    out << "line " << block.StartLine << ": EMPTY      no score lines before the END marker on line "
        << block.EndLine << '\n';
  }
  for (const auto& line : block.Lines) WriteLine(line, out);
}

void WriteStrayEnd(std::size_t lineNumber, std::ostream& out) {
  out << "line " << lineNumber << ": STRAY END  END OF HIGH SCORES marker with no open score block\n";
}

// ", 2 empty blocks": nothing when count is 0.
void WriteCount(std::size_t count, std::string_view one, std::string_view many, std::ostream& out) {
  // Callers pass the same word for one and for many where the phrase does not change, as with "out
  // of place".
  if (count != 0) out << ", " << count << ' ' << (count == 1 ? one : many);
}

void WriteSummary(const TSubmissionCheck& check, std::ostream& out) {
  std::size_t lines = 0;
  std::size_t valid = 0;
  std::size_t invalid = 0;
  std::size_t malformed = 0;
  std::size_t misplaced = 0;
  std::size_t empty = 0;
  std::size_t unclosed = 0;
  // Counts are taken over every block, unclosed ones included. Repeated, RankTaken and Misordered
  // are summed into one out-of-place count.
  for (const auto& block : check.Blocks) {
    if (block.State == TBlockState::Unclosed) ++unclosed;
    if (block.State == TBlockState::Complete && block.Lines.empty()) ++empty;
    lines += block.Lines.size();
    for (const auto& line : block.Lines) {
      switch (line.Verdict) {
        case TLineVerdict::Valid:
          ++valid;
          break;
        case TLineVerdict::Invalid:
          ++invalid;
          break;
        case TLineVerdict::Malformed:
          ++malformed;
          break;
        case TLineVerdict::Repeated:
        case TLineVerdict::RankTaken:
        case TLineVerdict::Misordered:
          ++misplaced;
          break;
      }
    }
  }
  out << "Summary: ";
  // The block count is left out only when there is exactly one block, so a text with stray END
  // markers alone reads "0 score blocks".
  if (check.Blocks.size() != 1) out << check.Blocks.size() << " score blocks, ";
  out << lines << " score lines, " << valid << " valid, " << invalid << " invalid, " << malformed << " malformed";
  WriteCount(misplaced, "out of place", "out of place", out);
  WriteCount(empty, "empty block", "empty blocks", out);
  WriteCount(unclosed, "unclosed block", "unclosed blocks", out);
  WriteCount(check.StrayEndLines.size(), "stray END marker", "stray END markers", out);
  // The verdict comes from Accepted(), the same call that picks the exit status.
  out << ": " << (check.Accepted() ? "accepted" : "rejected") << ".\n";
}

}  // namespace

int WriteVerifyReport(const TSubmissionCheck& check, std::ostream& out) {
  // With no START marker and no stray END there is nothing to list, so only this summary line is
  // printed.
  if (check.Blocks.empty() && check.StrayEndLines.empty()) {
    out << "Summary: no score block found (no line reads " << QuotedText(SubmissionStartMarker, MalformedTextLimit)
        << "): rejected.\n";
    return ExitRejected;
  }
  // Blocks and stray END markers, in the order of the text.
  auto strayEnd = check.StrayEndLines.begin();
  for (std::size_t index = 0; index < check.Blocks.size(); ++index) {
    for (; strayEnd != check.StrayEndLines.end() && *strayEnd < check.Blocks[index].StartLine; ++strayEnd) {
      WriteStrayEnd(*strayEnd, out);
    }
    WriteBlock(check, index, out);
  }
  // These are the stray END markers that come after the start of the last block.
  for (; strayEnd != check.StrayEndLines.end(); ++strayEnd) WriteStrayEnd(*strayEnd, out);
  WriteSummary(check, out);
  return check.Accepted() ? ExitAccepted : ExitRejected;
}

}  // namespace orbalo
