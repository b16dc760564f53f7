/*
 * Hands Qt's X11 connection any requests still buffered, with an immediate flush; with no
 * application or no X11 connection, it does nothing.
 */
#include "platform/displayflush.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace huevane {

void SendPendingDisplayRequests() {
  auto *x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 != nullptr && x11->connection() != nullptr) xcb_flush(x11->connection());
}

}  // namespace huevane
