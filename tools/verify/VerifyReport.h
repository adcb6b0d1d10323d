// The verifier's printed report on a checked submission, and the exit status that goes with it.
#pragma once

#include "SubmissionCheck.h"

#include <ostream>
#include <string>
#include <string_view>

namespace orbalo {

inline constexpr int ExitAccepted = 0;
inline constexpr int ExitRejected = 1;
inline constexpr int ExitUsage = 2;

// Quoted, with C0 and C1 control characters, quotes and backslashes escaped and anything past limit bytes cut,
// so that no submitted text can disturb the collector's terminal.
std::string QuotedText(std::string_view text, std::size_t limit);

// One line per checked score line and a summary line; returns ExitAccepted or ExitRejected.
int WriteVerifyReport(const TSubmissionCheck& check, std::ostream& out);

}  // namespace orbalo
