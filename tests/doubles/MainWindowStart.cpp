// Runs of the program on files of the test's own.
#include "MainWindowStart.h"

#include "Random.h"

#include <QFile>

namespace orbalo {

// folder is declared before files, so the temporary folder already exists when files takes its
// path.
TWindowFixture::TWindowFixture(const QString& settingsText) : files(TProgramFiles::InFolder(folder.path())) {
  Start(settingsText);
}

TfmOrbaloMain& TWindowFixture::Start(const QString& settingsText) {
  if (!settingsText.isEmpty()) WriteSettingsFile(settingsText);
  // The old window is destroyed before the new one is built, so two windows never exist together.
  window.reset();
  auto recording = std::make_unique<TRecordingChannel>();
  // The raw pointer is taken before ownership moves into the window, and it stays valid only while
  // that window lives.
  channel = recording.get();
  // The fixed seed makes every run draw the same random sequence.
  window = std::make_unique<TfmOrbaloMain>(files, std::make_unique<TClockRandom>(20261214), std::move(recording));
  return *window;
}

void TWindowFixture::WriteSettingsFile(const QString& text) const {
  QFile file(QString::fromStdString(files.SettingsPath.string()));
  // The text is written as Latin-1, one byte per character, so comparing against text.size()
  // checks that every character was written.
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toLatin1()) != text.size())
    qFatal("cannot write the settings file %s", qPrintable(file.fileName()));
}

QString TWindowFixture::SavedGamePath() const { return QString::fromStdString(files.SavedGamePath().string()); }

QByteArray TWindowFixture::SavedGameBytes() const {
  QFile file(SavedGamePath());
  // A missing or unreadable file gives an empty array instead of stopping the run.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TWindowFixture::WriteSavedGame(const QByteArray& bytes) const {
  QFile file(SavedGamePath());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write the saved game %s", qPrintable(file.fileName()));
}

}  // namespace orbalo
