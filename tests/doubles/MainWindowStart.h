// Starts main windows the way a run of the program does, on files in a folder of the test's own.
#pragma once

#include "ProgramFiles.h"
#include "RecordingChannel.h"
#include "uMain.h"

#include <QString>

#include <memory>

namespace orbalo {

// Puts text in the settings file, for the next window to read.
void WriteSettingsFile(const TProgramFiles& files, const QString& text);

// A main window on files with a generator of a fixed seed, its cues going to channel.
std::unique_ptr<TfmOrbaloMain> StartMainWindow(
    const TProgramFiles& files, std::unique_ptr<TSoundChannel> channel = std::make_unique<TRecordingChannel>());

}  // namespace orbalo
