// Starts a window and quits right after its first paint, so that whole-process timings of the game's main
// window can be set against an empty window with a menu bar.
//   startup_bench game    the real main window in the player's language, its files in a temporary folder
//   startup_bench empty   an empty QMainWindow with a menu bar
#include "ProgramFiles.h"
#include "Translations.h"
#include "uMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Quits the event loop once anything has been painted.
class TFirstPaintQuit : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Seen_) {
      Seen_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool Seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "empty") != 0)) {
    std::fprintf(stderr, "usage: startup_bench game|empty\n");
    return 2;
  }
  QApplication application(argc, argv);
  TFirstPaintQuit quitter;
  application.installEventFilter(&quitter);

  if (std::strcmp(argv[1], "empty") == 0) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.show();
    return QApplication::exec();
  }
  // As the program does: the player's language first, so that a translation's cost is measured with the rest.
  const orbalo::TTranslations translations;
  QTemporaryDir folder;
  orbalo::TfmOrbaloMain window(orbalo::TProgramFiles::InFolder(folder.path()));
  window.ShowPlaced();
  return QApplication::exec();
}
