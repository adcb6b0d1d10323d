// libFuzzer target: the verifier's whole path from mail text to printed report, the line reader alone, and the
// bounded reading of the mail.
#include "MailCharset.h"
#include "MailInput.h"
#include "QuotedText.h"
#include "Submission.h"
#include "SubmissionCheck.h"
#include "VerifyReport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace orbalo;

// The key the seed corpus was written with, so that mutations start from lines that verify.
constexpr TCodeKey FuzzKey{0x5A, 0x17, 0xC3, 0xE0, 0x9B, 0x2D, 0x4F, 0x86,
                           0x11, 0xE0, 0x7C, 0x3A, 0xD9, 0x5B, 0x24, 0x68};

void Require(bool condition) {
  if (!condition) std::abort();
}

// Whatever was read back must be a line the program could have written, and writing it again
// must read back the same.
void CheckReadBack(const TScoreLine& line) {
  Require(line.Rank >= 1 && line.Rank <= RanksPerTable);
  Require(SubmissionNameField(line.Name) == line.NameField);
  const auto again = ParseScoreLine(SubmissionScoreLine(line.Rank, line.Name, line.Score, FuzzKey));
  Require(again.has_value());
  Require(again->Rank == line.Rank && again->Score == line.Score && again->NameField == line.NameField);
  Require(VerifyScoreLine(*again, FuzzKey));
}

// Lines lie inside their block in text order; the lines that keep their verdict Valid have rising ranks, and
// every clash names an earlier line of the same block.
void CheckBlock(const TScoreBlock& block) {
  if (block.State == TBlockState::Unclosed) {
    Require(block.EndLine == 0 && block.Lines.empty());
    return;
  }
  Require(block.StartLine < block.EndLine);
  std::size_t previousLine = block.StartLine;
  std::int32_t previousRank = 0;
  for (const auto& line : block.Lines) {
    Require(line.LineNumber > previousLine && line.LineNumber < block.EndLine);
    previousLine = line.LineNumber;
    Require(line.Score.has_value() == (line.Verdict != TLineVerdict::Malformed));
    if (line.Score) CheckReadBack(*line.Score);
    if (line.Verdict == TLineVerdict::Valid) {
      Require(line.Score->Rank > previousRank);
      previousRank = line.Score->Rank;
    }
    const bool clashes = line.Verdict == TLineVerdict::Repeated || line.Verdict == TLineVerdict::RankTaken ||
                         line.Verdict == TLineVerdict::Misordered;
    Require(clashes == (line.EarlierLine != 0));
    if (line.Score && line.Verdict != TLineVerdict::Invalid) {
      Require(AuthenticatedName(*line.Score, FuzzKey) == std::string_view(line.Score->Name));
    }
    if (clashes) {
      Require(line.EarlierLine > block.StartLine && line.EarlierLine < line.LineNumber);
      Require(line.EarlierRank >= line.Score->Rank);
    }
  }
}

// An unclosed block reaches to the next START marker or the end of the text; no END marker lies in a block.
void CheckSubmissionShape(const TSubmissionCheck& check) {
  for (std::size_t i = 0; i < check.Blocks.size(); ++i) {
    const TScoreBlock& block = check.Blocks[i];
    const bool last = i + 1 == check.Blocks.size();
    Require(last || block.StartLine < check.Blocks[i + 1].StartLine);
    CheckBlock(block);
    std::size_t reach = block.EndLine;
    if (block.State == TBlockState::Unclosed) reach = last ? SIZE_MAX : check.Blocks[i + 1].StartLine;
    Require(std::none_of(check.StrayEndLines.begin(), check.StrayEndLines.end(),
                         [&block, reach](std::size_t end) { return end >= block.StartLine && end <= reach; }));
  }
  if (check.Accepted()) {
    Require(!check.Blocks.empty() && check.StrayEndLines.empty());
    for (const auto& block : check.Blocks) {
      Require(block.State == TBlockState::Complete && !block.Lines.empty());
      for (const auto& line : block.Lines) Require(line.Verdict == TLineVerdict::Valid);
    }
  }
}

// The report reaches a terminal: it must be UTF-8 with no control or hidden character but its line breaks.
void CheckReportShowsNothingHidden(const std::string& report) {
  const auto codePoints = DecodeUtf8(report);
  Require(codePoints.has_value());
  for (const std::uint32_t c : *codePoints) Require(c == '\n' || !PrintedEscaped(c));
}

// The first byte sets a limit of up to 4 KiB: the text is read whole up to it, and one byte past it at most.
void CheckBoundedRead(std::string_view text) {
  const std::size_t limit = text.empty() ? 0 : 16U * static_cast<unsigned char>(text[0]);
  std::istringstream in{std::string(text)};
  const TMailInput input = ReadMail(in, limit);
  Require(input.Outcome == (text.size() > limit ? TMailRead::TooLarge : TMailRead::Read));
  Require(input.Text == text.substr(0, limit + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto check = CheckSubmission(text, FuzzKey);
  CheckSubmissionShape(check);
  std::ostringstream report;
  const int status = WriteVerifyReport(check, report);
  Require(status == (check.Accepted() ? ExitAccepted : ExitRejected));
  CheckReportShowsNothingHidden(report.str());

  if (const auto line = ParseScoreLine(text)) CheckReadBack(*line);
  CheckBoundedRead(text);
  return 0;
}
