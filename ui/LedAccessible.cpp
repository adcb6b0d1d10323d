// The LED display's accessible name and value.
#include "LedAccessible.h"

#include <limits>

namespace orbalo {

// The name comes from the widget, as set by the display's owner; only the value is supplied here.
TLedAccessible::TLedAccessible(TLedDisplay* display) : QAccessibleWidget(display, QAccessible::StaticText) {}

const TLedDisplay* TLedAccessible::Display() const { return static_cast<const TLedDisplay*>(widget()); }

QString TLedAccessible::text(QAccessible::Text t) const {
  // The value is the trimmed whole text, so "  10" reads as "10" even where the cells cut a longer
  // text.
  return t == QAccessible::Value ? Display()->Value() : QAccessibleWidget::text(t);
}

void* TLedAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// QString::toInt gives 0 for a value that is not a number.
QVariant TLedAccessible::currentValue() const { return Display()->Value().toInt(); }

// Read-only range from 0 up to the largest int.
QVariant TLedAccessible::maximumValue() const { return std::numeric_limits<int>::max(); }

QVariant TLedAccessible::minimumValue() const { return 0; }

QVariant TLedAccessible::minimumStepSize() const { return 1; }

}  // namespace orbalo
