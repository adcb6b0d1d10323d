// Lays out the change-of-configuration warning and decides when it has to be shown.
#include "uConfirm.h"

#include "DialogLayout.h"
#include "WindowFrames.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace orbalo {

namespace {

const char* const CaptionText = "Change of configuration confirmation";
const char* const NoteText = "Note:";
// The double blank is the program's wording as it has always been shown.
const char* const WarningText =
    "This will  end your current game and will start a new game with the new settings in effect. "
    "Are you sure you want to change the configuration now?";
const char* const DontShowText = "Don't show this warning again";
const char* const OkText = "Ok";
const char* const CancelText = "Cancel";

}  // namespace

TfmConfirm::TfmConfirm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("fmConfirm"));
  setWindowTitle(QLatin1String(CaptionText));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(379, 122);
  CentreOnOwner(*this);

  auto* note = Named(new QLabel(QLatin1String(NoteText), this), "Label1", {8, 10, 40, 16});
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  auto* warning = Named(new QLabel(QLatin1String(WarningText), this), "Label2", {50, 10, 329, 49});
  warning->setWordWrap(true);
  warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cbShow_ = Named(new QCheckBox(QLatin1String(DontShowText), this), "cbShow", {50, 62, 300, 20});

  auto* ok = Named(new QPushButton(QLatin1String(OkText), this), "Button1", {212, 89, 75, 25});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = Named(new QPushButton(QLatin1String(CancelText), this), "Button2", {292, 89, 75, 25});
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfmConfirm::DontShowAgain() const { return cbShow_->isChecked(); }

bool ConfirmChange(QWidget* owner, TGameSettings& settings, TPlayState playState) {
  if (playState == psNoGame || !settings.Confirm) return true;
  TfmConfirm form(owner);
  const bool confirmed = form.exec() == QDialog::Accepted;
  if (form.DontShowAgain()) settings.Confirm = false;
  return confirmed;
}

}  // namespace orbalo
