// The warning that applying a new configuration ends the game in progress, and the step that asks it.
#pragma once

#include "GameSettings.h"
#include "GameState.h"

#include <QDialog>

class QCheckBox;

namespace orbalo {

class TfmConfirm : public QDialog {
  Q_OBJECT

 public:
  explicit TfmConfirm(QWidget* owner);

  // Whether "Don't show this warning again" is ticked.
  bool DontShowAgain() const;

 private:
  QCheckBox* cbShow_ = nullptr;
};

// True when a configuration change may be applied: at once while no game exists or the warning is switched
// off, otherwise when the player confirms. Ticking "Don't show this warning again" clears Confirm however the
// warning is closed.
bool ConfirmChange(QWidget* owner, TGameSettings& settings, TPlayState playState);

}  // namespace orbalo
