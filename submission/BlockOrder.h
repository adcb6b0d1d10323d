// The order of the lines in one score block: the program writes each rank at most once, lowest rank first.
#pragma once

#include "SubmissionCheck.h"

#include <vector>

namespace orbalo {

// Turns every valid line of a block that repeats an earlier valid line, has its rank, or comes after a higher
// rank into a repeated, rank-taken or misordered line. Invalid and malformed lines are left out of the count:
// the lines that verify are the ones an order fault can be forged from.
void MarkMisplacedLines(std::vector<TCheckedLine>& lines);

}  // namespace orbalo
