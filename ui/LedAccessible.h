// What assistive technology reads of the LED display: its name, set by its owner, and the number it shows as a
// value.
#pragma once

#include "LedDisplay.h"

#include <QAccessibleWidget>

namespace orbalo {

class TLedAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TLedAccessible(TLedDisplay* display);

  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleValueInterface: read only.
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  const TLedDisplay* Display() const;
};

}  // namespace orbalo
