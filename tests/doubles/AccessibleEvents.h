// Qt's accessibility switched on for a test, as a screen reader switches it on, with the events the program sends
// kept in order instead of going to a screen reader.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace orbalo {

struct TAccessibleEvent {
  QAccessible::Event Type = QAccessible::InvalidEvent;
  QPointer<QObject> Object;
  int Child = -1;
  // The name and value of the element the event is about, read when the event went out.
  QString Name;
  QString Value;
};

// While one lives, accessibility is active and every event is kept; only one may live at a time.
class TAccessibleEvents {
 public:
  TAccessibleEvents();
  ~TAccessibleEvents();
  TAccessibleEvents(const TAccessibleEvents&) = delete;
  TAccessibleEvents& operator=(const TAccessibleEvents&) = delete;

  void Clear() { Events.clear(); }
  // The events of the given types, one line each, as a screen reader would be told them:
  // "focus: Row 1, column 2: empty", "name: Row 3, column 3: red ball, picked", "value: Score = 10",
  // "description: Next balls = red, green, blue".
  QStringList Told(std::initializer_list<QAccessible::Event> types = {QAccessible::Focus, QAccessible::NameChanged,
                                                                     QAccessible::ValueChanged,
                                                                     QAccessible::DescriptionChanged}) const;

  std::vector<TAccessibleEvent> Events;
};

// The accessible element of a widget, or the child at index of it; fails the run when there is none.
QAccessibleInterface* AccessibleOf(QObject* object, int child = -1);

}  // namespace orbalo
