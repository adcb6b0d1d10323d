// The configuration dialog: colour count, grid size, mode and the order of the ball pictures.
#pragma once

#include "GameSettings.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QSlider;

namespace orbalo {

class Tdata;
class TDrawGrid;

class TfmConfig : public QDialog {
  Q_OBJECT

 public:
  // Reads the settings once, here; the strip shows and edits colorOrderCopy and nothing else is written.
  // The caller reads the controls after the dialog has closed.
  TfmConfig(QWidget* owner, const TGameSettings& settings, TColorOrder& colorOrderCopy, const Tdata& pictures);

  QFrame* Bevel1;
  QLabel* Label2;
  QSlider* tbColors;
  QLabel* laColors;
  QLabel* Label4;
  QSlider* tbSize;
  QLabel* laSize;
  QLabel* Label3;
  QRadioButton* rbEasy;
  QRadioButton* rbNormal;
  QLabel* Label1;
  TDrawGrid* dgSort;
  QPushButton* btReset;
  QPushButton* Button1;
  QPushButton* btOk;
  QPushButton* btCancel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void FormCreate(const TGameSettings& settings);
  void tbColorsChange(int position);
  void tbSizeChange(int position);
  void dgSortDrawCell(QPainter& canvas, int col, const QRect& rect) const;
  void dgSortMouseDown(int col, Qt::MouseButton button);
  void dgSortMouseMove(QPoint point, Qt::MouseButtons buttons);
  void dgSortMouseUp(int col);
  void btResetClick();
  void Button1Click();
  void SelectCell(int col);

  TColorOrder& ColorOrderCopy_;
  const Tdata& Data_;
  // The strip's selected cell; only cells before the last are ever drawn pale.
  int SelectedCell_;
};

}  // namespace orbalo
