// A grid of equal cells that paints only its frame and separators and leaves every cell to its owner.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace orbalo {

struct TGridCell {
  int Col;
  int Row;
};

// How assistive technology sees a grid.
enum class TGridRole {
  // One picture, told by its value text.
  Picture,
  // A table of cells, each with a name.
  Table,
  // A list of cells, each with a name, row by row.
  List,
};

class TDrawGrid : public QWidget, private QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  using DrawCellHandler = std::function<void(QPainter& canvas, int col, int row, const QRect& rect)>;
  // Returns true when it used the key; a key it leaves goes on to the parent as usual.
  using KeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
  using CellNameHandler = std::function<QString(int col, int row)>;
  using ValueHandler = std::function<QString()>;

  explicit TDrawGrid(QWidget* parent = nullptr);
  ~TDrawGrid() override;
  TDrawGrid(const TDrawGrid&) = delete;
  TDrawGrid& operator=(const TDrawGrid&) = delete;

  // Sets the cell count and size; the widget becomes exactly as large as cells, separators and frame.
  void SetGrid(int cols, int rows, int cellWidth, int cellHeight);
  void SetDrawCell(DrawCellHandler handler);
  void SetKeyHandler(KeyHandler handler);

  int ColCount() const { return Cols_; }
  int RowCount() const { return Rows_; }
  QRect CellRect(int col, int row) const;
  // The cell under a point; a point on a separator belongs to the cell left of or above it.
  std::optional<TGridCell> CellAt(QPoint point) const;

  // Assistive technology sees the grid as a table or list of cells that the handler names.
  void SetCellNames(TGridRole role, CellNameHandler handler);
  // Assistive technology sees the grid as one picture, whose value the handler tells.
  void SetValueText(ValueHandler handler);
  TGridRole AccessibleRole() const { return Role_; }
  QString CellName(int col, int row) const;
  QString ValueText() const;
  // The cell that has the keyboard focus while the grid has it; none unless a grid has a cursor.
  virtual std::optional<TGridCell> FocusCell() const;
  // Tells assistive technology what reads differently from what it was last told: the name of each cell that
  // changed, or the value. Without assistive technology there is nobody to tell, and nothing is worked out.
  void TellChanges();
  // Tells assistive technology that the focus cell has the focus, while the grid has it.
  void TellFocus();

 signals:
  void CellPressed(int col, int row, Qt::MouseButton button);
  void CellReleased(int col, int row, Qt::MouseButton button);
  void PointerMoved(QPoint point, Qt::MouseButtons buttons);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void UpdateSize();
  void PaintFrame(QPainter& painter) const;
  QStringList CellNames() const;
  // What assistive technology reads from the moment it starts listening; nothing while it does not.
  void accessibilityActiveChanged(bool active) override;
  void RememberTold();

  int Cols_ = 1;
  int Rows_ = 1;
  int CellWidth_ = 24;
  int CellHeight_ = 24;
  // The sunken frame on each side: two rings of shading.
  static constexpr int FrameWidth = 2;
  DrawCellHandler DrawCell_;
  KeyHandler KeyHandler_;
  TGridRole Role_ = TGridRole::Picture;
  CellNameHandler CellName_;
  ValueHandler Value_;
  // What assistive technology was last told.
  QStringList ToldNames_;
  QString ToldValue_;
};

// The colour of the lines between cells.
inline const QColor GridLineColor{0xC0, 0xC0, 0xC0};

}  // namespace orbalo
