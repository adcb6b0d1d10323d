// Builds the resource names the way resources/CMakeLists.txt lists the files.
#include "ResourceNames.h"

namespace orbalo {

QString BallPictureName(bool big, int index, bool doubleDensity) {
  return QStringLiteral(":/balls/%1_%2%3.png")
      .arg(big ? QStringLiteral("big") : QStringLiteral("small"))
      .arg(index, 2, 10, QLatin1Char('0'))
      .arg(doubleDensity ? QStringLiteral("@2x") : QString());
}

QUrl HelpContextUrl(int context) {
  return QUrl(QStringLiteral("qrc:/help/orbalo.html#context-%1").arg(context));
}

}  // namespace orbalo
