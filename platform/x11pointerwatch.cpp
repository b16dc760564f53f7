#include "platform/x11pointerwatch.h"

#include <QSocketNotifier>

#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <memory>

namespace huevane {

namespace {

struct FreeDeleter {
  void operator()(void *p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Categories of RECORD's EnableContext replies.
constexpr std::uint8_t kFromServer = 0;
constexpr std::uint8_t kEndOfData = 5;

xcb_connection_t *Connect(std::uint32_t root) {
  int number = 0;
  xcb_connection_t *c = xcb_connect(nullptr, &number);
  if (xcb_connection_has_error(c) == 0) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; it.rem > 0; xcb_screen_next(&it), ++i) {
      if (i == number && it.data->root == root) return c;
    }
  }
  xcb_disconnect(c);
  return nullptr;
}

}  // namespace

std::unique_ptr<TX11PointerWatch> TX11PointerWatch::Open(std::uint32_t root) {
  xcb_connection_t *control = Connect(root);
  xcb_connection_t *data = control != nullptr ? Connect(root) : nullptr;
  auto fail = [&] {
    if (data != nullptr) xcb_disconnect(data);
    if (control != nullptr) xcb_disconnect(control);
    return nullptr;
  };
  if (data == nullptr) return fail();
  const xcb_query_extension_reply_t *record = xcb_get_extension_data(control, &xcb_record_id);
  if (record == nullptr || !record->present) return fail();
  XcbReply<xcb_record_query_version_reply_t> version(
      xcb_record_query_version_reply(control, xcb_record_query_version(control, 1, 13), nullptr));
  if (!version) return fail();

  // Only the server's motion events: no client's requests are looked at.
  const std::uint32_t context = xcb_generate_id(control);
  xcb_record_range_t range{};
  range.device_events.first = XCB_MOTION_NOTIFY;
  range.device_events.last = XCB_MOTION_NOTIFY;
  const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
  if (xcb_generic_error_t *error =
          xcb_request_check(control, xcb_record_create_context_checked(control, context, 0, 1, 1, &clients, &range))) {
    std::free(error);
    return fail();
  }
  return std::unique_ptr<TX11PointerWatch>(new TX11PointerWatch(control, data, root, context));
}

TX11PointerWatch::TX11PointerWatch(xcb_connection_t *control, xcb_connection_t *data, std::uint32_t root,
                                   std::uint32_t context)
    : FControl(control), FData(data), FRoot(root), FContext(context) {
  FNotifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(FData), QSocketNotifier::Read);
  QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this] { DataArrived(); });
}

TX11PointerWatch::~TX11PointerWatch() {
  Stop();
  FNotifier.reset();
  xcb_record_free_context(FControl, FContext);
  xcb_flush(FControl);
  xcb_disconnect(FData);
  xcb_disconnect(FControl);
}

bool TX11PointerWatch::Watch(QPoint from, std::function<void()> moved) {
  Stop();
  if (xcb_connection_has_error(FControl) != 0 || xcb_connection_has_error(FData) != 0) return false;
  const xcb_record_enable_context_cookie_t cookie = xcb_record_enable_context(FData, FContext);
  // The first reply says the recording runs; a move from then on is seen.
  XcbReply<xcb_record_enable_context_reply_t> start(xcb_record_enable_context_reply(FData, cookie, nullptr));
  if (!start) return false;
  FSequence = cookie.sequence;
  FArmed = true;
  FMoved = std::move(moved);

  // A move before the recording began has no event: compare with where the caller saw it.
  XcbReply<xcb_query_pointer_reply_t> p(xcb_query_pointer_reply(FControl, xcb_query_pointer(FControl, FRoot), nullptr));
  if (!p) {
    Stop();
    return false;
  }
  if (QPoint(p->root_x, p->root_y) != from) {
    auto call = std::move(FMoved);
    Stop();
    QMetaObject::invokeMethod(
        FNotifier.get(), [call = std::move(call)] { call(); }, Qt::QueuedConnection);
  }
  return true;
}

void TX11PointerWatch::Stop() {
  FMoved = {};
  if (!FArmed) return;
  FArmed = false;
  xcb_record_disable_context(FControl, FContext);
  xcb_flush(FControl);
  // The replies still on their way, the last of them included, are dropped unread.
  xcb_discard_reply(FData, FSequence);
  FSequence = 0;
}

void TX11PointerWatch::DataArrived() {
  if (xcb_connection_has_error(FData) != 0) {
    FNotifier->setEnabled(false);
    FArmed = false;
    FMoved = {};
    return;
  }
  // Reads what the socket holds; nothing but replies comes on this connection.
  while (xcb_generic_event_t *event = xcb_poll_for_event(FData)) std::free(event);
  bool moved = false;
  void *reply = nullptr;
  while (FArmed && xcb_poll_for_reply(FData, FSequence, &reply, nullptr) != 0) {
    if (reply == nullptr) {
      FArmed = false;  // the server ended the recording
      break;
    }
    XcbReply<xcb_record_enable_context_reply_t> data(static_cast<xcb_record_enable_context_reply_t *>(reply));
    if (data->category == kFromServer && xcb_record_enable_context_data_length(data.get()) > 0) moved = true;
    if (data->category == kEndOfData) FArmed = false;
  }
  if (moved) Fire();
}

void TX11PointerWatch::Fire() {
  auto call = std::move(FMoved);
  Stop();
  if (call) call();
}

}  // namespace huevane
