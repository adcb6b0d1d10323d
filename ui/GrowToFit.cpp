// Grows controls to their texts, pushing their neighbours along and their frames outwards.
#include "GrowToFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace orbalo {

namespace {

// The room a push button draws its text in, against the text's width: the style's least width for a button
// is no need of the text.
int PushButtonShortfall(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  QString text = button->text();
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return std::max(0, button->fontMetrics().horizontalAdvance(text) - contents.width());
}

// How much larger the control must be to show its text whole.
QSize TextShortfall(QWidget* control) {
  if (auto* button = qobject_cast<QPushButton*>(control)) return {PushButtonShortfall(button), 0};
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (label->wordWrap()) return {0, std::max(0, label->heightForWidth(label->width()) - label->height())};
    return {std::max(0, label->sizeHint().width() - label->width()), 0};
  }
  if (qobject_cast<QAbstractButton*>(control) != nullptr)
    return {std::max(0, control->sizeHint().width() - control->width()), 0};
  return {};
}

// The controls placed at fixed spots in a plain container; none in a container that a layout arranges, nor in a
// control that arranges its own parts (a list, a text field).
std::vector<QWidget*> PlacedChildren(QWidget* container) {
  std::vector<QWidget*> children;
  const bool plain = container->metaObject() == &QWidget::staticMetaObject || qobject_cast<QDialog*>(container) ||
                     (qobject_cast<QFrame*>(container) && !qobject_cast<QAbstractScrollArea*>(container) &&
                      !qobject_cast<QLabel*>(container));
  if (!plain || container->layout() != nullptr) return children;
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() && !child->isHidden()) children.push_back(child);
  }
  return children;
}

QRect Bounds(const std::vector<QWidget*>& children) {
  QRect bounds;
  for (const QWidget* child : children) bounds |= child->geometry();
  return bounds;
}

// Moves the siblings that stood right of or below a control that grew from before by grown, and grows those that
// framed it, such as a bevel drawn around a group of controls.
void PushAlong(const std::vector<QWidget*>& siblings, const QWidget* grownControl, const QRect& before, QSize grown) {
  for (QWidget* sibling : siblings) {
    if (sibling == grownControl) continue;
    const QRect place = sibling->geometry();
    if (place.contains(before)) {
      sibling->resize(place.size() + grown);
      continue;
    }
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
