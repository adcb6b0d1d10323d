// The dialog that asks a record holder for the name to put in the high-score table.
#pragma once

#include <QDialog>
#include <QString>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace orbalo {

class TfmNewRecord : public QDialog {
  Q_OBJECT

 public:
  // The name field starts with prefill.
  TfmNewRecord(QWidget* owner, const QString& prefill);

  // The name field's text.
  QString Name() const;

 protected:
  // There is no cancel button, so Esc does nothing.
  void keyPressEvent(QKeyEvent* event) override;
  // A close request from the window manager (Alt+F4, a close box some draw anyway) is "Ok" when that can be
  // pressed; with the field empty it does nothing, as Esc, for a record without a name reads as a lost record.
  void closeEvent(QCloseEvent* event) override;

 private:
  // "Ok" can be pressed exactly when the field holds some text; blanks count as text.
  void edNameChange();

  QLineEdit* edName_;
  QPushButton* OkButton_;
};

// Runs the dialog with the field prefilled and returns the field's text however the dialog was closed.
QString AskRecordName(QWidget* owner, const QString& prefill);

}  // namespace orbalo
