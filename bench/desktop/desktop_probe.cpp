// Measures a desktop program from outside, as an X client of its own:
//   desktop_probe launch PROGRAM [ARG...]  starts the program and prints the
//       milliseconds until its first top-level window is mapped, its process id and
//       that window (a window manager's frame, when one runs);
//   desktop_probe hotkey WINDOW            presses Alt+X through XTest and prints the
//       milliseconds until WINDOW first shows something new on the screen;
//   desktop_probe poll-pointer SECONDS     asks the pointer's position every 100 ms, as
//       a still picker must, and prints its own CPU milliseconds per 20 s: the floor
//       under any program that does so on this machine.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Releases with std::free, which is how xcb hands back its replies, events and keycode lists.
struct FreeDeleter {
  void operator()(void *p) const { std::free(p); }
};
// Owns an xcb reply and frees it on leaving scope; a temporary Reply frees its reply at once and
// serves only to wait out a round trip.
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The next event, or null when none comes before `deadline`.
xcb_generic_event_t *NextEvent(xcb_connection_t *c, Clock::time_point deadline) {
  // An event already queued is taken first; otherwise the loop sleeps in poll on the connection's
  // socket until data arrives or the deadline passes, then looks again. Less than 1 ms left
  // truncates to 0 and ends the wait, as does a broken connection.
  for (;;) {
    if (xcb_generic_event_t *e = xcb_poll_for_event(c)) return e;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || xcb_connection_has_error(c) != 0) return nullptr;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

// The root's substructure events are selected before the fork, so the MapNotify of the program's
// first top-level window, a child of the root, cannot come before the probe listens for it.
int Launch(xcb_connection_t *c, xcb_window_t root, char **argv) {
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  // Waiting for this reply means the server has processed the event mask change sent before it.
  Reply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  // Keeps the X socket from being inherited by the program across exec.
  fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  // In the child: a session of its own, output to /dev/null, then the program; 127 is the exit
  // status when exec fails.
  if (pid == 0) {
    setsid();
    // The probe's output is its figures alone.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execvp(argv[0], argv);
    _exit(127);
  }
  // The 20 s are counted from before the fork, like the printed time.
  const Clock::time_point deadline = start + std::chrono::seconds(20);
  while (xcb_generic_event_t *e = NextEvent(c, deadline)) {
    // Masking with 0x7F drops the bit set on events sent by SendEvent; override-redirect maps such
    // as menus and tooltips are skipped. The window field is read for every event but used only
    // when the event is such a map.
    const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                        !reinterpret_cast<xcb_map_notify_event_t *>(e)->override_redirect;
    const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
    std::free(e);
    if (mapped) {
      // Prints milliseconds, process id and window in hex, for example "312.4 4711 0x1a00003".
      std::printf("%.1f %d 0x%x\n", MsSince(start), static_cast<int>(pid), window);
      return 0;
    }
  }
  std::fprintf(stderr, "desktop_probe: no window mapped within 20 s\n");
  // The same three fields, with nan as the time and 0x0 as the window.
  std::printf("nan %d 0x0\n", static_cast<int>(pid));
  return 1;
}

// The whole window in ZPixmap with all planes, sized by GetGeometry; empty when either request
// fails.
std::vector<std::uint8_t> WindowPixels(xcb_connection_t *c, xcb_window_t window) {
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (!g) return {};
  Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, g->width, g->height, ~0u), nullptr));
  if (!image) return {};
  const std::uint8_t *data = xcb_get_image_data(image.get());
  return {data, data + xcb_get_image_data_length(image.get())};
}

// The first key bound to the keysym, or 0 when no key produces it.
xcb_keycode_t KeycodeOf(xcb_key_symbols_t *symbols, xcb_keysym_t keysym) {
  std::unique_ptr<xcb_keycode_t, FreeDeleter> codes(xcb_key_symbols_get_keycode(symbols, keysym));
  return codes ? codes.get()[0] : 0;
}

int Hotkey(xcb_connection_t *c, xcb_window_t root, xcb_window_t window) {
  // DAMAGE wants its version queried before use; the extension data also gives the event base
  // needed to recognise its notifies.
  Reply<xcb_damage_query_version_reply_t> version(
      xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!version || damage == nullptr || !damage->present) {
    std::fprintf(stderr, "desktop_probe: the X server has no DAMAGE extension\n");
    return 2;
  }
  xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
  const xcb_keycode_t alt = KeycodeOf(symbols, 0xFFE9 /* Alt_L */), x = KeycodeOf(symbols, 'x');
  xcb_key_symbols_free(symbols);
  if (alt == 0 || x == 0) return 2;

  // At the NonEmpty level the server sends one DamageNotify when the root's damage goes from empty
  // to non-empty, and another only after a subtract empties it again.
  const xcb_damage_damage_t tracker = xcb_generate_id(c);
  xcb_damage_create(c, tracker, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  const std::vector<std::uint8_t> before = WindowPixels(c, window);
  // Drawing before the press does not count.
  xcb_damage_subtract(c, tracker, XCB_NONE, XCB_NONE);
  // After this round trip the create and subtract have been processed and any events they caused
  // are queued, so draining the queue leaves only what follows the press.
  Reply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  while (xcb_generic_event_t *e = xcb_poll_for_event(c)) std::free(e);

  const Clock::time_point start = Clock::now();
  // Alt down, x down, x up, Alt up, with no delay; nothing is sent until the flush.
  xcb_test_fake_input(c, XCB_KEY_PRESS, alt, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_KEY_PRESS, x, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_KEY_RELEASE, x, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_KEY_RELEASE, alt, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(c);
  const Clock::time_point deadline = start + std::chrono::seconds(5);
  // Damage anywhere on the root wakes the loop. The time is taken at the notify, then the damage
  // is emptied so the next drawing notifies again. Only a change in the window's own pixels ends
  // the wait, so drawing elsewhere or drawing the same pixels again is not counted.
  while (xcb_generic_event_t *e = NextEvent(c, deadline)) {
    const bool damaged = e->response_type == damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(e);
    if (!damaged) continue;
    const double ms = MsSince(start);
    xcb_damage_subtract(c, tracker, XCB_NONE, XCB_NONE);
    if (WindowPixels(c, window) != before) {
      std::printf("%.2f\n", ms);
      return 0;
    }
  }
  std::fprintf(stderr, "desktop_probe: the window did not change within 5 s\n");
  std::printf("nan\n");
  return 1;
}

// CPU time of the whole process, all threads, in milliseconds.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Ten ticks per second. The CPU per tick times the 200 ticks in 20 s is printed, so 600 ticks
// costing 30 ms prints 10.0. With fewer than one tick, the max keeps the divisor at 1.
int PollPointer(xcb_connection_t *c, xcb_window_t root, double seconds) {
  const int ticks = static_cast<int>(seconds * 10);
  const double start = ProcessCpuMs();
  for (int i = 0; i < ticks; ++i) {
    const timespec tick{0, 100'000'000};
    nanosleep(&tick, nullptr);
    std::free(xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr));
  }
  std::printf("%.1f\n", (ProcessCpuMs() - start) * 200.0 / std::max(ticks, 1));
  return 0;
}

}  // namespace

// Each command needs at least one argument after its name, hence argc < 3 is rejected for all
// three.
int main(int argc, char **argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if ((command != "launch" && command != "hotkey" && command != "poll-pointer") || argc < 3) {
    std::fprintf(stderr, "usage: desktop_probe launch PROGRAM [ARG...] | hotkey WINDOW | poll-pointer SECONDS\n");
    return 2;
  }
  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c) != 0) {
    std::fprintf(stderr, "desktop_probe: cannot open the X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  int status = 0;
  if (command == "launch") {
    status = Launch(c, root, argv + 2);
  } else if (command == "hotkey") {
    // Base 0 takes the window in hex with 0x, as launch prints it, or in decimal.
    status = Hotkey(c, root, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
  } else {
    // Unreadable text gives 0 seconds, hence 0 ticks, and prints 0.0.
    status = PollPointer(c, root, std::atof(argv[2]));
  }
  xcb_disconnect(c);
  return status;
}
