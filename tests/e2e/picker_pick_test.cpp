// A colour picked the way a user picks one: the real picker under an X server, a
// window of a known colour under the pointer, Alt+X pressed through XTEST; then a
// typed value, and the close question answered.
#include "tests/support/files.h"
#include "tests/support/pickertest.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <memory>

namespace huevane {
namespace {

constexpr TColor kPicked = 0x2D8A4E;  // (78, 138, 45)
constexpr TColor kTyped = 0x302010;   // typed as 102030

class PickerPick : public test::PickerTest {
protected:
  void TearDown() override {
    if (picker && picker->state() != QProcess::NotRunning) {
      picker->kill();
      picker->waitForFinished(5000);
    }
  }

  // The topmost picker window's first row (x offset in the window) holding `color`
  // between rows `fromY` and `toY` of the window; -1 when none.
  int RowOf(std::uint32_t window, int x, int fromY, int toY, TColor color) {
    int wx = 0, wy = 0;
    client->WindowOrigin(window, wx, wy);
    for (int y = fromY; y < toY; ++y) {
      if (client->Pixel(wx + x, wy + y) == color) return y;
    }
    return -1;
  }

  std::unique_ptr<QProcess> picker;
};

TEST_F(PickerPick, HotkeyPicksTheColourUnderThePointerIntoTheList) {
  const QString config = env.value("XDG_CONFIG_HOME") + "/Huevane";
  ASSERT_TRUE(QDir().mkpath(config));
  test::WriteAll(config + "/Huevane.cfg", "[Main]\r\nLanguage=English\r\nExpand=1\r\n");

  picker = std::make_unique<QProcess>();
  ASSERT_TRUE(test::StartPicker(*picker, env));
  std::vector<std::uint32_t> found;
  ASSERT_TRUE(test::WaitUntil([&] { return (found = client->FindWindows(test::kPickerTitle)).size() == 1; }, 15000));
  const std::uint32_t window = found[0];
  int wx = 0, wy = 0;
  client->WindowOrigin(window, wx, wy);

  // A patch of the known colour beside the picker, and the pointer on it.
  const int px = wx + 420 < client->Width() - 60 ? wx + 420 : 10;
  client->ShowPicture(px, wy + 40, 50, 50, [](int, int) { return kPicked; });
  client->MovePointer(px + 25, wy + 65);
  // A tick has seen the pointer there when the live swatch (top left) shows the colour.
  ASSERT_TRUE(test::WaitUntil([&] { return RowOf(window, 40, 0, 90, kPicked) >= 0; }, 15000))
      << "the live swatch never showed the colour under the pointer";

  const std::uint8_t alt = client->Keycode(XK_Alt_L);
  const std::uint8_t x = client->Keycode(XK_x);
  ASSERT_NE(alt, 0);
  ASSERT_NE(x, 0);
  client->Tap({alt, x});

  // The list's first band (right half of the window, top) and the picked-colour swatch
  // (left edge, lower half) show the colour.
  int band = -1;
  EXPECT_TRUE(test::WaitUntil([&] { return (band = RowOf(window, 300, 0, 120, kPicked)) >= 0; }, 15000))
      << "no list band in the picked colour";
  EXPECT_TRUE(test::WaitUntil([&] { return RowOf(window, 40, 170, 260, kPicked) >= 0; }, 15000))
      << "the picked-colour swatch does not show it";

  // Typed into the current-value box, accepted with Enter: a second band on top.
  // The middle of the value box, 120 rows below the list's first band: off its edge, a
  // band found a row late would put the click outside the box.
  client->MovePointer(wx + 140, wy + band + 120);
  client->Click();
  // On a loaded machine the click's focus change can trail the keys; give it time.
  test::ProcessEventsFor(1000);
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "ctrl+a", "type", "--delay", "50", "102030"}), 0);
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "Return"}), 0);
  EXPECT_TRUE(test::WaitUntil([&] { return RowOf(window, 300, band, band + 4, kTyped) >= 0; }, 15000))
      << "the typed colour is not the first band";
  EXPECT_TRUE(test::WaitUntil([&] { return RowOf(window, 300, band + 20, band + 24, kPicked) >= 0; }, 15000))
      << "the picked colour did not move down to the second band";

  // Closing asks; Enter answers OK and the picker ends, writing its settings.
  client->RequestClose(window);
  test::ProcessEventsFor(500);
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "Return"}), 0);
  ASSERT_TRUE(picker->waitForFinished(10000)) << "the picker did not end after the close question";
  EXPECT_EQ(picker->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(picker->exitCode(), 0);
  EXPECT_TRUE(test::ReadAll(config + "/Huevane.cfg").contains("Hotkey=32856\r\n"));
}

}  // namespace
}  // namespace huevane
