// The accessible table, list or picture of an owner-drawn grid, and its cells made on demand.
#include "GridAccessible.h"

namespace orbalo {

// The role passed to the base is never read: role() below answers from the grid's AccessibleRole
// on each call, so a grid can switch between table, list and picture.
TGridAccessible::TGridAccessible(TDrawGrid* grid) : QAccessibleWidget(grid) {}

// Deletes every cell interface this table registered, so none stays registered past the table that
// handed it out.
TGridAccessible::~TGridAccessible() { DropCells(); }

TDrawGrid* TGridAccessible::Grid() const { return static_cast<TDrawGrid*>(widget()); }

bool TGridAccessible::HasCells() const { return Grid()->AccessibleRole() != TGridRole::Picture; }

// Const so that the const child() can call it when the grid's shape changes; Cells_ is mutable for
// the same reason.
void TGridAccessible::DropCells() const {
  for (const auto& [index, id] : Cells_) QAccessible::deleteAccessibleInterface(id);
  Cells_.clear();
}

QAccessible::Role TGridAccessible::role() const {
  switch (Grid()->AccessibleRole()) {
    case TGridRole::Table:
      return QAccessible::Table;
    case TGridRole::List:
      return QAccessible::List;
    case TGridRole::Picture:
      break;
  }
  return QAccessible::Graphic;
}

QString TGridAccessible::text(QAccessible::Text t) const {
  // The value text comes from the grid for every role, including table and list.
  if (t == QAccessible::Value) return Grid()->ValueText();
  // AT-SPI carries only numbers as values: a picture's value is its description too.
  if (t == QAccessible::Description && !HasCells() && Grid()->accessibleDescription().isEmpty())
    return Grid()->ValueText();
  return QAccessibleWidget::text(t);
}

// Cells are numbered row by row, so a grid of 3 columns and 2 rows has 6 children; a picture has
// none.
int TGridAccessible::childCount() const { return HasCells() ? columnCount() * rowCount() : 0; }

QAccessibleInterface* TGridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const int columns = columnCount();
  // A new column count moves every index to another place: index 4 is row 1, column 1 with 3
  // columns but row 2, column 0 with 2. Cells made for the old shape are therefore dropped.
  if (columns != CellColumns_) {
    DropCells();
    CellColumns_ = columns;
  }
  auto found = Cells_.find(index);
  if (found == Cells_.end()) {
    // Each index gets one cell interface, made on first request and kept by its registered id.
    // With 3 columns, index 7 gives column 1 and row 2.
    const QAccessible::Id id =
        QAccessible::registerAccessibleInterface(new TGridCellAccessible(Grid(), index % columns, index / columns));
    found = Cells_.emplace(index, id).first;
  }
  return QAccessible::accessibleInterface(found->second);
}

int TGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const TGridCellAccessible*>(child);
  // Returns -1 for a cell of another grid and for one left outside a shrunken grid.
  if (cell == nullptr || cell->Grid() != Grid() || !cell->isValid()) return -1;
  return cell->Row() * columnCount() + cell->Col();
}

QAccessibleInterface* TGridAccessible::childAt(int x, int y) const {
  if (!HasCells()) return nullptr;
  // x and y are screen coordinates, so they are mapped into the grid before the lookup.
  const std::optional<TGridCell> cell = Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y)));
  return cell ? cellAt(cell->Row, cell->Col) : nullptr;
}

QAccessibleInterface* TGridAccessible::focusChild() const {
  const std::optional<TGridCell> cell = HasCells() ? Grid()->FocusCell() : std::nullopt;
  return cell ? cellAt(cell->Row, cell->Col) : nullptr;
}

void* TGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Only a table offers the table interface; a list or picture is reached through its children
  // alone.
  if (type == QAccessible::TableInterface && Grid()->AccessibleRole() == TGridRole::Table)
    return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TGridAccessible::cellAt(int row, int column) const {
  // Checks row and column separately, because a column past the last would otherwise wrap into the
  // next row's index.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return child(row * columnCount() + column);
}

int TGridAccessible::columnCount() const { return Grid()->ColCount(); }

int TGridAccessible::rowCount() const { return Grid()->RowCount(); }

// Any reported change to the table drops the cells, so later requests make new ones.
void TGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) { DropCells(); }

TGridCellAccessible::TGridCellAccessible(TDrawGrid* grid, int col, int row) : Grid_(grid), Col_(col), Row_(row) {}

bool TGridCellAccessible::isValid() const {
  // False once the grid is destroyed (the QPointer turns null) or shrinks so that this cell lies
  // outside it.
  return !Grid_.isNull() && Col_ < Grid_->ColCount() && Row_ < Grid_->RowCount();
}

QWindow* TGridCellAccessible::window() const {
  QAccessibleInterface* grid = parent();
  return grid != nullptr ? grid->window() : nullptr;
}

QAccessibleInterface* TGridCellAccessible::parent() const {
  // Null once the grid is gone, which also makes window() and table() null.
  return Grid_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(Grid_.data());
}

QString TGridCellAccessible::text(QAccessible::Text t) const {
  // A cell has a name only; every other text is empty.
  return t == QAccessible::Name && isValid() ? Grid_->CellName(Col_, Row_) : QString();
}

QRect TGridCellAccessible::rect() const {
  if (!isValid()) return {};
  const QRect cell = Grid_->CellRect(Col_, Row_);
  // CellRect is in the grid's own coordinates; only its top-left corner is mapped, because the
  // size does not change.
  return {Grid_->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::Role TGridCellAccessible::role() const {
  return !Grid_.isNull() && Grid_->AccessibleRole() == TGridRole::List ? QAccessible::ListItem : QAccessible::Cell;
}

QAccessible::State TGridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.invisible = !Grid_->isVisible();
  const std::optional<TGridCell> focus = Grid_->FocusCell();
  state.focusable = focus.has_value();
  // A cell is focusable whenever the grid has a focus cell, but focused only while the grid also
  // holds keyboard focus.
  state.focused = focus && focus->Col == Col_ && focus->Row == Row_ && Grid_->hasFocus();
  return state;
}

void* TGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  // A list item offers no table cell interface.
  if (type == QAccessible::TableCellInterface && role() == QAccessible::Cell)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

}  // namespace orbalo
