// The program entry: the application, the main window with its files where the copy keeps them, the endings
// that are not File > Exit, and the event loop.
#include "EndingSignals.h"
#include "ProgramFiles.h"
#include "Translations.h"
#include "uMain.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbalo"));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(ORBALO_APP_ID));
  // The player's language, as the desktop sets it; English when the program has none of the player's languages.
  const orbalo::TTranslations translations;
  orbalo::TfmOrbaloMain window(orbalo::TProgramFiles::ForExecutable(QCoreApplication::applicationFilePath()));
  // Logging out, shutting down, closing the terminal or Ctrl+C end the run as File > Exit does.
  orbalo::TEndingSignals endings;
  QObject::connect(&endings, &orbalo::TEndingSignals::Received, &window, &orbalo::TfmOrbaloMain::EndRun);
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &window, &orbalo::TfmOrbaloMain::SaveNow);
  window.ShowPlaced();
  return QApplication::exec();
}
