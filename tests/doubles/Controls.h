// Finds the controls of a window or dialog by the object names the tests know them by.
#pragma once

#include <QAction>
#include <QLatin1String>
#include <QObject>

namespace orbalo {

// The descendant of parent named name, of type T. A test that asks for a control the window does not have is
// wrong in itself, so the run stops there with the name.
template <class T>
T* Child(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no %s named \"%s\"", T::staticMetaObject.className(), name);
  return child;
}

// Triggers the menu item named name, as choosing it from the menu does.
inline void Trigger(const QObject& window, const char* name) { Child<QAction>(window, name)->trigger(); }

}  // namespace orbalo
