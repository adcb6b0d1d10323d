// Lays out the change-of-configuration warning and decides when it has to be shown.
#include "uConfirm.h"

#include "DialogLayout.h"
#include "FontFit.h"
#include "GrowToFit.h"
#include "WindowFrames.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace orbalo {

namespace {

const char* const CaptionText = QT_TRANSLATE_NOOP("orbalo::TfmConfirm", "Change of configuration confirmation");
const char* const NoteText = QT_TRANSLATE_NOOP("orbalo::TfmConfirm", "Note:");
// The double blank is the program's wording as it has always been shown.
const char* const WarningText = QT_TRANSLATE_NOOP("orbalo::TfmConfirm",
                                                  "This will  end your current game and will start a new game with "
                                                  "the new settings in effect. Are you sure you want to change the "
                                                  "configuration now?");
const char* const DontShowText = QT_TRANSLATE_NOOP("orbalo::TfmConfirm", "Don't show this warning again");

}  // namespace

// A modal warning: Ok accepts, and Cancel or the close box rejects, as QDialog does.
TfmConfirm::TfmConfirm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("fmConfirm"));
  setWindowTitle(tr(CaptionText));
  setWindowFlags(FixedDialogFlags(TBorderIcons::CloseBox));
  setFixedSize(379, 122);
  CentreOnOwner(*this);

  auto* note = Named(new QLabel(tr(NoteText), this), "Label1", {8, 10, 40, 16});
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  auto* warning = Named(new QLabel(tr(WarningText), this), "Label2", {50, 10, 329, 49});
  warning->setWordWrap(true);
  warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // FontToFitWrapped is given the label's text and contents rectangle, so it runs after word wrap
  // is switched on and the label has its final geometry.
  warning->setFont(FontToFitWrapped(warning->font(), warning->text(), warning->contentsRect().size(), 8));
  cbShow_ = Named(new QCheckBox(tr(DontShowText), this), "cbShow", {50, 62, 300, 20});

  auto* ok = Named(new QPushButton(TDialogText::Ok(), this), "Button1", {212, 89, 75, 25});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = Named(new QPushButton(TDialogText::Cancel(), this), "Button2", {292, 89, 75, 25});
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Called once all controls and the fitted font are in place.
  GrowToFit(this);
}

// Read by ConfirmChange after exec, while the form still exists.
bool TfmConfirm::DontShowAgain() const { return cbShow_->isChecked(); }

bool ConfirmChange(QWidget* owner, TGameSettings& settings, TPlayState playState) {
  // Nothing to end while no game exists, and nothing to ask once the player has switched the
  // warning off.
  if (playState == psNoGame || !settings.Confirm) return true;
  TfmConfirm form(owner);
  const bool confirmed = form.exec() == QDialog::Accepted;
  // Read after exec whichever button closed the dialog: ticking the box and then pressing Cancel
  // still switches the warning off, while the change itself is refused.
  if (form.DontShowAgain()) settings.Confirm = false;
  return confirmed;
}

}  // namespace orbalo
