// The dialog that asks a record holder for the name to put in the high-score table.
#pragma once

#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orbalo {

class TfmNewRecord : public QDialog {
  Q_OBJECT

 public:
  explicit TfmNewRecord(QWidget* owner);

  // "Ok" can be pressed exactly when the field holds some text; blanks count as text.
  void edNameChange();

  QLabel* Label2;
  QLineEdit* edName;
  QPushButton* Button1;

 protected:
  // There is no cancel button, so Esc does nothing.
  void keyPressEvent(QKeyEvent* event) override;
};

// Runs the dialog with the field prefilled and returns the field's text however the dialog was closed.
QString AskRecordName(QWidget* owner, const QString& prefill);

}  // namespace orbalo
