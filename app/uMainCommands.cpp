// The main window's commands and host calls that open dialogs.
#include "uMain.h"

#include "ConfigCommands.h"
#include "HighScoreFile.h"
#include "uAbout.h"
#include "uExport.h"
#include "uHigh.h"
#include "uNewRecord.h"
#include "uSound.h"

namespace orbalo {

std::string TfmOrbaloMain::AskRecordName(const std::string& prefill) {
  // Names are kept in the 8-bit code page of the high-score file.
  return orbalo::AskRecordName(this, QString::fromLatin1(prefill)).toLatin1().toStdString();
}

void TfmOrbaloMain::ShowHighScores() {
  // The game calls this right after a record went into the table: stored at once, it survives a crash or a
  // power cut before the program ends. Only the settings wait for the end.
  Files_.MakeFolders();
  if (!SaveHighScores(Files_.HighScorePath, HighScores_))
    qWarning("Orbalo: the high scores could not be saved to %s", Files_.HighScorePath.c_str());
  orbalo::ShowHighScores(this, Settings_, HighScores_);
}

void TfmOrbaloMain::ShowHighScores1Click() {
  HighScores_.HighlightRank = 0;
  orbalo::ShowHighScores(this, Settings_, HighScores_);
}

void TfmOrbaloMain::SendHighScores1Click() { ShowExport(this, HighScores_, Maker_); }

void TfmOrbaloMain::Configuregame1Click() {
  if (ConfigureGame(this, Settings_, ColorOrderCopy_, Game_.PlayState, *BallPictures_)) ApplyNewConfiguration();
}

void TfmOrbaloMain::Configuresound1Click() { ConfigureSound(this, Settings_, Files_.Sounds, *Channel_); }

void TfmOrbaloMain::Defaultsettings1Click() {
  if (!UseDefaultSettings(this, Settings_, Game_.PlayState)) return;
  dgNext_->setVisible(true);
  Shownextballs1_->setChecked(true);
  dgNext_->TellChanges();
  ApplyNewConfiguration();
}

void TfmOrbaloMain::ApplyNewConfiguration() {
  UpdateLayout();
  KeepOnScreen();
  if (Game_.PlayState != psNoGame) Game_.StartNewGame();
}

void TfmOrbaloMain::About1Click() { ShowAbout(this, Game_.HackMode, Maker_.WebSite); }

}  // namespace orbalo
