// Moves windows by their frames: as the window manager will frame them, and again once it has.
#include "WindowFrames.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <utility>

namespace orbalo {

namespace {

// The frame the window manager has put round window, once it has. While it is framing the window the toolkit may
// read a frame narrower than the window itself, which counts as none known yet.
std::optional<QMargins> KnownFrame(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                         frame.bottom() - inside.bottom());
  if (margins.isNull() || std::min({margins.left(), margins.top(), margins.right(), margins.bottom()}) < 0)
    return std::nullopt;
  return margins;
}

// The frame the window manager puts round window: the one it has, or before it is framed, the one of the nearest
// owner that has a frame, since one window manager frames them alike; none for a window without a border.
QMargins ExpectedFrame(const QWidget& window) {
  if (const auto frame = KnownFrame(window)) return *frame;
  if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  for (const QWidget* owner = window.parentWidget(); owner != nullptr; owner = owner->window()->parentWidget())
    if (const auto frame = KnownFrame(*owner->window())) return *frame;
  return {};
}

// Puts window where its frame's corner comes to lie at corner.
void SetFrameCorner(QWidget& window, QPoint corner) {
  const QMargins frame = ExpectedFrame(window);
  window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

// Calls place with the window each time it is about to show, or only the first time when once is set. Before the
// window's own show handling, which would place a dialog by a guess of its own.
template <class Place>
class TOnShow final : public QObject {
 public:
  TOnShow(QWidget& window, Place place, bool once) : QObject(&window), Place_(std::move(place)), Once_(once) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    Place_(static_cast<QWidget&>(*watched));
    if (Once_) {
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  Place Place_;
  bool Once_;
};

class TScreenKeeper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::WindowStateChange) return false;
    auto& window = static_cast<QWidget&>(*watched);
    if (!window.isVisible() || window.isMinimized() || !KnownFrame(window)) return false;
    window.removeEventFilter(this);
    deleteLater();
    const QRect frame = window.frameGeometry();
    const QPoint place = OnScreen(frame, DesktopScreens());
    if (place != frame.topLeft()) window.move(place);
    return false;
  }
};

}  // namespace

QList<TScreenArea> DesktopScreens() {
  QList<TScreenArea> screens;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary != nullptr) screens.append({primary->geometry(), primary->availableGeometry()});
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) screens.append({screen->geometry(), screen->availableGeometry()});
  return screens;
}

void BringOnScreenWhenFramed(QWidget& window) { window.installEventFilter(new TScreenKeeper(&window)); }

void CentreOnOwner(QDialog& dialog) {
  const auto centre = [](QWidget& window) {
    const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    if (owner == nullptr) return;
    const QMargins frame = ExpectedFrame(window);
    SetFrameCorner(window, CentredOn(owner->frameGeometry(), window.size().grownBy(frame),
                                     owner->screen()->availableGeometry()));
  };
  new TOnShow<decltype(centre)>(dialog, centre, false);
}

void ShowFrameAt(QWidget& window, QPoint corner) {
  const auto place = [corner](QWidget& shown) { SetFrameCorner(shown, corner); };
  new TOnShow<decltype(place)>(window, place, true);
}

}  // namespace orbalo
