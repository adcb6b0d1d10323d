// The application's style, less the status-bar item frames.
#include "StatusItemFrames.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStatusBar>

namespace orbalo {

namespace {

// Built from the application style's name, so the bar gets a style object of its own rather than
// sharing the application's instance.
class TNoItemFrameStyle final : public QProxyStyle {
 public:
  TNoItemFrameStyle() : QProxyStyle(QApplication::style()->name()) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // Only the status-bar item frame is dropped; every other element is painted by the base style.
    if (element != PE_FrameStatusBarItem) QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

}  // namespace

void HideItemFrames(QStatusBar& bar) {
  auto* style = new TNoItemFrameStyle;
  // Parented to bar so that it is deleted with the bar, since setStyle does not take ownership of
  // the style.
  style->setParent(&bar);
  bar.setStyle(style);
}

}  // namespace orbalo
