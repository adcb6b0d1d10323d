// libFuzzer target: the verifier's whole path from mail text to printed report, plus the line reader alone.
#include "Submission.h"
#include "SubmissionCheck.h"
#include "VerifyReport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto check = CheckSubmission(text, FuzzKey);
  std::ostringstream report;
  const int status = WriteVerifyReport(check, report);
  Require(status == (check.Accepted() ? ExitAccepted : ExitRejected));
  for (const auto& line : check.Lines) {
    if (line.Score) CheckReadBack(*line.Score);
  }

  if (const auto line = ParseScoreLine(text)) CheckReadBack(*line);
  return 0;
}
