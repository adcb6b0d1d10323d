// Finds the valid lines of a block that stand where the program would not have put them.
#include "BlockOrder.h"

#include "HighScoreTable.h"

#include <array>
#include <cstddef>

namespace orbalo {

namespace {

bool SameLine(const TScoreLine& a, const TScoreLine& b) {
  return a.Rank == b.Rank && a.NameField == b.NameField && a.Score == b.Score && a.Code == b.Code;
}

void Clash(TCheckedLine& line, TLineVerdict verdict, const TCheckedLine& earlier) {
  line.Verdict = verdict;
  line.EarlierLine = earlier.LineNumber;
  line.EarlierRank = earlier.Score->Rank;
}

}  // namespace

void MarkMisplacedLines(std::vector<TCheckedLine>& lines) {
  // Indexes into lines: the first valid line of each rank, and the valid line of the highest rank so far.
  std::array<std::size_t, RanksPerTable + 1> firstOfRank{};
  firstOfRank.fill(lines.size());
  std::size_t highest = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TCheckedLine& line = lines[i];
    if (line.Verdict != TLineVerdict::Valid) continue;
    const auto rank = static_cast<std::size_t>(line.Score->Rank);
    if (firstOfRank[rank] < lines.size()) {
      const TCheckedLine& earlier = lines[firstOfRank[rank]];
      Clash(line, SameLine(*earlier.Score, *line.Score) ? TLineVerdict::Repeated : TLineVerdict::RankTaken, earlier);
    } else {
      firstOfRank[rank] = i;
      if (highest < lines.size() && lines[highest].Score->Rank > line.Score->Rank) {
        Clash(line, TLineVerdict::Misordered, lines[highest]);
      } else {
        highest = i;
      }
    }
  }
}

}  // namespace orbalo
