// Asks for the record holder's name: a prefilled field and an "Ok" that needs some text.
#include "uNewRecord.h"

#include "DialogLayout.h"
#include "GrowToFit.h"
#include "HighScoreTable.h"
#include "WindowFrames.h"
#include "WindowHints.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace orbalo {

namespace {

const char* const CaptionText = QT_TRANSLATE_NOOP("orbalo::TfmNewRecord", "New Record");
const char* const PromptText =
    QT_TRANSLATE_NOOP("orbalo::TfmNewRecord", "You have made a new record. Please enter your name.");

}  // namespace

// Every control is created as a child of the dialog, so Qt deletes it with the dialog and no
// member needs freeing.
TfmNewRecord::TfmNewRecord(QWidget* owner, const QString& prefill)
    : QDialog(owner, FixedDialogFlags(TBorderIcons::None)),
      edName_(new QLineEdit(this)),
      OkButton_(new QPushButton(TDialogText::Ok(), this)) {
  setWindowTitle(tr(CaptionText));
  setFixedSize(303, 63);
  CentreOnOwner(*this);
  AskForTitleOnly(*this);

  auto* prompt = new QLabel(tr(PromptText), this);
  prompt->setObjectName(QStringLiteral("Label2"));
  prompt->setWordWrap(true);
  prompt->setGeometry(8, 2, 206, 32);

  edName_->setObjectName(QStringLiteral("edName"));
  // setMaxLength also cuts a longer prefill down to MaxNameLength characters when setText runs
  // below.
  edName_->setMaxLength(MaxNameLength);
  // The table keeps names in an 8-bit code page; other letters would be stored as question marks.
  edName_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x{20}-\\x{ff}]*")), edName_));
  edName_->setGeometry(8, 35, 206, 21);
  // The prompt names the field for assistive technology.
  prompt->setBuddy(edName_);
  connect(edName_, &QLineEdit::textChanged, this, &TfmNewRecord::edNameChange);

  OkButton_->setObjectName(QStringLiteral("Button1"));
  OkButton_->setGeometry(222, 33, 75, 25);
  OkButton_->setDefault(true);
  // Starts off; the setText below emits textChanged through the connection made above, so
  // edNameChange enables it for a non-empty prefill, while an empty prefill changes nothing and
  // leaves it off.
  OkButton_->setEnabled(false);
  connect(OkButton_, &QPushButton::clicked, this, &QDialog::accept);

  edName_->setText(prefill);
  edName_->setFocus();
  GrowToFit(this);
}

QString TfmNewRecord::Name() const { return edName_->text(); }

void TfmNewRecord::edNameChange() { OkButton_->setEnabled(!edName_->text().isEmpty()); }

void TfmNewRecord::keyPressEvent(QKeyEvent* event) {
  if (!SwallowEscape(event)) QDialog::keyPressEvent(event);
}

void TfmNewRecord::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open while the field is empty; otherwise accept() ends
  // exec() just as pressing Ok would.
  if (!OkButton_->isEnabled()) {
    event->ignore();
    return;
  }
  accept();
  event->accept();
}

QString AskRecordName(QWidget* owner, const QString& prefill) {
  TfmNewRecord dialog(owner, prefill);
  dialog.exec();
  // Read after exec() returns, while the dialog is still in scope; the result code is never
  // consulted.
  return dialog.Name();
}

}  // namespace orbalo
