// Applies a configuration only once the player has accepted it and, while a game runs, confirmed it.
#include "ConfigCommands.h"

#include "uConfig.h"
#include "uConfirm.h"

#include <QRadioButton>
#include <QSlider>

namespace orbalo {

bool ConfigureGame(QWidget* owner, TGameSettings& settings, TColorOrder& colorOrderCopy, TPlayState playState,
                   const Tdata& data) {
  colorOrderCopy = settings.ColorOrder;
  TfmConfig form(owner, settings, colorOrderCopy, data);
  if (form.exec() != QDialog::Accepted || !ConfirmChange(owner, settings, playState)) return false;
  settings.ColorCount = form.tbColors->value();
  settings.GridSize = form.tbSize->value();
  settings.ColorOrder = colorOrderCopy;
  settings.EasyMode = form.rbEasy->isChecked();
  return true;
}

bool UseDefaultSettings(QWidget* owner, TGameSettings& settings, TPlayState playState) {
  if (!ConfirmChange(owner, settings, playState)) return false;
  ApplyDefaultConfiguration(settings);
  return true;
}

}  // namespace orbalo
