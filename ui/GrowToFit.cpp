// Grows controls to their texts, pushing their neighbours along and their frames outwards.
#include "GrowToFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace orbalo {

namespace {

// How much larger the control must be to show its text whole.
QSize TextShortfall(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (label->wordWrap()) return {0, std::max(0, label->heightForWidth(label->width()) - label->height())};
    return {std::max(0, label->sizeHint().width() - label->width()), 0};
  }
  if (qobject_cast<QAbstractButton*>(control) != nullptr)
    return {std::max(0, control->sizeHint().width() - control->width()), 0};
  return {};
}

std::vector<QWidget*> PlacedChildren(QWidget* container) {
  std::vector<QWidget*> children;
  if (container->layout() != nullptr) return children;
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) children.push_back(child);
  }
  return children;
}

QRect Bounds(const std::vector<QWidget*>& children) {
  QRect bounds;
  for (const QWidget* child : children) bounds |= child->geometry();
  return bounds;
}

// Moves the siblings that stood right of or below a control that grew from before by grown.
void PushAlong(const std::vector<QWidget*>& siblings, const QWidget* grownControl, const QRect& before, QSize grown) {
  for (QWidget* sibling : siblings) {
    if (sibling == grownControl) continue;
    const QRect place = sibling->geometry();
    QPoint shift;
    const bool sameRow = place.top() <= before.bottom() && place.bottom() >= before.top();
    if (grown.width() > 0 && sameRow && place.left() >= before.right()) shift.rx() = grown.width();
    if (grown.height() > 0 && place.top() > before.bottom()) shift.ry() = grown.height();
    if (!shift.isNull()) sibling->move(place.topLeft() + shift);
  }
}

// Grows control and what it holds; returns by how much it grew.
QSize Grow(QWidget* control) {
  const QSize before = control->size();
  QSize needed = before + TextShortfall(control);
  const std::vector<QWidget*> children = PlacedChildren(control);
  if (!children.empty()) {
    const QRect first = Bounds(children);
    const int rightMargin = before.width() - first.right() - 1;
    const int bottomMargin = before.height() - first.bottom() - 1;
    std::vector<QWidget*> ordered = children;
    std::sort(ordered.begin(), ordered.end(), [](const QWidget* a, const QWidget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* child : ordered) {
      const QRect place = child->geometry();
      const QSize grown = Grow(child);
      if (!grown.isNull()) PushAlong(children, child, place, grown);
    }
    const QRect last = Bounds(children);
    needed = needed.expandedTo(
        QSize(last.right() + 1 + std::max(0, rightMargin), last.bottom() + 1 + std::max(0, bottomMargin)));
  }
  if (needed == before) return {};
  if (control->minimumSize() == control->maximumSize())
    control->setFixedSize(needed);
  else
    control->resize(needed);
  return needed - before;
}

}  // namespace

void GrowToFit(QWidget* form) { Grow(form); }

}  // namespace orbalo
