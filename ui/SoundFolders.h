// The folders the wave files of the cues come from: the player's own first, then those shipped with the program.
#pragma once

#include <QString>
#include <QStringList>

namespace orbalo {

class TSoundFolders {
 public:
  TSoundFolders() = default;
  // folders in the order a name is looked for; empty entries are passed over.
  explicit TSoundFolders(const QStringList& folders);

  // The "*.wav" file names of all the folders, each once (a name in an earlier folder wins, whatever its case),
  // sorted without regard to case.
  QStringList Names() const;
  // The file a bare name plays: in the first folder that holds it, the name's case ignored as the program's
  // home system ignores it; in the last folder when none does.
  QString PathOf(const QString& name) const;

 private:
  QStringList Folders_;
};

}  // namespace orbalo
