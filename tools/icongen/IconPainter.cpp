// Vector drawings on a transparent canvas, in logical pixels, so that both densities come from one drawing.
#include "IconPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <functional>

namespace orbalo {

namespace {

// The drawings are in logical pixels; scale maps them onto the picture's pixels.
QImage Paint(int pixels, double scale, const std::function<void(QPainter&)>& draw) {
  // QPainter draws into the premultiplied format, and the transparent fill leaves every pixel the
  // drawing misses see-through.
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // One drawing serves every size this way: at scale 2, the 24-unit drawing fills 48 pixels.
  painter.scale(scale, scale);
  draw(painter);
  // The painter is ended before the conversion reads the image, so every stroke is already in it;
  // the result is converted to straight alpha.
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// A sheet of paper with a folded top-right corner and a few lines of text.
void DrawPage(QPainter& painter, const QRectF& page, int lines) {
  // The cut corner and the triangle folded over it both measure Fold logical pixels.
  constexpr double Fold = 3.0;
  QPainterPath outline;
  outline.moveTo(page.topLeft());
  outline.lineTo(page.right() - Fold, page.top());
  outline.lineTo(page.right(), page.top() + Fold);
  outline.lineTo(page.bottomRight());
  outline.lineTo(page.bottomLeft());
  outline.closeSubpath();

  QLinearGradient paper(page.topLeft(), page.bottomRight());
  paper.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
  paper.setColorAt(1.0, QColor(0xDD, 0xE4, 0xF0));
  painter.setPen(QPen(QColor(0x3A, 0x4A, 0x66), 1.0));
  painter.setBrush(paper);
  painter.drawPath(outline);

  // The triangle is drawn with the outline's pen still set, filled darker than the paper.
  QPolygonF corner;
  corner << QPointF(page.right() - Fold, page.top()) << QPointF(page.right() - Fold, page.top() + Fold)
         << QPointF(page.right(), page.top() + Fold);
  painter.setBrush(QColor(0xB8, 0xC4, 0xDA));
  painter.drawPolygon(corner);

  painter.setPen(QPen(QColor(0x70, 0x88, 0xB8), 1.0));
  for (int i = 0; i < lines; ++i) {
    // Lines start 5 below the top and lie 2 apart, so five lines on a page at top 1.5 run from 6.5
    // to 14.5. Every other line ends shorter.
    const double y = page.top() + 5.0 + 2.0 * i;
    const double end = page.right() - (i % 2 == 0 ? 2.5 : 4.0);
    painter.drawLine(QPointF(page.left() + 2.0, y), QPointF(end, y));
  }
}

}  // namespace

QImage PaintCopyIcon(int scale) {
  return Paint(ToolIconSize * scale, scale, [](QPainter& painter) {
    // Half-pixel coordinates put the 1-pixel outlines on pixel centres, which keeps them sharp at
    // scale 1. The second page is drawn later and 6 further right and down, so it lies over the
    // first.
    DrawPage(painter, QRectF(3.5, 1.5, 11.0, 14.0), 5);
    DrawPage(painter, QRectF(9.5, 7.5, 11.0, 14.0), 5);
  });
}

QImage PaintHelpIcon(int scale) {
  return Paint(ToolIconSize * scale, scale, [](QPainter& painter) {
    // The gradient's centre sits up and left of the circle's centre at (12, 12), so that side is
    // lightest.
    QRadialGradient blue(QPointF(9.0, 8.0), 13.0);
    blue.setColorAt(0.0, QColor(0x7F, 0xB2, 0xF5));
    blue.setColorAt(0.6, QColor(0x2E, 0x6C, 0xD0));
    blue.setColorAt(1.0, QColor(0x1A, 0x45, 0x96));
    painter.setPen(QPen(QColor(0x14, 0x35, 0x78), 1.0));
    painter.setBrush(blue);
    painter.drawEllipse(QPointF(12.0, 12.0), 10.0, 10.0);

    // The question mark as strokes, so that it looks the same whatever fonts the machine has.
    QPainterPath hook;
    const QRectF bow(8.6, 5.4, 6.8, 6.8);
    // Qt counts angles anticlockwise from three o'clock. Sweeping -255 degrees from 165 therefore
    // runs clockwise over the top and ends at -90, the bow's lowest point (12, 12.2), from which
    // the stem drops to 14.2.
    hook.arcMoveTo(bow, 165.0);
    hook.arcTo(bow, 165.0, -255.0);
    hook.lineTo(12.0, 14.2);
    painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(12.0, 17.8), 1.45, 1.45);
  });
}

QImage PaintExitIcon(int scale) {
  return Paint(ToolIconSize * scale, scale, [](QPainter& painter) {
    painter.setPen(QPen(QColor(0x2A, 0x20, 0x1C), 1.0));
    painter.setBrush(QColor(0x3B, 0x2F, 0x2A));
    painter.drawRect(QRectF(3.5, 2.5, 10.0, 18.0));

    // The door stands open towards the viewer, hinged on the left.
    QPolygonF leaf;
    // The free edge at x 9.5 runs from 4.5 to 22.5, 2 lower than the hinge edge, which makes the
    // door look swung outwards.
    leaf << QPointF(3.5, 2.5) << QPointF(9.5, 4.5) << QPointF(9.5, 22.5) << QPointF(3.5, 20.5);
    QLinearGradient wood(QPointF(3.5, 0.0), QPointF(9.5, 0.0));
    wood.setColorAt(0.0, QColor(0xD9, 0x9A, 0x4E));
    wood.setColorAt(1.0, QColor(0x9A, 0x5F, 0x22));
    painter.setPen(QPen(QColor(0x5E, 0x3A, 0x14), 1.0));
    painter.setBrush(wood);
    painter.drawPolygon(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xD2, 0x7A));
    painter.drawEllipse(QPointF(8.2, 13.0), 0.9, 0.9);

    QPolygonF arrow;
    // The shaft is 4 high (10..14) and the head 11 high (6.5..17.5), with the tip at (22, 12); the
    // miter joins keep the corners pointed.
    arrow << QPointF(11.5, 10.0) << QPointF(16.5, 10.0) << QPointF(16.5, 6.5) << QPointF(22.0, 12.0)
          << QPointF(16.5, 17.5) << QPointF(16.5, 14.0) << QPointF(11.5, 14.0);
    QLinearGradient green(QPointF(0.0, 6.5), QPointF(0.0, 17.5));
    green.setColorAt(0.0, QColor(0x6C, 0xD6, 0x6C));
    green.setColorAt(1.0, QColor(0x1F, 0x8A, 0x2E));
    painter.setPen(QPen(QColor(0x16, 0x5E, 0x20), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(green);
    painter.drawPolygon(arrow);
  });
}

QImage PaintProgramIcon(int size) {
  // The scale is size / 64, so 16 pixels draw at 0.25 and 256 pixels at 4.
  return Paint(size, static_cast<double>(size) / ProgramIconSize, [](QPainter& painter) {
    QRadialGradient shadow(QPointF(34.0, 35.0), 29.0);
    // Inside 0.75 of the radius the first stop's colour holds, so the shadow is even out to 21.75
    // and fades to nothing at 29. Its centre lies 4 right of and 5 below the body's.
    shadow.setColorAt(0.75, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(34.0, 35.0), 29.0, 29.0);

    // The focal point up and left of the centre puts the lightest stop there.
    QRadialGradient body(QPointF(30.0, 30.0), 27.0, QPointF(21.0, 19.0));
    body.setColorAt(0.0, QColor(0xFF, 0x8C, 0x80));
    body.setColorAt(0.3, QColor(0xF0, 0x1E, 0x1E));
    body.setColorAt(0.8, QColor(0xA8, 0x00, 0x00));
    body.setColorAt(1.0, QColor(0x5A, 0x00, 0x00));
    painter.setBrush(body);
    painter.drawEllipse(QPointF(30.0, 30.0), 27.0, 27.0);

    // The gloss fades from nearly opaque white at y 8 to nothing at 28, over an ellipse spanning y
    // 7..26 on the top of the ball.
    QLinearGradient gloss(QPointF(0.0, 8.0), QPointF(0.0, 28.0));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 230));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(QRectF(14.0, 7.0, 26.0, 19.0));
  });
}

}  // namespace orbalo
