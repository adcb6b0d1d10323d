// The accessible interfaces of the owner-drawn grids and the LED display.
#include "AccessibleFactory.h"

#include "GridAccessible.h"
#include "LedAccessible.h"

#include <QAccessible>

namespace orbalo {

namespace {

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  if (auto* grid = qobject_cast<TDrawGrid*>(object)) return new TGridAccessible(grid);
  if (auto* display = qobject_cast<TLedDisplay*>(object)) return new TLedAccessible(display);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace orbalo
