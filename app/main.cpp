// The program entry: the application, the main window with its files beside the executable, the event loop.
#include "ProgramFiles.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbalo"));
  orbalo::TfmOrbaloMain window(orbalo::TProgramFiles::ForExecutable(QCoreApplication::applicationFilePath()));
  window.ShowPlaced();
  return QApplication::exec();
}
