// A small help window around a text browser.
#include "HelpViewer.h"

#include "ResourceNames.h"
#include "Translations.h"
#include "WindowPlacement.h"

#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orbalo {

namespace {

// Narrower than this the help's pages read badly; as narrow as this, it fits beside the configuration dialog on a
// 1024-pixel screen.
constexpr int MinimumWidth = 260;

QWidget* Outermost(QWidget* window) {
  while (window->parentWidget() != nullptr) window = window->parentWidget()->window();
  return window;
}

// The viewer goes on belonging to owner where it stands, as large as it is, and showing if it showed.
void HandOver(THelpViewer* viewer, QWidget* owner) {
  if (viewer->parentWidget() == owner) return;
  const QRect geometry = viewer->geometry();
  const bool shown = viewer->isVisible();
  viewer->setParent(owner, viewer->windowFlags());
  viewer->setGeometry(geometry);
  if (shown) viewer->show();
}

// Beside the asking window on its screen; sizes and places count the window frames, as the player sees them.
void SetBeside(THelpViewer* viewer, const QWidget& asker) {
  const QSize frame = viewer->frameGeometry().size();
  const QSize decoration = frame - viewer->size();
  const QRect place =
      Beside(asker.frameGeometry(), frame, MinimumWidth + decoration.width(), asker.screen()->availableGeometry());
  viewer->resize(place.size() - decoration);
  viewer->move(place.topLeft());
}

}  // namespace

THelpViewer::THelpViewer(QWidget* owner) : QDialog(owner), Browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(tr("Orbalo Help"));
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser_);
  Browser_->setOpenExternalLinks(true);
  resize(560, 480);
}

void THelpViewer::ShowContext(int context) {
  Browser_->setSource(HelpContextUrl(context, TTranslations::Current()));
}

THelpViewer* ShowHelp(QWidget* asker, int context) {
  QWidget* owner = asker != nullptr ? asker->window() : nullptr;
  THelpViewer* viewer = owner != nullptr ? Outermost(owner)->findChild<THelpViewer*>() : nullptr;
  const bool isNew = viewer == nullptr;
  if (isNew)
    viewer = new THelpViewer(owner);
  else
    HandOver(viewer, owner);
  if (auto* dialog = qobject_cast<QDialog*>(owner); dialog != nullptr && dialog->parentWidget() != nullptr) {
    QObject::connect(dialog, &QDialog::finished, viewer,
                     [viewer, dialog] { HandOver(viewer, dialog->parentWidget()->window()); });
  }
  const bool besideOwner = owner != nullptr && (isNew || viewer->frameGeometry().intersects(owner->frameGeometry()));
  if (besideOwner) SetBeside(viewer, *owner);
  viewer->show();
  // Again once shown, when the window's frame is known.
  if (besideOwner) SetBeside(viewer, *owner);
  // Once the window has its width: narrowed after the topic was shown, the text would wrap anew below its top.
  viewer->ShowContext(context);
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

}  // namespace orbalo
