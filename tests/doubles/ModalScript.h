// Drives the modal dialogs a test opens, and makes sure that none of them can leave the test hanging.
#pragma once

#include <QDialog>
#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>

namespace orbalo {

// While it lives, every modal dialog that shows is recorded; the next expected one gets its step, any other
// is cancelled at once, and a step that leaves its dialog open is cancelled after a while.
class TModalScript : public QObject {
 public:
  TModalScript();
  ~TModalScript() override;

  // The step for the next modal dialog of class T; it should close the dialog.
  template <class T>
  void Expect(std::function<void(T&)> step) {
    Steps_.push_back({T::staticMetaObject.className(), [step](QDialog& dialog) { step(static_cast<T&>(dialog)); }});
  }

  // Class names of the modal dialogs shown so far, in order.
  const QStringList& Shown() const { return Shown_; }
  // True when every expected dialog has shown.
  bool Done() const { return Steps_.empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TStep {
    QString ClassName;
    std::function<void(QDialog&)> Action;
  };

  std::deque<TStep> Steps_;
  QStringList Shown_;
};

}  // namespace orbalo
