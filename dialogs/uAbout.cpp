// Lays out the About dialog, opens the web site from its link and watches the "Ok" button for the hidden trigger.
#include "uAbout.h"

#include "DialogLayout.h"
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

const char* const CaptionText = "About Vantrel Orbalo";
const char* const TitleText = "Vantrel Orbalo";
const char* const VersionLayoutText = "Version";
const char* const VersionText = "Version 1.0";
const char* const HackModeText = "Hack Mode";
const char* const CreditText =
    "Designed, drawn and programmed by the Vantrel team. Thank you for playing!";
const char* const RightsText = "Copyright \u00A9 2026 Vantrel. All rights reserved.";
const char* const OkText = "Ok";

constexpr int ClientWidth = 354;
constexpr int ClientHeight = 201;

QFont TitleFont(int pixelSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

}  // namespace

TfmAbout::TfmAbout(QWidget* owner, bool& hackMode, const std::string& webSite)
    : QDialog(owner), HackMode_(hackMode), WebSite_(webSite) {
  setObjectName(QStringLiteral("fmAbout"));
  setWindowTitle(QLatin1String(CaptionText));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(ClientWidth, ClientHeight);
  CentreOnOwner(*this);
  AskForTitleOnly(*this);
  CreateControls();
  FormCreate();
}

void TfmAbout::CreateControls() {
  auto* title = Named(new QLabel(QLatin1String(TitleText), this), "RzLabel1", {0, 8, ClientWidth, 30});
  title->setFont(TitleFont(24));
  title->setAlignment(Qt::AlignCenter);
  laVersion_ = Named(new QLabel(QLatin1String(VersionLayoutText), this), "laVersion", {0, 38, ClientWidth, 24});
  laVersion_->setFont(TitleFont(19));
  laVersion_->setAlignment(Qt::AlignCenter);

  // Raised outside, lowered inside: the outer frame holds a sunken black well for the credits.
  auto* creditPanel = Named(new QFrame(this), "RzPanel1", {16, 70, 322, 48});
  creditPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* credit =
      Named(new QLabel(QLatin1String(CreditText), creditPanel), "laCredit", creditPanel->rect().adjusted(1, 1, -1, -1));
  credit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  credit->setWordWrap(true);
  credit->setAlignment(Qt::AlignCenter);
  credit->setMargin(4);
  credit->setAutoFillBackground(true);
  QPalette panelColours = credit->palette();
  panelColours.setColor(QPalette::Window, Qt::black);
  panelColours.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
  credit->setPalette(panelColours);

  auto* divider = Named(new QFrame(this), "Bevel1", {16, 128, 322, 2});
  divider->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Named(new QLabel(QString::fromUtf8(RightsText), this), "Label1", {16, 138, 322, 16});

  WebSiteLink_ = Named(new QLabel(QString::fromStdString(WebSite_), this), "RzURLLabel1", {16, 158, 230, 16});
  QFont underlined = WebSiteLink_->font();
  underlined.setUnderline(true);
  WebSiteLink_->setFont(underlined);
  QPalette linkColours = WebSiteLink_->palette();
  linkColours.setColor(QPalette::WindowText, linkColours.color(QPalette::Highlight));
  WebSiteLink_->setPalette(linkColours);
  WebSiteLink_->setCursor(Qt::PointingHandCursor);
  WebSiteLink_->installEventFilter(this);

  OkButton_ = Named(new QPushButton(QLatin1String(OkText), this), "Button1", {263, 166, 75, 25});
  OkButton_->setDefault(true);
  OkButton_->installEventFilter(this);
  connect(OkButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmAbout::FormCreate() { laVersion_->setText(QLatin1String(VersionText)); }

bool TfmAbout::eventFilter(QObject* watched, QEvent* event) {
  // A press soon after another arrives as a double click; it is a button going down all the same.
  if (watched == OkButton_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    Button1MouseDown(mouse->button(), mouse->modifiers());
  } else if (watched == WebSiteLink_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && WebSiteLink_->rect().contains(mouse->position().toPoint())) {
      RzURLLabel1Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmAbout::Button1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  if (button != Qt::RightButton || !shift.testFlag(Qt::AltModifier)) return;
  laVersion_->setText(QLatin1String(HackModeText));
  HackMode_ = true;
}

void TfmAbout::RzURLLabel1Click() { OpenWebSite(this, WebSite_); }

void TfmAbout::keyPressEvent(QKeyEvent* event) {
  // The dialog has no cancel button, so Esc has nothing to press.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowAbout(QWidget* owner, bool& hackMode, const std::string& webSite) {
  TfmAbout form(owner, hackMode, webSite);
  form.exec();
}

}  // namespace orbalo
