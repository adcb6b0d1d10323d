// Lists and finds wave files across the sound folders.
#include "SoundFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <optional>

namespace orbalo {

namespace {

const QString WavMask = QStringLiteral("*.wav");

// The entry of folder whose name is name, or differs from it only in case.
std::optional<QString> EntryOf(const QDir& folder, const QString& name) {
  if (QFileInfo::exists(folder.filePath(name))) return folder.filePath(name);
  for (const QString& entry : folder.entryList(QDir::Files)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return std::nullopt;
}

}  // namespace

TSoundFolders::TSoundFolders(const QStringList& folders) {
  for (const QString& folder : folders)
    if (!folder.isEmpty()) Folders_.append(folder);
}

QStringList TSoundFolders::Names() const {
  QMap<QString, QString> byFoldedName;
  for (const QString& folder : Folders_) {
    for (const QString& name : QDir(folder).entryList({WavMask}, QDir::Files)) {
      const QString folded = name.toCaseFolded();
      if (!byFoldedName.contains(folded)) byFoldedName.insert(folded, name);
    }
  }
  return byFoldedName.values();
}

QString TSoundFolders::PathOf(const QString& name) const {
  for (const QString& folder : Folders_) {
    if (const auto path = EntryOf(QDir(folder), name)) return *path;
  }
  return Folders_.isEmpty() ? name : QDir(Folders_.constLast()).filePath(name);
}

}  // namespace orbalo
