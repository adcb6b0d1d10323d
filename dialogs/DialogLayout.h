// What every dialog is built with: controls at fixed spots under their own names, the title-bar flags of a fixed
// dialog, Esc in a dialog without a cancel button, the LED colours and the captions all dialogs share.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLatin1String>
#include <QPalette>
#include <QRect>
#include <QString>
#include <Qt>

namespace orbalo {

template <class T>
T* Named(T* widget, const char* name, QRect geometry) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(geometry);
  return widget;
}

// What a fixed-size dialog's title bar holds besides its caption.
enum class TBorderIcons {
  // The window menu and the close box.
  CloseBox,
  // Nothing: the dialog is left only through its own buttons.
  None,
};

inline Qt::WindowFlags FixedDialogFlags(TBorderIcons icons) {
  const Qt::WindowFlags fixed = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint;
  return icons == TBorderIcons::CloseBox ? fixed | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                         : fixed | Qt::CustomizeWindowHint;
}

// For a dialog without a cancel button: Esc has nothing to press, so it is taken here before QDialog would close
// the dialog with it. True when the event was Esc.
inline bool SwallowEscape(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Cancel)) return false;
  event->accept();
  return true;
}

// Lime on black, as the score display shows its digits.
inline const QColor LedBackgroundColor = Qt::black;
inline const QColor LedTextColor{0x00, 0xFF, 0x00};

inline QPalette LedPalette(QPalette palette) {
  palette.setColor(QPalette::Window, LedBackgroundColor);
  palette.setColor(QPalette::WindowText, LedTextColor);
  return palette;
}

// The captions of the buttons that several dialogs have.
class TDialogText {
  Q_DECLARE_TR_FUNCTIONS(orbalo::TDialogText)

 public:
  static QString Ok() { return tr("Ok"); }
  static QString Cancel() { return tr("Cancel"); }
  static QString Help() { return tr("Help"); }
};

}  // namespace orbalo
