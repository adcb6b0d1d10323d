// Look and text handling of the LED score display.
#include "LedDisplay.h"

#include "AccessibleFactory.h"

#include <QAccessible>

namespace orbalo {

TLedDisplay::TLedDisplay(QWidget* parent) : QLCDNumber(CellCount, parent) {
  InstallAccessibleFactory();
  setSegmentStyle(QLCDNumber::Flat);
  // A style sheet, because the widget style would otherwise repaint the background and frame in its own colours.
  setStyleSheet(QStringLiteral("QLCDNumber { background-color: black; color: #00FF00; border: 2px inset #808080; }"));
  SetText(QStringLiteral("   0"));
}

QString TLedDisplay::ShownText() const { return Text_.left(CellCount).leftJustified(CellCount, QLatin1Char(' ')); }

void TLedDisplay::SetText(const QString& text) {
  const QString before = Value();
  Text_ = text;
  // QLCDNumber keeps the rightmost characters of a long text and right-aligns a short one; we want neither.
  display(ShownText());
  if (Value() != before) {
    QAccessibleValueChangeEvent event(this, Value().toInt());
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace orbalo
