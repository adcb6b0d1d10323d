// Look and text handling of the LED score display.
#include "LedDisplay.h"

#include <QPalette>

namespace orbalo {

TLedDisplay::TLedDisplay(QWidget* parent) : QLCDNumber(CellCount, parent) {
  setSegmentStyle(QLCDNumber::Flat);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
  colours.setColor(QPalette::Light, QColor(0x00, 0xFF, 0x00));
  colours.setColor(QPalette::Dark, QColor(0x00, 0x80, 0x00));
  setPalette(colours);
  SetText(QStringLiteral("   0"));
}

QString TLedDisplay::Shown() const { return Text_.left(CellCount).leftJustified(CellCount, QLatin1Char(' ')); }

void TLedDisplay::SetText(const QString& text) {
  Text_ = text;
  // QLCDNumber keeps the rightmost characters of a long text and right-aligns a short one; we want neither.
  display(Shown());
}

}  // namespace orbalo
