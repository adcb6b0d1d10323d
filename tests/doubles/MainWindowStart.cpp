#include "MainWindowStart.h"

#include "Random.h"

#include <QFile>

namespace orbalo {

void WriteSettingsFile(const TProgramFiles& files, const QString& text) {
  QFile file(QString::fromStdString(files.SettingsPath.string()));
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toLatin1()) != text.size())
    qFatal("cannot write the settings file %s", qPrintable(file.fileName()));
}

std::unique_ptr<TfmOrbaloMain> StartMainWindow(const TProgramFiles& files, std::unique_ptr<TSoundChannel> channel) {
  return std::make_unique<TfmOrbaloMain>(files, std::make_unique<TClockRandom>(20261214), std::move(channel));
}

}  // namespace orbalo
