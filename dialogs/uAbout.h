// The About dialog: name, version, credits, the maker's web site, and the hidden switch to two-ball turns.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace orbalo {

class TfmAbout : public QDialog {
  Q_OBJECT

 public:
  // hackMode is the game's flag; this dialog may only ever set it.
  TfmAbout(QWidget* owner, bool& hackMode, const std::string& webSite);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void FormCreate();
  void Button1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void WebSiteLinkClick();

  bool& HackMode_;
  std::string WebSite_;

  QLabel* laVersion_ = nullptr;
  QLabel* WebSiteLink_ = nullptr;
  QPushButton* OkButton_ = nullptr;
};

// Shows the dialog modally; its result means nothing.
void ShowAbout(QWidget* owner, bool& hackMode, const std::string& webSite);

}  // namespace orbalo
