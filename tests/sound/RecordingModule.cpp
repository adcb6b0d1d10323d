// A sound module for tests: its channels play nothing, and the module keeps in its property "played" every path
// they were given, in order.
#include "SoundModule.h"

#include <QObject>
#include <QStringList>

namespace orbalo {

class TRecordingModule final : public QObject, public TSoundModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ORBALO_SOUND_MODULE_IID)
  Q_INTERFACES(orbalo::TSoundModule)
  Q_PROPERTY(QStringList played MEMBER Played_)

 public:
  std::unique_ptr<TSoundChannel> CreateChannel() override { return std::make_unique<TChannel>(Played_); }

 private:
  class TChannel final : public TSoundChannel {
   public:
    explicit TChannel(QStringList& played) : Played_(played) {}
    void Play(const QString& path) override { Played_.append(path); }

   private:
    QStringList& Played_;
  };

  QStringList Played_;
};

}  // namespace orbalo

#include "RecordingModule.moc"
