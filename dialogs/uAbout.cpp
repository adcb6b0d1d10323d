// Lays out the About dialog, opens the web site from its link and watches the "Ok" button for the hidden trigger.
#include "uAbout.h"

#include "DialogLayout.h"
#include "GrowToFit.h"
#include "WebSite.h"
#include "WindowFrames.h"
#include "WindowHints.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace orbalo {

namespace {

const char* const CaptionText = QT_TRANSLATE_NOOP("orbalo::TfmAbout", "About Vantrel Orbalo");
const char* const TitleText = QT_TRANSLATE_NOOP("orbalo::TfmAbout", "Vantrel Orbalo");
// The label first shows this layout text; FormCreate replaces it with VersionText before the
// dialog is measured, and the hidden trigger replaces it again with HackModeText.
const char* const VersionLayoutText = QT_TRANSLATE_NOOP("orbalo::TfmAbout", "Version");
const char* const VersionText = QT_TRANSLATE_NOOP("orbalo::TfmAbout", "Version 1.0");
const char* const HackModeText = QT_TRANSLATE_NOOP("orbalo::TfmAbout", "Hack Mode");
const char* const CreditText =
    QT_TRANSLATE_NOOP("orbalo::TfmAbout", "Designed, drawn and programmed by the Vantrel team. Thank you for playing!");
const char* const RightsText = QT_TRANSLATE_NOOP("orbalo::TfmAbout", "Copyright \u00A9 2026 Vantrel. All rights reserved.");

// The client area is fixed at 354 by 201 pixels; the full-width labels below span all 354, so
// their centred text is centred on the dialog.
constexpr int ClientWidth = 354;
constexpr int ClientHeight = 201;

// Sized in pixels rather than points, so the titles keep the height that the fixed label
// rectangles were laid out for.
QFont TitleFont(int pixelSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

}  // namespace

// GrowToFit comes after FormCreate, so it is handed the dialog with the version text already in
// place.
TfmAbout::TfmAbout(QWidget* owner, bool& hackMode, const std::string& webSite)
    : QDialog(owner), HackMode_(hackMode), WebSite_(webSite) {
  setObjectName(QStringLiteral("fmAbout"));
  setWindowTitle(tr(CaptionText));
  // No close box, and keyPressEvent swallows Esc, which leaves the Ok button as the way the dialog
  // is meant to be left.
  setWindowFlags(FixedDialogFlags(TBorderIcons::None));
  setFixedSize(ClientWidth, ClientHeight);
  CentreOnOwner(*this);
  AskForTitleOnly(*this);
  CreateControls();
  FormCreate();
  GrowToFit(this);
}

void TfmAbout::CreateControls() {
  auto* title = Named(new QLabel(tr(TitleText), this), "RzLabel1", {0, 8, ClientWidth, 30});
  title->setFont(TitleFont(24));
  title->setAlignment(Qt::AlignCenter);
  laVersion_ = Named(new QLabel(tr(VersionLayoutText), this), "laVersion", {0, 38, ClientWidth, 24});
  laVersion_->setFont(TitleFont(19));
  laVersion_->setAlignment(Qt::AlignCenter);

  // Raised outside, lowered inside: the outer frame holds a sunken black well for the credits.
  auto* creditPanel = Named(new QFrame(this), "RzPanel1", {16, 70, 322, 48});
  creditPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Inset by one pixel on each side, the panel's 322 by 48 becomes a 320 by 46 well at (1, 1), so
  // the raised edge stays visible around the sunken label.
  auto* credit =
      Named(new QLabel(tr(CreditText), creditPanel), "laCredit", creditPanel->rect().adjusted(1, 1, -1, -1));
  credit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  credit->setWordWrap(true);
  credit->setAlignment(Qt::AlignCenter);
  credit->setMargin(4);
  credit->setAutoFillBackground(true);
  credit->setPalette(LedPalette(credit->palette()));

  auto* divider = Named(new QFrame(this), "Bevel1", {16, 128, 322, 2});
  divider->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Named(new QLabel(tr(RightsText), this), "Label1", {16, 138, 322, 16});

  // A plain label dressed as a link: underlined, in the palette's highlight colour, with a
  // pointing hand; eventFilter turns its click into opening the site.
  WebSiteLink_ = Named(new QLabel(QString::fromStdString(WebSite_), this), "RzURLLabel1", {16, 158, 230, 16});
  QFont underlined = WebSiteLink_->font();
  underlined.setUnderline(true);
  WebSiteLink_->setFont(underlined);
  QPalette linkColours = WebSiteLink_->palette();
  linkColours.setColor(QPalette::WindowText, linkColours.color(QPalette::Highlight));
  WebSiteLink_->setPalette(linkColours);
  WebSiteLink_->setCursor(Qt::PointingHandCursor);
  WebSiteLink_->installEventFilter(this);

  OkButton_ = Named(new QPushButton(TDialogText::Ok(), this), "Button1", {263, 166, 75, 25});
  OkButton_->setDefault(true);
  // The filter sees each press with its modifiers; clicked still reaches accept, but a button
  // emits it only for the left button, so the right-button trigger leaves the dialog open.
  OkButton_->installEventFilter(this);
  connect(OkButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmAbout::FormCreate() { laVersion_->setText(tr(VersionText)); }

// Presses on Ok are observed and passed on; a release on the link is consumed only when it opens
// the site, and everything else goes to QDialog.
bool TfmAbout::eventFilter(QObject* watched, QEvent* event) {
  // A press soon after another arrives as a double click; it is a button going down all the same.
  if (watched == OkButton_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    Button1MouseDown(mouse->button(), mouse->modifiers());
  } else if (watched == WebSiteLink_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Opens only if the left button is released still over the label, so dragging off before
    // letting go cancels, as with a button.
    if (mouse->button() == Qt::LeftButton && WebSiteLink_->rect().contains(mouse->position().toPoint())) {
      WebSiteLinkClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmAbout::Button1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  // The trigger is a right press with Alt held; testFlag lets other modifiers come with Alt. The
  // flag is only ever set, so repeating the trigger changes nothing.
  if (button != Qt::RightButton || !shift.testFlag(Qt::AltModifier)) return;
  laVersion_->setText(tr(HackModeText));
  HackMode_ = true;
}

void TfmAbout::WebSiteLinkClick() { OpenWebSite(this, WebSite_); }

void TfmAbout::keyPressEvent(QKeyEvent* event) {
  if (!SwallowEscape(event)) QDialog::keyPressEvent(event);
}

// Modal on the stack; hackMode is written through the reference while the dialog runs, so the
// caller sees the change once exec returns.
void ShowAbout(QWidget* owner, bool& hackMode, const std::string& webSite) {
  TfmAbout form(owner, hackMode, webSite);
  form.exec();
}

}  // namespace orbalo
