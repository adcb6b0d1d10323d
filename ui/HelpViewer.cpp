// A small help window around a text browser.
#include "HelpViewer.h"

#include "ResourceNames.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orbalo {

THelpViewer::THelpViewer(QWidget* owner) : QDialog(owner), Browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Orbalo Help"));
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser_);
  Browser_->setOpenExternalLinks(true);
  resize(560, 480);
}

void THelpViewer::ShowContext(int context) {
  Browser_->setSource(HelpContextUrl(context));
}

THelpViewer* ShowHelp(QWidget* owner, int context) {
  auto* viewer = owner != nullptr ? owner->findChild<THelpViewer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (viewer == nullptr) viewer = new THelpViewer(owner);
  viewer->ShowContext(context);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

}  // namespace orbalo
