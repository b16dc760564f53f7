/* Pointer and keyboard for tests on KWin, through org_kde_kwin_fake_input. KWin offers it
 * only to a program named by the Exec= of a .desktop file that lists
 * X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input.
 *
 *   kwininput step...
 *   steps: move X Y | click | key CODE | sleep MS     (CODE: evdev key code, 1 = Esc, 28 = Enter)
 */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input *input;

static void global_added(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                         uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
    input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, version < 4 ? version : 4);
  }
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

/* Splits a millisecond count into the seconds and nanoseconds that nanosleep takes, so 1250
   becomes 1 s and 250000000 ns and tv_nsec always stays below one second. */
static void pause_ms(long ms) {
  struct timespec span = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&span, NULL);
}

int main(int argc, char **argv) {
  struct wl_display *display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "kwininput: no Wayland display\n");
    return 1;
  }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  /* The roundtrip returns once the registry has announced its globals, so global_added has run and
     input is set or still null when it is tested. */
  wl_display_roundtrip(display);
  if (input == NULL) {
    fprintf(stderr, "kwininput: no fake input offered (is the .desktop file known?)\n");
    return 1;
  }
  /* The roundtrip after authenticating lets KWin handle it before the first step is sent. */
  org_kde_kwin_fake_input_authenticate(input, "huevane tests", "test input");
  wl_display_roundtrip(display);
  /* Steps run left to right; each branch moves i past its own arguments, and a step without enough
     arguments falls through to the bad-step exit with status 2. */
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "move") == 0 && i + 2 < argc) {
      /* Coordinates are whole pixels turned into wl_fixed values; atoi yields 0 for text that is
         not a number. */
      org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_int(atoi(argv[i + 1])),
                                                      wl_fixed_from_int(atoi(argv[i + 2])));
      i += 2;
    } else if (strcmp(argv[i], "click") == 0) {
      /* The roundtrip and 50 ms pause between press and release make the compositor see the press
         before the release rather than both in one burst. */
      org_kde_kwin_fake_input_button(input, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
      wl_display_roundtrip(display);
      pause_ms(50);
      org_kde_kwin_fake_input_button(input, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (strcmp(argv[i], "key") == 0 && i + 1 < argc) {
      const uint32_t code = (uint32_t)atoi(argv[++i]);
      /* Key state 1 is a press and 0 a release, with a 30 ms hold between them. */
      org_kde_kwin_fake_input_keyboard_key(input, code, 1);
      wl_display_roundtrip(display);
      pause_ms(30);
      org_kde_kwin_fake_input_keyboard_key(input, code, 0);
    } else if (strcmp(argv[i], "sleep") == 0 && i + 1 < argc) {
      /* Flushes the earlier steps before waiting, so they are not held back for the length of the
         sleep. */
      wl_display_roundtrip(display);
      pause_ms(atol(argv[++i]));
    } else {
      fprintf(stderr, "kwininput: bad step '%s'\n", argv[i]);
      return 2;
    }
    /* Each step ends with a roundtrip so its requests are handled before the next step starts. */
    wl_display_roundtrip(display);
  }
  wl_display_disconnect(display);
  return 0;
}
