// The configuration dialog: colour count, grid size, mode and the order of the ball pictures.
#pragma once

#include "GameSettings.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QSlider;

namespace orbalo {

class TBallPictures;
class TDrawGrid;

class TfmConfig : public QDialog {
  Q_OBJECT

 public:
  // Reads the settings once, here; the strip shows and edits colorOrderCopy and nothing else is written.
  // The caller reads the choices after the dialog has closed.
  TfmConfig(QWidget* owner, const TGameSettings& settings, TColorOrder& colorOrderCopy, const TBallPictures& pictures);

  // The choices as the dialog was left.
  std::int32_t ColorCount() const;
  std::int32_t GridSize() const;
  bool EasyMode() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void FormCreate(const TGameSettings& settings);
  void tbColorsChange(int position);
  void tbSizeChange(int position);
  void dgSortDrawCell(QPainter& canvas, int col, const QRect& rect) const;
  // A cell of the strip as assistive technology reads it: its place among the colors in play, and its ball.
  QString dgSortCellName(int col) const;
  void dgSortMouseDown(int col, Qt::MouseButton button);
  void dgSortMouseMove(QPoint point, Qt::MouseButtons buttons);
  void dgSortMouseUp(int col);
  void btResetClick();
  void Button1Click();
  void SelectCell(int col);

  TColorOrder& ColorOrderCopy_;
  const TBallPictures& BallPictures_;
  // The strip's selected cell; only cells before the last are ever drawn pale.
  int SelectedCell_;

  QSlider* tbColors_ = nullptr;
  QLabel* laColors_ = nullptr;
  QSlider* tbSize_ = nullptr;
  QLabel* laSize_ = nullptr;
  QRadioButton* rbEasy_ = nullptr;
  TDrawGrid* dgSort_ = nullptr;
};

}  // namespace orbalo
