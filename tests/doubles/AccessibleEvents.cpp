// Switches the platform's accessibility on offscreen, where no screen reader ever does, and catches its events.
#include "AccessibleEvents.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace orbalo {

namespace {

// The one live instance. Keep finds it here because the update handler is a plain function that
// carries no context.
TAccessibleEvents* Current = nullptr;

// The events that tell of something a screen reader reads again; an element that is being shown, hidden or
// destroyed is not read.
bool IsReadAgain(QAccessible::Event type) {
  switch (type) {
    case QAccessible::Focus:
    case QAccessible::NameChanged:
    case QAccessible::ValueChanged:
    case QAccessible::DescriptionChanged:
      return true;
    default:
      return false;
  }
}

// Type, object and child are always recorded. Name and value are read at once, and only for the
// four types a screen reader reads, because later the element may have changed or gone. For
// DescriptionChanged, Value holds the description.
void Keep(QAccessibleEvent* event) {
  TAccessibleEvent kept{event->type(), event->object(), event->child(), {}, {}};
  if (QAccessibleInterface* element = IsReadAgain(event->type()) ? event->accessibleInterface() : nullptr) {
    kept.Name = element->text(QAccessible::Name);
    kept.Value = event->type() == QAccessible::DescriptionChanged ? element->text(QAccessible::Description)
                                                                  : element->text(QAccessible::Value);
  }
  Current->Events.push_back(kept);
}

// Gets the accessibility of the running platform integration and stops the run when the platform
// has none.
QPlatformAccessibility* Platform() {
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  if (platform == nullptr) qFatal("the platform has no accessibility to switch on");
  return platform;
}

}  // namespace

// The handler is installed before accessibility is switched on, so the events sent from then on
// reach Keep. A second instance stops the run.
TAccessibleEvents::TAccessibleEvents() {
  if (Current != nullptr) qFatal("only one TAccessibleEvents at a time");
  Current = this;
  QAccessible::installUpdateHandler(&Keep);
  Platform()->setActive(true);
  if (!QAccessible::isActive()) qFatal("accessibility did not become active");
}

// Undoes the constructor in reverse: accessibility goes off, then the handler is removed, then the
// slot is freed for a new instance.
TAccessibleEvents::~TAccessibleEvents() {
  Platform()->setActive(false);
  QAccessible::installUpdateHandler(nullptr);
  Current = nullptr;
}

// Keeps only the events whose type is listed and formats each one by its type. Any other type
// prints its number with an empty name, because Keep reads names only for the four types.
QStringList TAccessibleEvents::Told(std::initializer_list<QAccessible::Event> types) const {
  QStringList lines;
  for (const TAccessibleEvent& event : Events) {
    if (std::find(types.begin(), types.end(), event.Type) == types.end()) continue;
    switch (event.Type) {
      case QAccessible::Focus:
        lines << QStringLiteral("focus: ") + event.Name;
        break;
      case QAccessible::NameChanged:
        lines << QStringLiteral("name: ") + event.Name;
        break;
      case QAccessible::ValueChanged:
        lines << QStringLiteral("value: %1 = %2").arg(event.Name, event.Value);
        break;
      case QAccessible::DescriptionChanged:
        lines << QStringLiteral("description: %1 = %2").arg(event.Name, event.Value);
        break;
      default:
        lines << QStringLiteral("event %1: %2").arg(int(event.Type)).arg(event.Name);
        break;
    }
  }
  return lines;
}

// A child index of 0 or more goes one level down from the widget's element. A missing element
// stops the run with the widget's name.
QAccessibleInterface* AccessibleOf(QObject* object, int child) {
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(object);
  if (element != nullptr && child >= 0) element = element->child(child);
  if (element == nullptr) qFatal("no accessible element for %s, child %d", qPrintable(object->objectName()), child);
  return element;
}

}  // namespace orbalo
