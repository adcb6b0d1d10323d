// The dialog that prepares the score-submission mail text for the player to copy into a mail program.
#pragma once

#include "HighScoreTable.h"
#include "MakerConfig.h"

#include <QDialog>
#include <QFont>

class QPlainTextEdit;
class QToolBar;

namespace orbalo {

class TfmExport : public QDialog {
  Q_OBJECT

 public:
  // The text is built here, once; later changes to table or maker do not reach an open dialog.
  TfmExport(QWidget* owner, const THighScoreTable& table, const TMakerConfig& maker);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Tells the player the text is on the clipboard; modal.
  virtual void ShowCopied();

 private:
  QToolBar* CreateToolbar();
  void CreateMemo();
  void BuildSubmission(const THighScoreTable& table, const TMakerConfig& maker);
  // Puts the whole text, as the player left it, on the clipboard with CR LF after every line.
  void btCopyClick();
  void btHelpClick();
  void btExitClick();

  QPlainTextEdit* MailText_ = nullptr;
};

// The memo's font: Courier New where it is installed with a fixed pitch, the system's fixed face otherwise.
QFont MemoFont();

// Runs the dialog modally on the owner.
void ShowExport(QWidget* owner, const THighScoreTable& table, const TMakerConfig& maker);

}  // namespace orbalo
