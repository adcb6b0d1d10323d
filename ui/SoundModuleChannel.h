// The program's sound channel: it plays through the sound module, loaded once the first window has been painted
// and the event loop is idle, or at the first sound if that comes sooner, so that start-up pays nothing for the
// audio libraries. When no module loads, every sound stays silent and one line on standard error says why.
#pragma once

#include "SoundChannel.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace orbalo {

// Where the sound module may lie, the first one that exists being loaded: beside the executable (the build tree, a
// portable copy), then in the library folder of an installed copy.
QStringList SoundModulePaths(const QString& executableFolder);

class TSoundModuleChannel final : public QObject, public TSoundChannel {
 public:
  // The module of the running executable.
  TSoundModuleChannel();
  explicit TSoundModuleChannel(QStringList modulePaths);

  void Play(const QString& path) override;

  // Loading is tried once, whatever comes of it.
  bool LoadTried() const { return LoadTried_; }
  bool Loaded() const { return Channel_ != nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();

  QStringList ModulePaths_;
  QTimer IdleLoad_;
  std::unique_ptr<TSoundChannel> Channel_;
  bool LoadTried_ = false;
};

}  // namespace orbalo
