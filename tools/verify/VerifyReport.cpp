// Prints what the verifier found: a verdict for every score line, then one summary line.
#include "VerifyReport.h"

#include "MailCharset.h"
#include "Submission.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orbalo {

namespace {

constexpr std::size_t NameLimit = 40;
constexpr std::size_t MalformedTextLimit = 100;

void WriteLine(const TCheckedLine& line, std::ostream& out) {
  out << "line " << line.LineNumber << ": ";
  switch (line.Verdict) {
    case TLineVerdict::Valid:
    case TLineVerdict::Invalid:
      out << (line.Verdict == TLineVerdict::Valid ? "VALID      rank " : "INVALID    rank ")
          << RightAligned(line.Score->Rank, 2) << "  score " << RightAligned(line.Score->Score, 6) << "  name "
          << QuotedText(line.Score->Name, NameLimit) << '\n';
      break;
    case TLineVerdict::Malformed:
      out << "MALFORMED  " << line.Fault << ": " << QuotedText(line.Text, MalformedTextLimit) << '\n';
      break;
  }
}

}  // namespace

std::string QuotedText(std::string_view text, std::size_t limit) {
  static constexpr std::string_view Digits = "0123456789ABCDEF";
  const std::string_view shown = text.substr(0, limit);
  // Text that is not UTF-8 is taken as the Latin-1 bytes the program writes names in.
  std::vector<std::uint32_t> codePoints;
  if (const auto decoded = DecodeUtf8(shown)) {
    codePoints = *decoded;
  } else {
    for (const char c : shown) codePoints.push_back(static_cast<unsigned char>(c));
  }
  std::string result = "\"";
  for (const std::uint32_t c : codePoints) {
    if (c == '"' || c == '\\') {
      result += '\\';
      result += static_cast<char>(c);
    } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      // C0 and C1 controls, 8-bit escape sequences among them, never reach the terminal.
      result += "\\x";
      result += Digits[static_cast<std::size_t>(c >> 4U)];
      result += Digits[static_cast<std::size_t>(c & 0x0FU)];
    } else {
      result += EncodeUtf8(c);
    }
  }
  result += '"';
  if (text.size() > limit) result += "...";
  return result;
}

int WriteVerifyReport(const TSubmissionCheck& check, std::ostream& out) {
  switch (check.Block) {
    case TBlockState::Missing:
      out << "Summary: no score block found (no line reads " << QuotedText(SubmissionStartMarker, 100)
          << "): rejected.\n";
      return ExitRejected;
    case TBlockState::Unclosed:
      out << "Summary: the score block starting on line " << check.StartLine
          << " has no END OF HIGH SCORES marker: rejected.\n";
      return ExitRejected;
    case TBlockState::Complete:
      break;
  }
  for (const auto& line : check.Lines) WriteLine(line, out);
  const auto count = [&check](TLineVerdict verdict) {
    return std::count_if(check.Lines.begin(), check.Lines.end(),
                         [verdict](const TCheckedLine& line) { return line.Verdict == verdict; });
  };
  const bool accepted = check.Accepted();
  out << "Summary: " << check.Lines.size() << " score lines, " << count(TLineVerdict::Valid) << " valid, "
      << count(TLineVerdict::Invalid) << " invalid, " << count(TLineVerdict::Malformed) << " malformed: "
      << (accepted ? "accepted" : "rejected") << ".\n";
  return accepted ? ExitAccepted : ExitRejected;
}

}  // namespace orbalo
