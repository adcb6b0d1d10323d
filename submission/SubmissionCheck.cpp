// Walks a submitted mail text line by line and checks the lines between each pair of marker rows.
#include "SubmissionCheck.h"

#include "BlockOrder.h"
#include "MailCharset.h"
#include "Submission.h"

#include <algorithm>
#include <utility>

namespace orbalo {

namespace {

// Cuts text into lines at LF, CR LF or a lone CR.
class TLineReader {
 public:
  explicit TLineReader(std::string_view text) : Rest_(text) {}

  bool Next(std::string_view& line) {
    if (Done_) return false;
    const std::size_t end = Rest_.find_first_of("\r\n");
    line = Rest_.substr(0, end);
    ++Number_;
    if (end == std::string_view::npos) {
      Done_ = true;
      return true;
    }
    const bool crlf = Rest_[end] == '\r' && end + 1 < Rest_.size() && Rest_[end + 1] == '\n';
    Rest_.remove_prefix(end + (crlf ? 2 : 1));
    return true;
  }

  std::size_t Number() const { return Number_; }

 private:
  std::string_view Rest_;
  std::size_t Number_ = 0;
  bool Done_ = false;
};

TCheckedLine CheckLineAsWritten(std::size_t number, std::string_view written, std::string_view text,
                                const TCodeKey& key) {
  TCheckedLine checked;
  checked.LineNumber = number;
  checked.Text = text;
  std::string_view fault;
  checked.Score = ParseScoreLine(written, &fault);
  if (!checked.Score) {
    checked.Verdict = TLineVerdict::Malformed;
    checked.Fault = fault;
  } else if (const auto name = AuthenticatedName(*checked.Score, key)) {
    checked.Verdict = TLineVerdict::Valid;
    checked.Score->Name = *name;
  } else {
    checked.Verdict = TLineVerdict::Invalid;
  }
  return checked;
}

// Mail programs send the text on as UTF-8 more often than not: a line that reads as UTF-8 is taken as the Latin-1
// bytes the program wrote, so that its name comes out as the player typed it, unless only its bytes as they stand
// verify.
TCheckedLine CheckLine(std::size_t number, std::string_view text, const TCodeKey& key) {
  const auto decoded = Latin1FromUtf8(text);
  if (!decoded) return CheckLineAsWritten(number, text, text, key);
  TCheckedLine fromUtf8 = CheckLineAsWritten(number, *decoded, text, key);
  if (fromUtf8.Verdict != TLineVerdict::Valid) {
    TCheckedLine asItStands = CheckLineAsWritten(number, text, text, key);
    if (asItStands.Verdict == TLineVerdict::Valid) return asItStands;
  }
  return fromUtf8;
}

}  // namespace

bool TSubmissionCheck::Accepted() const {
  const auto blockAccepted = [](const TScoreBlock& block) {
    return block.State == TBlockState::Complete && !block.Lines.empty() &&
           std::all_of(block.Lines.begin(), block.Lines.end(),
                       [](const TCheckedLine& line) { return line.Verdict == TLineVerdict::Valid; });
  };
  return !Blocks.empty() && StrayEndLines.empty() && std::all_of(Blocks.begin(), Blocks.end(), blockAccepted);
}

TSubmissionCheck CheckSubmission(std::string_view text, const TCodeKey& key) {
  TSubmissionCheck result;
  TLineReader reader(text);
  std::string_view line;
  bool open = false;
  std::vector<std::pair<std::size_t, std::string_view>> blockLines;
  while (reader.Next(line)) {
    const std::string_view trimmed = TrimMailLine(line);
    if (trimmed == SubmissionStartMarker) {
      // A block still open here stays unclosed: its lines end at this marker without an END of their own.
      result.Blocks.emplace_back().StartLine = reader.Number();
      blockLines.clear();
      open = true;
    } else if (trimmed == SubmissionEndMarker) {
      if (!open) {
        result.StrayEndLines.push_back(reader.Number());
        continue;
      }
      TScoreBlock& block = result.Blocks.back();
      block.State = TBlockState::Complete;
      block.EndLine = reader.Number();
      block.Lines.reserve(blockLines.size());
      for (const auto& [number, scoreLine] : blockLines) block.Lines.push_back(CheckLine(number, scoreLine, key));
      MarkMisplacedLines(block.Lines);
      open = false;
    } else if (open && !trimmed.empty()) {
      blockLines.emplace_back(reader.Number(), trimmed);
    }
  }
  return result;
}

}  // namespace orbalo
