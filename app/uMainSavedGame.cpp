// The main window's side of an unfinished game kept for the next run: writing it at the end, offering it at the
// start, and going on with it.
#include "uMain.h"

#include "SavedGameFile.h"

#include <QtGlobal>

namespace orbalo {

std::optional<TSavedGame> TfmOrbaloMain::ReadSavedGame() const {
  const std::filesystem::path path = Files_.SavedGamePath();
  TSavedGameRead read = LoadSavedGame(path);
  if (!read.Problem.empty())
    qWarning("Orbalo: %s holds no game to continue (%s); it is ignored", path.c_str(), read.Problem.c_str());
  return std::move(read.Game);
}

void TfmOrbaloMain::SaveGame() {
  const std::optional<TSavedGame> game = Game_.SavedGame();
  if (!game || NoGameToKeep_) return;
  const std::filesystem::path path = Files_.SavedGamePath();
  if (!SaveSavedGame(path, *game)) qWarning("Orbalo: the game in progress could not be saved to %s", path.c_str());
}

void TfmOrbaloMain::ContinueLastGame1Click() {
  const std::optional<TSavedGame> game = ReadSavedGame();
  ContinueLastGame1_->setEnabled(false);
  // A file spoilt or removed since the start leaves the window as it is.
  if (!game) return;
  RemoveSavedGame(Files_.SavedGamePath());
  Game_.ContinueGame(*game);
  UpdateLayout();
  KeepOnScreen();
}

}  // namespace orbalo
