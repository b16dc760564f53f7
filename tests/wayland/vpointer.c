/* A pointer for tests on a wlroots compositor, through zwlr_virtual_pointer_manager_v1:
 * headless sway has no input device, so clients get no pointer until this one exists.
 *
 *   vpointer WIDTH HEIGHT step...     (WIDTH HEIGHT: the layout's size)
 *   steps: move X Y | click [right] | sleep MS
 */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

/* Only the first seat announced is kept and passed to create_virtual_pointer as it stands, null if
   none was announced. */
static struct wl_seat *seat;
static struct zwlr_virtual_pointer_manager_v1 *manager;

static void global_added(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                         uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL) {
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    /* Without this manager main stops with status 1, since headless sway would give clients no
       pointer at all. */
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  }
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

/* Event timestamps in milliseconds on the monotonic clock, cut to 32 bits: tv_sec 5 and tv_nsec
   250000000 give 5250. */
static uint32_t milliseconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static void pause_ms(long ms) {
  struct timespec span = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&span, NULL);
}

int main(int argc, char **argv) {
  /* WIDTH and HEIGHT are required; the steps may be left out, and then the pointer is only created
     and destroyed. */
  if (argc < 3) {
    fprintf(stderr, "usage: %s WIDTH HEIGHT step...\n", argv[0]);
    return 2;
  }
  /* These give the extent for motion_absolute, which places the pointer at x/width and y/height of
     the layout: "move 320 240" with 640 480 lands in the middle. */
  const uint32_t width = (uint32_t)atoi(argv[1]), height = (uint32_t)atoi(argv[2]);
  struct wl_display *display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "vpointer: no Wayland display\n");
    return 1;
  }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (manager == NULL) {
    fprintf(stderr, "vpointer: the compositor offers no virtual pointer\n");
    return 1;
  }
  /* The roundtrip lets the compositor create the device before the first motion is sent. */
  struct zwlr_virtual_pointer_v1 *pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  wl_display_roundtrip(display);
  /* Steps start after the two size arguments. */
  for (int i = 3; i < argc; ++i) {
    if (strcmp(argv[i], "move") == 0 && i + 2 < argc) {
      zwlr_virtual_pointer_v1_motion_absolute(pointer, milliseconds(), (uint32_t)atoi(argv[i + 1]),
                                              (uint32_t)atoi(argv[i + 2]), width, height);
      /* Each motion or button event is closed with a frame so it is delivered as one complete
         pointer event. */
      zwlr_virtual_pointer_v1_frame(pointer);
      i += 2;
    } else if (strcmp(argv[i], "click") == 0) {
      uint32_t button = BTN_LEFT;
      /* "right" is taken as part of the click only when it comes straight after it; otherwise the
         next word is read as the next step. */
      if (i + 1 < argc && strcmp(argv[i + 1], "right") == 0) {
        button = BTN_RIGHT;
        ++i;
      }
      zwlr_virtual_pointer_v1_button(pointer, milliseconds(), button, WL_POINTER_BUTTON_STATE_PRESSED);
      zwlr_virtual_pointer_v1_frame(pointer);
      /* The press is sent and handled, then held 50 ms before the release, so the two do not
         arrive together. */
      wl_display_roundtrip(display);
      pause_ms(50);
      zwlr_virtual_pointer_v1_button(pointer, milliseconds(), button, WL_POINTER_BUTTON_STATE_RELEASED);
      zwlr_virtual_pointer_v1_frame(pointer);
    } else if (strcmp(argv[i], "sleep") == 0 && i + 1 < argc) {
      /* Flushes earlier steps before sleeping so they take effect during the wait. */
      wl_display_roundtrip(display);
      pause_ms(atol(argv[++i]));
    } else {
      /* Status 2 marks bad arguments, status 1 a missing display or protocol. */
      fprintf(stderr, "vpointer: bad step '%s'\n", argv[i]);
      return 2;
    }
    wl_display_roundtrip(display);
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  /* The roundtrip makes sure the destroy request and any pending release reach the compositor
     before the connection closes. */
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
