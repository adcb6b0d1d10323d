// Plays wave files through one QSoundEffect.
#include "SoundChannel.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace orbalo {

TSoundEffectChannel::TSoundEffectChannel() = default;

TSoundEffectChannel::~TSoundEffectChannel() = default;

void TSoundEffectChannel::Play(const QString& path) {
  // Created on first use: the audio back end costs start-up time a silent run need not pay.
  if (!Effect_) Effect_ = std::make_unique<QSoundEffect>();
  Effect_->stop();
  if (!QFileInfo(path).isFile()) return;
  Effect_->setSource(QUrl::fromLocalFile(path));
  Effect_->play();
}

}  // namespace orbalo
