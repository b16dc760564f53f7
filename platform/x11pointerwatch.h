#pragma once
// Tells where the pointer is and when it moves, without asking the X server again and
// again: the RECORD extension hands over the server's own pointer-motion events, whatever
// made them (a device, XTEST, or another client's WarpPointer, which makes no raw XInput2
// event). Once started, the recording runs until Stop. Its events queue up unread in the
// socket while nobody watches, so a moving pointer wakes nothing: the live display's tick
// takes the last place from them. Only a watch for the next move listens to the socket.
// The server sends recorded events only when it flushes some client's output, which a
// move over a window nobody watches would not cause: the watch's control connection
// therefore takes the root's own motion events too, unread while the tick runs.

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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

  // The pointer's place (relative to the root of the screen it is on). The first call
  // starts the recording and asks the server once; later ones read what the recording has
  // queued, without waiting and without a request. Empty when the recording cannot run
  // (the server has gone, or refused it): ask the server instead.
  std::optional<QPoint> Place();

  // Calls `moved` once, from the event loop, at the pointer's first move away from
  // `from`; when it has already left `from`, at the next turn of the loop. Replaces the
  // previous watch. When the recording ends meanwhile, `moved` is called too, so that the
  // caller turns to asking. False when the recording cannot run.
  bool Watch(QPoint from, std::function<void()> moved);
  // Ends the watch without a call, and the recording.
  void Stop();
  bool Watching() const { return static_cast<bool>(FMoved); }
  bool Recording() const { return FRecording; }

  // The connections, for counting the requests sent on them, and the recording context.
  xcb_connection_t *ControlConnection() const { return FControl; }
  xcb_connection_t *DataConnection() const { return FData; }
  std::uint32_t Context() const { return FContext; }

private:
  TX11PointerWatch(xcb_connection_t *control, xcb_connection_t *data, std::uint32_t root, std::uint32_t context);
  bool Record();
  // Reads what the socket holds into FPlace; ends the recording when the stream has.
  void Drain();
  void EndRecording();
  void Disarm();
  void DataArrived();
  void ControlArrived();
  // Ends the watch and makes its call.
  void Fire();
  // Drops what the control connection holds; true when it held a motion event.
  bool DrainControl();

  xcb_connection_t *FControl = nullptr;
  xcb_connection_t *FData = nullptr;
  std::uint32_t FRoot = 0;
  std::uint32_t FContext = 0;
  std::unique_ptr<QSocketNotifier> FNotifier;         // enabled only while watching
  std::unique_ptr<QSocketNotifier> FControlNotifier;  // the same
  bool FRecording = false;
  bool FFailed = false;    // the server refused or has gone: not tried again
  unsigned FSequence = 0;  // of the EnableContext whose replies carry the motion
  QPoint FPlace;           // where the recording last saw the pointer
  QPoint FWatchFrom;
  std::function<void()> FMoved;
};

}  // namespace huevane
