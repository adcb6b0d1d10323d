// Watches the application for modal dialogs being shown and runs the scripted step on each.
#include "ModalScript.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace orbalo {

namespace {

// Long enough for any step, short enough that a broken one fails the test instead of stalling it.
constexpr int FallbackMs = 3000;

void RejectIfOpen(const QPointer<QDialog>& dialog) {
  if (dialog && dialog->isVisible()) dialog->reject();
}

}  // namespace

TModalScript::TModalScript() { qApp->installEventFilter(this); }

TModalScript::~TModalScript() { qApp->removeEventFilter(this); }

bool TModalScript::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (dialog == nullptr || !dialog->isWindow() || !dialog->isModal()) return false;
  const QString className = QString::fromLatin1(dialog->metaObject()->className());
  Shown_.append(className);
  QPointer<QDialog> guarded(dialog);
  if (Steps_.empty() || Steps_.front().ClassName != className) {
    QTimer::singleShot(0, dialog, [guarded] { RejectIfOpen(guarded); });
    return false;
  }
  // The step runs once the dialog's own event loop is turning, as a player's input would.
  QTimer::singleShot(0, dialog, [guarded, action = std::move(Steps_.front().Action)] {
    if (guarded) action(*guarded);
  });
  Steps_.pop_front();
  QTimer::singleShot(FallbackMs, dialog, [guarded] { RejectIfOpen(guarded); });
  return false;
}

}  // namespace orbalo
