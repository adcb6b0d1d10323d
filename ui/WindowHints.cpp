// Writes the Motif window-manager hints of a window on X, after the toolkit has written its own.
#include "WindowHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace orbalo {

namespace {

// The fields and bits of _MOTIF_WM_HINTS, as Motif defines them.
constexpr std::uint32_t HintsFunctions = 1U << 0;
constexpr std::uint32_t HintsDecorations = 1U << 1;
constexpr std::uint32_t FunctionMove = 1U << 2;
constexpr std::uint32_t DecorationBorder = 1U << 1;
constexpr std::uint32_t DecorationTitle = 1U << 3;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// Moved only: the window keeps its size and has no window menu, and only its own buttons close it.
void WriteTitleOnlyHints(QWidget& window) {
  // Other platforms may offer the interface too, without a connection of their own.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr)
    return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t hintsAtom = Atom(connection, "_MOTIF_WM_HINTS");
  if (hintsAtom == XCB_ATOM_NONE) return;
  const std::array<std::uint32_t, 5> hints = {HintsFunctions | HintsDecorations, FunctionMove,
                                              DecorationBorder | DecorationTitle, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), hintsAtom,
                      hintsAtom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
  xcb_flush(connection);
}

class TTitleOnly final : public QObject {
 public:
  using QObject::QObject;

 protected:
  // The toolkit writes its hints when it makes the native window, which it has done by the time the window shows,
  // and the window manager reads them when the window is mapped, which comes after.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous()) WriteTitleOnlyHints(static_cast<QWidget&>(*watched));
    return false;
  }
};

}  // namespace

void AskForTitleOnly(QWidget& window) { window.installEventFilter(new TTitleOnly(&window)); }

}  // namespace orbalo
