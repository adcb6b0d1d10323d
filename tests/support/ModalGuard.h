// Closes modal dialogs that a scripted test step left open, so that a failing step cannot hang the run.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace orbalo {

class TModalGuard {
 public:
  TModalGuard() {
    Timer_.setSingleShot(true);
    QObject::connect(&Timer_, &QTimer::timeout, [] {
      // A dialog may have opened another (a question box over the dialog): close a few levels.
      for (int level = 0; level < 3; ++level) {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(QDialog::Rejected);
      }
    });
    Timer_.start(10000);
  }

 private:
  QTimer Timer_;
};

}  // namespace orbalo
