// Walks a submitted mail text line by line and checks the lines between the two marker rows.
#include "SubmissionCheck.h"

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

TCheckedLine CheckLineAsWritten(std::size_t number, std::string_view text, const TCodeKey& key) {
  TCheckedLine checked;
  checked.LineNumber = number;
  checked.Text = text;
  std::string_view fault;
  checked.Score = ParseScoreLine(text, &fault);
  if (!checked.Score) {
    checked.Verdict = TLineVerdict::Malformed;
    checked.Fault = fault;
  } else {
    checked.Verdict = VerifyScoreLine(*checked.Score, key) ? TLineVerdict::Valid : TLineVerdict::Invalid;
  }
  return checked;
}

// Mail programs send the text on as UTF-8 more often than not: a line that reads as UTF-8 is first checked as
// the Latin-1 bytes the program wrote, so that its name comes out as the player typed it, then as it stands.
TCheckedLine CheckLine(std::size_t number, std::string_view text, const TCodeKey& key) {
  if (const auto decoded = Latin1FromUtf8(text)) {
    TCheckedLine fromUtf8 = CheckLineAsWritten(number, *decoded, key);
    if (fromUtf8.Verdict == TLineVerdict::Valid) return fromUtf8;
  }
  return CheckLineAsWritten(number, text, key);
}

}  // namespace

bool TSubmissionCheck::Accepted() const {
  return Block == TBlockState::Complete && std::all_of(Lines.begin(), Lines.end(), [](const TCheckedLine& line) {
           return line.Verdict == TLineVerdict::Valid;
         });
}

TSubmissionCheck CheckSubmission(std::string_view text, const TCodeKey& key) {
  TSubmissionCheck result;
  TLineReader reader(text);
  std::string_view line;
  while (reader.Next(line)) {
    if (TrimMailLine(line) == SubmissionStartMarker) {
      result.Block = TBlockState::Unclosed;
      result.StartLine = reader.Number();
      break;
    }
  }
  if (result.Block == TBlockState::Missing) return result;

  std::vector<std::pair<std::size_t, std::string_view>> scoreLines;
  while (reader.Next(line)) {
    const std::string_view trimmed = TrimMailLine(line);
    if (trimmed == SubmissionEndMarker) {
      result.Block = TBlockState::Complete;
      for (const auto& [number, scoreLine] : scoreLines) result.Lines.push_back(CheckLine(number, scoreLine, key));
      return result;
    }
    if (!trimmed.empty()) scoreLines.emplace_back(reader.Number(), trimmed);
  }
  return result;
}

}  // namespace orbalo
