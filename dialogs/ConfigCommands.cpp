// Applies a configuration only once the player has accepted it and, while a game runs, confirmed it.
#include "ConfigCommands.h"

#include "uConfig.h"
#include "uConfirm.h"

namespace orbalo {

bool ConfigureGame(QWidget* owner, TGameSettings& settings, TColorOrder& colorOrderCopy, TPlayState playState,
                   const TBallPictures& pictures) {
  colorOrderCopy = settings.ColorOrder;
  TfmConfig form(owner, settings, colorOrderCopy, pictures);
  if (form.exec() != QDialog::Accepted || !ConfirmChange(owner, settings, playState)) return false;
  settings.ColorCount = form.ColorCount();
  settings.GridSize = form.GridSize();
  settings.ColorOrder = colorOrderCopy;
  settings.EasyMode = form.EasyMode();
  return true;
}

bool UseDefaultSettings(QWidget* owner, TGameSettings& settings, TPlayState playState) {
  if (!ConfirmChange(owner, settings, playState)) return false;
  ApplyDefaultConfiguration(settings);
  return true;
}

}  // namespace orbalo
