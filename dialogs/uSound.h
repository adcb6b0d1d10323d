// The dialog that switches the sound cues on or off and picks a wave file from the sound folders for each.
#pragma once

#include "GameSettings.h"
#include "SoundCue.h"
#include "SoundFolders.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace orbalo {

class TSoundChannel;

class TfmSound : public QDialog {
  Q_OBJECT

 public:
  // File choices go into settings as they are made; the on/off switch only when "Ok" is pressed.
  TfmSound(QWidget* owner, TGameSettings& settings, const TSoundFolders& folders, TSoundChannel& channel);

 protected:
  // Esc presses the first enabled of "Clear sound", "Test" and "Help"; the dialog stays open.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void FormCreate();
  void ConnectControls();
  void FillWavList();
  void cbUseSoundsClick();
  void lbNameClick();
  void lbWavsClick();
  void edWavChange();
  void btTestClick();
  void btResetClick();
  void btOkClick();
  void Button1Click();
  std::optional<TSoundCue> SelectedCue() const;
  QListWidgetItem* SelectedWav() const;
  // Changes the file list's selection without it counting as the player's choice.
  void SelectWav(QListWidgetItem* item);

  TGameSettings& Settings_;
  TSoundFolders Folders_;
  TSoundChannel& Channel_;

  QCheckBox* cbUseSounds_;
  QFrame* FilePanel_;
  QListWidget* lbName_;
  QLineEdit* edWav_;
  QPushButton* btTest_;
  QPushButton* btReset_;
  QListWidget* lbWavs_;
  QPushButton* btOk_;
  QPushButton* HelpButton_;
};

// Runs the dialog modally on the owner.
void ConfigureSound(QWidget* owner, TGameSettings& settings, const TSoundFolders& folders, TSoundChannel& channel);

}  // namespace orbalo
