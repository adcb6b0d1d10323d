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

// Opens the help at a context, reusing the owner's viewer when one is open. The viewer is not modal, and
// belongs to the owner so that it stays usable while the owner is a modal dialog.
THelpViewer* ShowHelp(QWidget* owner, int context);

}  // namespace orbalo
