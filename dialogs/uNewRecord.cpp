// Asks for the record holder's name: a prefilled field and an "Ok" that needs some text.
#include "uNewRecord.h"

#include "HighScoreTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace orbalo {

namespace {

const QString Caption = QStringLiteral("New Record");
const QString Prompt = QStringLiteral("You have made a new record. Please enter your name.");
const QString OkCaption = QStringLiteral("Ok");

}  // namespace

TfmNewRecord::TfmNewRecord(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label2(new QLabel(Prompt, this)),
      edName(new QLineEdit(this)),
      Button1(new QPushButton(OkCaption, this)) {
  setWindowTitle(Caption);
  setFixedSize(303, 63);

  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setGeometry(8, 2, 206, 32);

  edName->setObjectName(QStringLiteral("edName"));
  edName->setMaxLength(MaxNameLength);
  // The table keeps names in an 8-bit code page; other letters would be stored as question marks.
  edName->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x{20}-\\x{ff}]*")), edName));
  edName->setGeometry(8, 35, 206, 21);
  connect(edName, &QLineEdit::textChanged, this, &TfmNewRecord::edNameChange);

  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(222, 33, 75, 25);
  Button1->setDefault(true);
  Button1->setEnabled(false);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  edName->setFocus();
}

void TfmNewRecord::edNameChange() { Button1->setEnabled(!edName->text().isEmpty()); }

void TfmNewRecord::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

QString AskRecordName(QWidget* owner, const QString& prefill) {
  TfmNewRecord dialog(owner);
  dialog.edName->setText(prefill);
  dialog.exec();
  return dialog.edName->text();
}

}  // namespace orbalo
