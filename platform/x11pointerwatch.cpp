#include "platform/x11pointerwatch.h"

#include "platform/xcbreply.h"

#include <QSocketNotifier>

#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace huevane {

namespace {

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

// The place in the last MotionNotify of a FromServer reply's data: whole 32-byte events,
// as the context was made without element headers.
std::optional<QPoint> LastMotion(const xcb_record_enable_context_reply_t *reply) {
  const std::uint8_t *data = xcb_record_enable_context_data(reply);
  const int length = xcb_record_enable_context_data_length(reply);
  std::optional<QPoint> place;
  constexpr int kEventSize = sizeof(xcb_motion_notify_event_t);
  static_assert(kEventSize == 32);
  for (int at = 0; at + kEventSize <= length; at += kEventSize) {
    if ((data[at] & 0x7F) != XCB_MOTION_NOTIFY) continue;
    xcb_motion_notify_event_t motion;
    std::memcpy(&motion, data + at, kEventSize);
    place = QPoint(motion.root_x, motion.root_y);
  }
  return place;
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
  FNotifier->setEnabled(false);
  QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this] { DataArrived(); });
  FControlNotifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(FControl), QSocketNotifier::Read);
  FControlNotifier->setEnabled(false);
  QObject::connect(FControlNotifier.get(), &QSocketNotifier::activated, FControlNotifier.get(),
                   [this] { ControlArrived(); });
}

TX11PointerWatch::~TX11PointerWatch() {
  Stop();
  FNotifier.reset();
  FControlNotifier.reset();
  xcb_record_free_context(FControl, FContext);
  xcb_flush(FControl);
  xcb_disconnect(FData);
  xcb_disconnect(FControl);
}

bool TX11PointerWatch::Record() {
  if (FRecording) return true;
  if (FFailed || xcb_connection_has_error(FControl) != 0 || xcb_connection_has_error(FData) != 0) {
    FFailed = true;
    return false;
  }
  const xcb_record_enable_context_cookie_t cookie = xcb_record_enable_context(FData, FContext);
  // The first reply says the recording runs; a move from then on is seen.
  XcbReply<xcb_record_enable_context_reply_t> start(xcb_record_enable_context_reply(FData, cookie, nullptr));
  if (!start) {
    FFailed = true;
    return false;
  }
  FSequence = cookie.sequence;
  FRecording = true;
  // Each move over the root then makes output for this client, and with it the flush
  // that sends the recorded events.
  const std::uint32_t mask = XCB_EVENT_MASK_POINTER_MOTION;
  xcb_change_window_attributes(FControl, FRoot, XCB_CW_EVENT_MASK, &mask);
  // A move before the recording began has no event: the start's place is asked.
  XcbReply<xcb_query_pointer_reply_t> p(xcb_query_pointer_reply(FControl, xcb_query_pointer(FControl, FRoot), nullptr));
  if (!p) {
    EndRecording();
    FFailed = true;
    return false;
  }
  FPlace = QPoint(p->root_x, p->root_y);
  return true;
}

std::optional<QPoint> TX11PointerWatch::Place() {
  if (FRecording) {
    DrainControl();
    Drain();
  }
  if (!FRecording && !Record()) return std::nullopt;
  return FPlace;
}

bool TX11PointerWatch::DrainControl() {
  bool moved = false;
  while (xcb_generic_event_t *event = xcb_poll_for_event(FControl)) {
    if ((event->response_type & 0x7F) == XCB_MOTION_NOTIFY) moved = true;
    std::free(event);
  }
  return moved;
}

void TX11PointerWatch::Drain() {
  // Nothing but the recording's replies comes on this connection.
  void *reply = nullptr;
  while (FRecording && xcb_poll_for_reply(FData, FSequence, &reply, nullptr) != 0) {
    if (reply == nullptr) {
      FRecording = false;  // the server ended the recording (or sent an error)
      break;
    }
    XcbReply<xcb_record_enable_context_reply_t> data(static_cast<xcb_record_enable_context_reply_t *>(reply));
    if (data->category == kFromServer) {
      if (const std::optional<QPoint> moved = LastMotion(data.get())) FPlace = *moved;
    } else if (data->category == kEndOfData) {
      FRecording = false;
    }
  }
  if (xcb_connection_has_error(FData) != 0) {
    FRecording = false;
    FFailed = true;
  }
  if (!FRecording && FSequence != 0) {
    xcb_discard_reply(FData, FSequence);
    FSequence = 0;
  }
}

bool TX11PointerWatch::Watch(QPoint from, std::function<void()> moved) {
  Disarm();
  const std::optional<QPoint> place = Place();
  if (!place) return false;
  if (*place != from) {
    QMetaObject::invokeMethod(
        FNotifier.get(), [call = std::move(moved)] { call(); }, Qt::QueuedConnection);
    return true;
  }
  FWatchFrom = from;
  FMoved = std::move(moved);
  // Whatever came after the drain above is still unread in the sockets, so it is seen.
  FNotifier->setEnabled(true);
  FControlNotifier->setEnabled(true);
  return true;
}

void TX11PointerWatch::Disarm() {
  FMoved = {};
  FNotifier->setEnabled(false);
  FControlNotifier->setEnabled(false);
}

void TX11PointerWatch::Stop() {
  Disarm();
  EndRecording();
}

void TX11PointerWatch::EndRecording() {
  if (!FRecording) return;
  FRecording = false;
  const std::uint32_t none = 0;
  xcb_change_window_attributes(FControl, FRoot, XCB_CW_EVENT_MASK, &none);
  xcb_record_disable_context(FControl, FContext);
  xcb_flush(FControl);
  DrainControl();
  // The replies still on their way, the last of them included, are dropped unread.
  xcb_discard_reply(FData, FSequence);
  FSequence = 0;
}

void TX11PointerWatch::DataArrived() {
  if (!FMoved) return Disarm();
  Drain();
  // An ended recording calls too: the caller then asks the server instead.
  if (FRecording && FPlace == FWatchFrom) return;
  Fire();
}

void TX11PointerWatch::ControlArrived() {
  if (!FMoved) return Disarm();
  const bool moved = DrainControl();
  // The recorded events may still be on their way; the root's own event says enough.
  if (!moved && xcb_connection_has_error(FControl) == 0) return;
  Fire();
}

void TX11PointerWatch::Fire() {
  auto call = std::move(FMoved);
  Disarm();
  call();
}

}  // namespace huevane
