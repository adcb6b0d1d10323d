// The verifier's printed report on a checked submission, and the exit status that goes with it.
#pragma once

#include "SubmissionCheck.h"

#include <ostream>

namespace orbalo {

inline constexpr int ExitAccepted = 0;
inline constexpr int ExitRejected = 1;
inline constexpr int ExitUsage = 2;

// One line per checked score line and per fault of a block, a heading for each block when there are several,
// and a summary line; returns ExitAccepted or ExitRejected.
int WriteVerifyReport(const TSubmissionCheck& check, std::ostream& out);

}  // namespace orbalo
