// A sound module that cannot load: it needs a library that is not where the loader looks, as when a library of the
// real module is missing.
#include "AbsentLibrary.h"
#include "SoundModule.h"

#include <QObject>

namespace orbalo {

class TModuleNeedingAbsentLibrary final : public QObject, public TSoundModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ORBALO_SOUND_MODULE_IID)
  Q_INTERFACES(orbalo::TSoundModule)

 public:
  std::unique_ptr<TSoundChannel> CreateChannel() override { return OrbaloAbsentLibraryChannel(); }
};

}  // namespace orbalo

#include "ModuleNeedingAbsentLibrary.moc"
