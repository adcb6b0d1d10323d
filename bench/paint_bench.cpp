// Times a full repaint of the 16 x 16 board at big size, and a click that moves a ball and repaints.
// The last line reads "repaint_ms=X move_ms=Y" with the median of each.
#include "DrawGrid.h"
#include "ProgramFiles.h"
#include "uMain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace orbalo;

namespace {

// Takes the samples by value, so sorting leaves the caller's vector as it was; with an even count
// it picks the upper of the two middle values, index 2 of 4.
double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

using TCell = std::pair<int, int>;

// A ball and an empty cell it can reach, found without touching the game's own state.
std::optional<std::pair<TCell, TCell>> FindMove(const TGame& game, int n, std::mt19937& choose) {
  const auto& board = game.State.Board;
  std::vector<TCell> balls;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (board[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] > 0) balls.emplace_back(r, c);
  // Shuffling the balls with the caller's generator varies which ball moves, yet the same seed on
  // the same board picks the same move.
  std::shuffle(balls.begin(), balls.end(), choose);
  for (const auto& [r, c] : balls) {
    // Only a next-door empty cell is taken, so the target is surely reachable without a path
    // search; nothing comes back when every ball is boxed in.
    for (const auto& [dr, dc] : {TCell{0, 1}, TCell{1, 0}, TCell{0, -1}, TCell{-1, 0}}) {
      const int tr = r + dr;
      const int tc = c + dc;
      if (tr >= 0 && tr < n && tc >= 0 && tc < n && board[static_cast<std::size_t>(tr)][static_cast<std::size_t>(tc)] == 0)
        return std::pair{TCell{r, c}, TCell{tr, tc}};
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QTemporaryDir folder;
  {
    QFile settings(folder.filePath(QStringLiteral("orbalo.ini")));
    settings.open(QIODevice::WriteOnly);
    settings.write("[General]\nGrid=16\nColors=9\nBig=1\n[Sounds]\nUse=0\n");
  }
  TfmOrbaloMain window(TProgramFiles::ForExecutable(folder.filePath(QStringLiteral("orbalo"))),
                       std::make_unique<TClockRandom>(7));
  window.show();
  // Lets the shown window handle its pending events before anything is timed.
  QApplication::processEvents();
  auto* newGame = window.findChild<QAction*>(QStringLiteral("NewGame1"));
  auto* board = window.findChild<TDrawGrid*>(QStringLiteral("dgGame"));
  newGame->trigger();
  TGame& game = window.Game();
  // A well-filled board, so that the repaint draws many balls.
  for (int turn = 0; turn < 40; ++turn) {
    // A generator seeded with the turn number makes the 40 filling moves repeatable from run to
    // run.
    std::mt19937 choose(static_cast<unsigned>(turn));
    if (const auto move = FindMove(game, 16, choose)) {
      game.HandleCellClick(move->first.first, move->first.second);
      game.HandleCellClick(move->second.first, move->second.second);
    }
  }

  constexpr int Rounds = 200;
  std::vector<double> repaints;
  for (int i = 0; i < Rounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    // repaint() paints at once instead of scheduling a paint, so the timer spans the whole draw.
    board->repaint();
    repaints.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }

  std::vector<double> moves;
  std::mt19937 choose(11);
  for (int i = 0; i < Rounds; ++i) {
    // A fresh game once fewer than 20 cells are free keeps moves easy to find.
    if (game.State.FreeCells < 20) newGame->trigger();
    const auto move = FindMove(game, 16, choose);
    if (!move) {
      // This round adds no sample, so the move median may rest on fewer than 200.
      newGame->trigger();
      continue;
    }
    // Painting first means the timed span holds only the two clicks and one repaint.
    board->repaint();
    QElapsedTimer timer;
    timer.start();
    game.HandleCellClick(move->first.first, move->first.second);
    game.HandleCellClick(move->second.first, move->second.second);
    board->repaint();
    moves.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::printf("board 16 x 16, big size, %d rounds each\n", Rounds);
  std::printf("repaint_ms=%.3f move_ms=%.3f\n", Median(repaints), Median(moves));
  return 0;
}
