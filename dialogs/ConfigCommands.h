// The two commands that change the game configuration: Configure game and Use default settings.
#pragma once

#include "GameSettings.h"
#include "GameState.h"

class QWidget;

namespace orbalo {

class TBallPictures;

// Runs the configuration dialog on colorOrderCopy (filled from the settings first) and, after OK and the
// confirmation, applies colour count, grid size, colour order and mode. True when applied: the caller then
// relays the window out and starts a new game when one exists.
bool ConfigureGame(QWidget* owner, TGameSettings& settings, TColorOrder& colorOrderCopy, TPlayState playState,
                   const TBallPictures& pictures);

// After the confirmation, restores the default colour count, grid size and mode and switches the preview on.
// True when applied: the caller then shows the preview, relays the window out and restarts a game that exists.
bool UseDefaultSettings(QWidget* owner, TGameSettings& settings, TPlayState playState);

}  // namespace orbalo
