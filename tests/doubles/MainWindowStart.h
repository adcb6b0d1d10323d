// Starts main windows the way a run of the program does, on files in a folder of the test's own.
#pragma once

#include "ProgramFiles.h"
#include "RecordingChannel.h"
#include "uMain.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace orbalo {

// Runs of the program on files in a temporary folder of their own, each run reading what the last one wrote. Every
// window's generator has a fixed seed and its cues go to a recording channel.
class TWindowFixture {
 public:
  // The first run, started at once; text, when given, is put into the settings file before it starts.
  explicit TWindowFixture(const QString& settingsText = {});

  // The next run, in place of the window there was (which goes without saving anything).
  TfmOrbaloMain& Start(const QString& settingsText = {});

  // The settings file holds text from now on.
  void WriteSettingsFile(const QString& text) const;
  QString SavedGamePath() const;
  // The saved-game file's bytes; none when it cannot be read.
  QByteArray SavedGameBytes() const;
  void WriteSavedGame(const QByteArray& bytes) const;

  QTemporaryDir folder;
  TProgramFiles files;
  // The current window's channel.
  TRecordingChannel* channel = nullptr;
  std::unique_ptr<TfmOrbaloMain> window;
};

}  // namespace orbalo
