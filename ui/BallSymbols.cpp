// The shapes of the ball symbols, their colour, and their place on a ball picture.
#include "BallSymbols.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbalo {

namespace {

// The middle and radius of the ball's disc in the 24- and 36-pixel pictures (logical pixels); the disc sits left
// of and above the square's middle, since its shadow takes the lower right.
struct TDisc {
  QPointF Centre;
  qreal Radius;
};
constexpr TDisc SmallDisc{{11.0, 11.5}, 9.0};
constexpr TDisc BigDisc{{16.5, 17.5}, 14.5};
// How far the symbol reaches from the middle, as a share of the disc's radius: large enough to read on the small
// ball, small enough to leave the ball's colour around it.
constexpr qreal SymbolReach = 0.58;

const QColor DarkSymbol{0, 0, 0};
const QColor LightSymbol{0xFE, 0xFE, 0xFE};

// The shapes are built this many times larger than they are returned: the path operations turn curves into
// straight pieces by the size they see, and at the returned size a circle would come out as an octagon.
constexpr qreal Fine = 64;

const QTransform ToFine = QTransform::fromScale(Fine, Fine);

QPainterPath Polygon(const QPolygonF& points) {
  QPainterPath path;
  path.addPolygon(ToFine.map(points));
  path.closeSubpath();
  return path;
}

QPainterPath Rect(qreal x, qreal y, qreal w, qreal h) {
  QPainterPath path;
  path.addRect(x, y, w, h);
  return ToFine.map(path);
}

QPainterPath Circle(QPointF centre, qreal radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return ToFine.map(path);
}

// count copies of part, evenly turned about the middle.
QPainterPath Turned(const QPainterPath& part, int count) {
  QPainterPath path;
  for (int i = 0; i < count; ++i) path = path.united(QTransform().rotate(360.0 * i / count).map(part));
  return path;
}

QPainterPath Star() {
  QPolygonF points;
  for (int i = 0; i < 10; ++i) {
    const qreal radius = i % 2 == 0 ? 1.1 : 0.46;
    const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    points << QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  return Polygon(points);
}

QPainterPath Chevron() {
  QPainterPath line;
  line.moveTo(-0.8, 0.45);
  line.lineTo(0, -0.4);
  line.lineTo(0.8, 0.45);
  QPainterPathStroker stroker;
  stroker.setWidth(0.5 * Fine);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setCapStyle(Qt::FlatCap);
  return stroker.createStroke(ToFine.map(line)).simplified();
}

QPainterPath Shape(TBallSymbol symbol) {
  switch (symbol) {
    case TBallSymbol::Star:
      return Star();
    case TBallSymbol::Triangle:
      return Polygon({{0, -0.95}, {0.95, 0.75}, {-0.95, 0.75}});
    case TBallSymbol::Frame:
      return Rect(-0.85, -0.85, 1.7, 1.7).subtracted(Rect(-0.45, -0.45, 0.9, 0.9));
    case TBallSymbol::Plus:
      return Rect(-0.28, -1.0, 0.56, 2.0).united(Rect(-1.0, -0.28, 2.0, 0.56));
    case TBallSymbol::Ring:
      return Circle({0, 0}, 0.88).subtracted(Circle({0, 0}, 0.5));
    case TBallSymbol::Trefoil:
      return Turned(Circle({0, -0.62}, 0.34), 3);
    case TBallSymbol::Dot:
      return Circle({0, 0}, 0.55);
    case TBallSymbol::Bars:
      return Rect(-0.9, -0.75, 1.8, 0.5).united(Rect(-0.9, 0.25, 1.8, 0.5));
    case TBallSymbol::Hourglass:
      return Polygon({{-0.8, -0.95}, {0.8, -0.95}, {0.2, 0}, {0.8, 0.95}, {-0.8, 0.95}, {-0.2, 0}});
    case TBallSymbol::Crescent:
      return Circle({0, 0}, 0.95).subtracted(Circle({0.45, -0.2}, 0.75));
    case TBallSymbol::Checker:
      return Rect(-0.85, -0.85, 0.8, 0.8).united(Rect(0.05, 0.05, 0.8, 0.8));
    case TBallSymbol::Diamond:
      return Polygon({{0, -1.05}, {0.66, 0}, {0, 1.05}, {-0.66, 0}});
    case TBallSymbol::Asterisk:
      return Turned(Rect(-0.19, -1.0, 0.38, 2.0), 3);
    case TBallSymbol::Bullseye:
      return Circle({0, 0}, 0.95).subtracted(Circle({0, 0}, 0.65)).united(Circle({0, 0}, 0.35));
    case TBallSymbol::Chevron:
      return Chevron();
    case TBallSymbol::Arrow:
      return Polygon({{0, -1.0}, {0.85, -0.1}, {-0.85, -0.1}}).united(Rect(-0.25, -0.2, 0.5, 1.2));
  }
  return {};
}

// WCAG's relative luminance and contrast ratio.
qreal Luminance(const QColor& colour) {
  const auto linear = [](qreal channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

qreal Contrast(const QColor& a, const QColor& b) {
  const qreal la = Luminance(a);
  const qreal lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TBallSymbol SymbolOfPicture(int picture) { return static_cast<TBallSymbol>(picture); }

QPainterPath SymbolShape(TBallSymbol symbol) { return ToFine.inverted().map(Shape(symbol)); }

QColor SymbolColour(const QColor& ball) {
  return Contrast(ball, DarkSymbol) >= Contrast(ball, LightSymbol) ? DarkSymbol : LightSymbol;
}

void DrawBallSymbol(QImage& picture, int index, bool big) {
  const TDisc& disc = big ? BigDisc : SmallDisc;
  const qreal density = picture.devicePixelRatio();
  const QColor ball = picture.pixelColor(static_cast<int>(disc.Centre.x() * density),
                                         static_cast<int>(disc.Centre.y() * density));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(disc.Centre);
  painter.scale(disc.Radius * SymbolReach, disc.Radius * SymbolReach);
  painter.fillPath(SymbolShape(SymbolOfPicture(index)), SymbolColour(ball));
}

}  // namespace orbalo
