// Builds the resource names the way resources/CMakeLists.txt lists the files.
#include "ResourceNames.h"

#include <QFile>

namespace orbalo {

QString BallPictureName(bool big, int index, bool doubleDensity) {
  return QStringLiteral(":/balls/%1_%2%3.png")
      .arg(big ? QStringLiteral("big") : QStringLiteral("small"))
      .arg(index, 2, 10, QLatin1Char('0'))
      .arg(doubleDensity ? QStringLiteral("@2x") : QString());
}

QUrl HelpContextUrl(int context, const QString& language) {
  const QString translated = QStringLiteral("/help/orbalo_%1.html").arg(language);
  // The colon prefix makes QFile look in the built-in resources. "de" with context 1000 gives
  // qrc:/help/orbalo_de.html#context-1000 when that page exists.
  const QString page = !language.isEmpty() && QFile::exists(QLatin1Char(':') + translated)
                           ? translated
                           : QStringLiteral("/help/orbalo.html");
  return QUrl(QStringLiteral("qrc:%1#context-%2").arg(page).arg(context));
}

}  // namespace orbalo
