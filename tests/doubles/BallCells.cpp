/*
 * Renders widgets and reference ball cells as RGB32 images, so tests can compare them pixel for
 * pixel; a reference cell is the background colour with a ball from a fresh TBallPictures painted
 * over it.
 */
#include "BallCells.h"

#include "BallPictures.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace orbalo {

QImage GrabWidget(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage ExpectedCell(int picture, bool big, bool pale, bool symbols, QColor background) {
  const int size = big ? BigBallSize : SmallBallSize;
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  TBallPictures pictures(QApplication::palette().color(QPalette::Base));
  pictures.SetSymbols(symbols);
  pictures.DrawBall(painter, 0, 0, picture, big, pale);
  return image;
}

}  // namespace orbalo
