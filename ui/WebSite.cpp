// Guards the web-site command: the address comes from a file beside the program, so it is checked before the shell sees it.
#include "WebSite.h"

#include "MakerConfig.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QString>
#include <QUrl>

namespace orbalo {

void OpenWebSite(QWidget* owner, const std::string& address) {
  if (!IsWebAddress(address)) {
    QMessageBox::information(owner, QStringLiteral("Vantrel - Orbalo"),
                             QStringLiteral("No web site address is set up for this program."));
    return;
  }
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

}  // namespace orbalo
