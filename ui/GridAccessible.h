// What assistive technology reads of an owner-drawn grid: a table or a list of named cells, or one picture with a
// value, as the grid's owner set it up (TDrawGrid::SetCellNames, SetValueText).
#pragma once

#include "DrawGrid.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace orbalo {

class TGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TGridAccessible(TDrawGrid* grid);
  ~TGridAccessible() override;
  TGridAccessible(const TGridAccessible&) = delete;
  TGridAccessible& operator=(const TGridAccessible&) = delete;

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface: a table without captions, headers or selection.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  TDrawGrid* Grid() const;
  bool HasCells() const;
  // Forgets the cells handed out, which stand for places of a grid of another shape.
  void DropCells() const;

  // The cells handed out so far by index, and the column count they were made for.
  mutable std::map<int, QAccessible::Id> Cells_;
  mutable int CellColumns_ = 0;
};

// One cell of a grid: a table cell or a list item named by the grid's owner.
class TGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TGridCellAccessible(TDrawGrid* grid, int col, int row);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableCellInterface: a cell of one row and one column, without headers.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Col_; }
  int rowIndex() const override { return Row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  const TDrawGrid* Grid() const { return Grid_; }
  int Col() const { return Col_; }
  int Row() const { return Row_; }

 private:
  QPointer<TDrawGrid> Grid_;
  int Col_;
  int Row_;
};

}  // namespace orbalo
