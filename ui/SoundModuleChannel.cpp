// Finds and loads the sound module when the window no longer waits for it, and hands it the sounds.
#include "SoundModuleChannel.h"

#include "SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPluginLoader>

#include <algorithm>

namespace orbalo {

namespace {

// The module is not a dialog's matter: the game goes on without sound, and this one line says why.
void ReportSilence(const QString& reason) {
  QString line = reason;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  qWarning("Orbalo: playing no sounds: %s", qPrintable(line));
}

}  // namespace

QStringList SoundModulePaths(const QString& executableFolder) {
  const QDir folder(executableFolder);
  const QString file = QStringLiteral(ORBALO_SOUND_MODULE_FILE);
  return {folder.filePath(file),
          QDir::cleanPath(folder.filePath(QStringLiteral(ORBALO_SOUND_MODULE_DIR_FROM_PROGRAM "/") + file))};
}

TSoundModuleChannel::TSoundModuleChannel()
    : TSoundModuleChannel(SoundModulePaths(QCoreApplication::applicationDirPath())) {}

TSoundModuleChannel::TSoundModuleChannel(QStringList modulePaths) : ModulePaths_(std::move(modulePaths)) {
  // A timer of no interval fires once every event waiting has been handled: when the loop is idle.
  IdleLoad_.setSingleShot(true);
  IdleLoad_.setInterval(0);
  connect(&IdleLoad_, &QTimer::timeout, this, &TSoundModuleChannel::Load);
  QCoreApplication::instance()->installEventFilter(this);
}

bool TSoundModuleChannel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    QCoreApplication::instance()->removeEventFilter(this);
    IdleLoad_.start();
  }
  return QObject::eventFilter(watched, event);
}

void TSoundModuleChannel::Play(const QString& path) {
  Load();
  if (Channel_) Channel_->Play(path);
}

void TSoundModuleChannel::Load() {
  if (LoadTried_) return;
  LoadTried_ = true;
  QCoreApplication::instance()->removeEventFilter(this);
  IdleLoad_.stop();
  const auto found = std::find_if(ModulePaths_.cbegin(), ModulePaths_.cend(),
                                  [](const QString& path) { return QFileInfo::exists(path); });
  if (found == ModulePaths_.cend()) {
    ReportSilence(QStringLiteral("no sound module at %1").arg(ModulePaths_.join(QStringLiteral(" or "))));
    return;
  }
  QPluginLoader loader(*found);
  QObject* instance = loader.instance();
  auto* module = qobject_cast<TSoundModule*>(instance);
  if (module == nullptr) {
    ReportSilence(instance == nullptr ? loader.errorString()
                                      : QStringLiteral("%1 is not a sound module of this Orbalo").arg(*found));
    return;
  }
  Channel_ = module->CreateChannel();
}

}  // namespace orbalo
