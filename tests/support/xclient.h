#pragma once
// A second X client for the tests: paints windows with known pixels, holds key grabs
// and presses keys through XTEST, on a connection of its own.

#include "model/colormodel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace huevane::test {

class TXClient {
public:
  TXClient();  // connects to DISPLAY
  ~TXClient();
  TXClient(const TXClient &) = delete;
  TXClient &operator=(const TXClient &) = delete;

  bool Ok() const;
  xcb_connection_t *Connection() const { return FConnection; }
  std::uint32_t Root() const { return FRoot; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }

  // An undecorated window at (x, y) showing `pixel(col, row)` for each of its pixels;
  // returns once the server shows it.
  std::uint32_t ShowPicture(int x, int y, int width, int height, const std::function<TColor(int, int)> &pixel);
  void Destroy(std::uint32_t window);

  // The key code of a keysym (0 when no key produces it).
  std::uint8_t Keycode(std::uint32_t keysym);
  // The modifier bit of the row that holds `keysym` in the modifier map (0 when none).
  std::uint16_t ModifierOf(std::uint32_t keysym);
  // GrabKey on the root; 0 or the X error code.
  int GrabKey(std::uint8_t keycode, std::uint16_t modifiers);
  void UngrabKey(std::uint8_t keycode, std::uint16_t modifiers);

  // XTEST key presses; Sync() waits until the server has handled them.
  void Press(std::uint8_t keycode);
  void Release(std::uint8_t keycode);
  void Tap(const std::vector<std::uint8_t> &chord);  // press in order, release in reverse
  // Turns a lock key (Num_Lock, Caps_Lock) on or off by tapping it when needed.
  void SetLock(std::uint32_t keysym, bool on);
  bool LockOn(std::uint32_t keysym);
  void Sync();

  // Makes `keycode` produce `keysym` (as its only symbol); the server tells every client.
  void MapKey(std::uint8_t keycode, std::uint32_t keysym);
  // A key code that produces nothing now (0 when there is none).
  std::uint8_t UnusedKeycode();

  // Top-level windows (children of the root) titled exactly `title`, in stacking order.
  std::vector<std::uint32_t> FindWindows(const std::string &title, bool viewableOnly = true);
  // Position among the root's children, bottom first; -1 when not one of them.
  int StackingIndex(std::uint32_t window);
  bool IsViewable(std::uint32_t window);

  // A left-button click (XTEST) at the pointer's position.
  void Click();
  // The screen's pixel at (x, y) as the X server holds it (24-bit TrueColor).
  TColor Pixel(int x, int y);
  // The window's top-left corner in root coordinates.
  void WindowOrigin(std::uint32_t window, int &x, int &y);
  // Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).
  void RequestClose(std::uint32_t window);

  // Moves the pointer (XTEST motion) and reads it back.
  void MovePointer(int x, int y);
  void PointerPos(int &x, int &y);

private:
  xcb_connection_t *FConnection = nullptr;
  _XCBKeySymbols *FKeySymbols = nullptr;
  std::uint32_t FRoot = 0;
  std::uint8_t FDepth = 0;
  int FWidth = 0;
  int FHeight = 0;
};

}  // namespace huevane::test
