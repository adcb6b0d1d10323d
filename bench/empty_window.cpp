// The floor of the start-up benchmark: an empty main window with a menu bar, in a program that links nothing but
// Qt Widgets; it reports its figures at its first paint and quits.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"));
  const orbalo::bench::TFirstPaintReport report;
  window.show();
  return QApplication::exec();
}
