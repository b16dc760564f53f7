#pragma once
// Tells when the pointer moves, without asking the X server again and again: the RECORD
// extension hands over the server's own pointer-motion events, whatever made them (a
// device, XTEST, or another client's WarpPointer, which makes no raw XInput2 event). The
// recording runs only while armed and stops at the first motion, so a moving pointer
// costs one notice, and a still one nothing at all.

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace huevane {

class TX11PointerWatch {
public:
  ~TX11PointerWatch();
  TX11PointerWatch(const TX11PointerWatch &) = delete;
  TX11PointerWatch &operator=(const TX11PointerWatch &) = delete;

  // Connects twice to the default display (RECORD needs a connection of its own for the
  // motion stream) and prepares the recording of the root of `root`'s screen. Null when the
  // display cannot be reached or has no RECORD extension.
  static std::unique_ptr<TX11PointerWatch> Open(std::uint32_t root);

  // Calls `moved` once, from the event loop, at the pointer's first move away from
  // `from`; when it has already left `from`, at the next turn of the loop. Replaces the
  // previous watch. False when the server has gone.
  bool Watch(QPoint from, std::function<void()> moved);
  // Ends the watch without a call.
  void Stop();
  bool Watching() const { return FArmed; }

  // The connections, for counting the requests sent on them.
  xcb_connection_t *ControlConnection() const { return FControl; }
  xcb_connection_t *DataConnection() const { return FData; }

private:
  TX11PointerWatch(xcb_connection_t *control, xcb_connection_t *data, std::uint32_t root, std::uint32_t context);
  void DataArrived();
  void Fire();

  xcb_connection_t *FControl = nullptr;
  xcb_connection_t *FData = nullptr;
  std::uint32_t FRoot = 0;
  std::uint32_t FContext = 0;
  std::unique_ptr<QSocketNotifier> FNotifier;
  bool FArmed = false;
  unsigned FSequence = 0;  // of the EnableContext whose replies carry the motion
  std::function<void()> FMoved;
};

}  // namespace huevane
