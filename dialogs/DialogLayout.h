// Places a dialog's control at its fixed spot under its own name, so the layouts read as lists and tests find controls by name.
#pragma once

#include <QLatin1String>
#include <QRect>

namespace orbalo {

template <class T>
T* Named(T* widget, const char* name, QRect geometry) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(geometry);
  return widget;
}

}  // namespace orbalo
