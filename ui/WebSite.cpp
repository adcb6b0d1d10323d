// Guards the web-site command: the address comes from the maker's file, so it is checked before the desktop sees it.
#include "WebSite.h"

#include "MakerConfig.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QString>
#include <QUrl>

namespace orbalo {

void OpenWebSite(QWidget* owner, const std::string& address) {
  if (!IsWebAddress(address)) {
    QMessageBox::information(owner, QCoreApplication::translate("orbalo::TfmOrbaloMain", "Vantrel - Orbalo"),
                             QCoreApplication::translate("orbalo::WebSite",
                                                         "No web site address is set up for this program."));
    return;
  }
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

}  // namespace orbalo
