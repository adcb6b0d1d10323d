// The program's help: our HTML help document shown at a topic chosen by context number.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace orbalo {

// Help contexts of the menu items and the dialogs' help buttons.
enum THelpContext : int {
  hcContents = 0,
  hcHowToPlay = 1000,
  hcConfiguration = 2000,
  hcOtherPrograms = 3000,
  hcSubmission = 4000,
};

class THelpViewer : public QDialog {
  Q_OBJECT

 public:
  explicit THelpViewer(QWidget* owner);
  void ShowContext(int context);
  QTextBrowser* Browser() const { return Browser_; }

 private:
  QTextBrowser* Browser_;
};

// Opens the help at a context in the program's one viewer, made when none is open. The viewer is not modal. It
// belongs to the asking window, so that it stays usable while that window is a modal dialog, and passes on to
// the dialog's owner when the dialog closes, so that it stays open. A new viewer, or one that lies over the
// asking window, is set beside that window.
THelpViewer* ShowHelp(QWidget* asker, int context);

}  // namespace orbalo
