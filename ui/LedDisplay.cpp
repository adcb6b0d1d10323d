// Look and text handling of the LED score display.
#include "LedDisplay.h"

#include "AccessibleFactory.h"

#include <QAccessible>
#include <QPainter>
#include <QPolygonF>

#include <initializer_list>

namespace orbalo {

namespace {

constexpr QColor Segments(0x00, 0xFF, 0x00);
constexpr QColor Border(0x80, 0x80, 0x80);
constexpr int BorderWidth = 2;

// A sunken border BorderWidth wide: the top and left edges in the border colour, the bottom and right ones lighter,
// meeting on the diagonals at the corners; each edge drawn over the one before, the top last.
void DrawSunkenBorder(QPainter& painter, const QRectF& rect) {
  const qreal w = BorderWidth;
  const qreal left = rect.left();
  const qreal top = rect.top();
  const qreal right = rect.right();
  const qreal bottom = rect.bottom();
  const QColor light = Border.lighter();
  const auto edge = [&painter](const QColor& colour, std::initializer_list<QPointF> corners) {
    painter.setBrush(colour);
    painter.drawConvexPolygon(QPolygonF(corners));
  };
  painter.setPen(Qt::NoPen);
  painter.setRenderHint(QPainter::Antialiasing);
  edge(light, {{left + w, bottom - w}, {left, bottom}, {right, bottom}, {right - w, bottom - w}});
  edge(light, {{right - w, top + w}, {right - w, bottom - w}, {right, bottom}, {right, top}});
  edge(Border, {{left, top}, {left, bottom}, {left + w, bottom - w}, {left + w, top + w}});
  edge(Border, {{left, top}, {left + w, top + w}, {right - w, top + w}, {right, top}});
}

}  // namespace

TLedDisplay::TLedDisplay(QWidget* parent) : QLCDNumber(CellCount, parent) {
  InstallAccessibleFactory();
  setSegmentStyle(QLCDNumber::Flat);
  // Drawn here rather than through a style sheet, whose machinery the window would load before its first paint
  // for this one widget. The raised shadow keeps the half-pixel offset QLCDNumber draws framed digits with.
  setFrameStyle(QFrame::NoFrame | QFrame::Raised);
  // The segments take the foreground colour, whatever role the toolbar gives its children.
  setForegroundRole(QPalette::WindowText);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Segments);
  setPalette(colours);
  SetText(QStringLiteral("   0"));
}

QString TLedDisplay::ShownText() const { return Text_.left(CellCount).leftJustified(CellCount, QLatin1Char(' ')); }

void TLedDisplay::SetText(const QString& text) {
  const QString before = Value();
  Text_ = text;
  // QLCDNumber keeps the rightmost characters of a long text and right-aligns a short one; we want neither.
  display(ShownText());
  if (Value() != before) {
    QAccessibleValueChangeEvent event(this, Value().toInt());
    QAccessible::updateAccessibility(&event);
  }
}

void TLedDisplay::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    DrawSunkenBorder(painter, QRectF(rect()));
  }
  QLCDNumber::paintEvent(event);
}

}  // namespace orbalo
