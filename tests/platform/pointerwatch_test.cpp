// The X11 sampler's pointer watch against a real X server: a still pointer costs no
// request and no wake-up, a moving one only the tick's screen read, and any move (a
// device through XTEST, or another client's warp) is told at once.
#include "platform/os.h"
#include "platform/osx11.h"
#include "platform/x11pointerwatch.h"
#include "tests/support/xclient.h"
#include "tests/support/xdisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace huevane {
namespace {

// Requests sent on a connection between two calls: a no-op's sequence number tells how
// many went before it.
class TRequestCount {
public:
  explicit TRequestCount(xcb_connection_t *c) : FConnection(c), FLast(xcb_no_operation(c).sequence) {}
  unsigned Since() {
    const unsigned now = xcb_no_operation(FConnection).sequence;
    return now - std::exchange(FLast, now) - 1;
  }

private:
  xcb_connection_t *FConnection;
  unsigned FLast;
};

// How many times the kernel has put any thread of this process on a CPU.
long long WakeUps() {
  long long total = 0;
  for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile file(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    if (fields.size() >= 3) total += fields[2].toLongLong();
  }
  return total;
}

// Runs the event loop for `ms` or until `done` is set, sleeping in between.
void RunLoop(int ms, const bool *done = nullptr) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  QTimer poll;
  if (done != nullptr) {
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (*done) loop.quit();
    });
    poll.start(1);
  }
  loop.exec();
}

class PointerWatch : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(test::EnsureGuiApp(), nullptr) << "no X display could be started";
    client = std::make_unique<test::TXClient>();
    ASSERT_TRUE(client->Ok());
    sampler = CreateColorSampler();
    ASSERT_TRUE(sampler);
    ASSERT_TRUE(sampler->CanWatchPointer()) << "the X server has no RECORD extension";
    client->MovePointer(100, 100);
    RunLoop(50);
  }

  // Watches from where the tick sees the pointer; the call sets `moved` and notes the time.
  void Watch() {
    moved = false;
    ASSERT_TRUE(sampler->WatchPointer(sampler->TickCursorPos(), [this] {
      EXPECT_FALSE(moved) << "one call per watch";
      moved = true;
      movedAt = clock.nsecsElapsed();
    }));
  }

  // Moves the pointer as a device does: no round trip of any client follows, so nothing
  // else makes the server flush what it recorded.
  void DeviceMove(int x, int y) {
    xcb_test_fake_input(client->Connection(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, client->Root(),
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    xcb_flush(client->Connection());
  }

  TX11PointerWatch *Recording() {
    auto *x11 = dynamic_cast<TColorSamplerX11 *>(sampler.get());
    return x11 != nullptr ? x11->PointerWatch() : nullptr;
  }

  std::unique_ptr<test::TXClient> client;
  std::unique_ptr<TColorSampler> sampler;
  bool moved = false;
  qint64 movedAt = 0;
  QElapsedTimer clock;
};

TEST_F(PointerWatch, AStillPointerAsksNothingAndWakesNothing) {
  auto *x11 = dynamic_cast<TColorSamplerX11 *>(sampler.get());
  ASSERT_NE(x11, nullptr);
  EXPECT_EQ(sampler->TickCursorPos(), QPoint(100, 100));  // the recording starts
  TRequestCount screen(x11->ScreenConnection()), control(Recording()->ControlConnection());
  const std::uint64_t data = xcb_total_written(Recording()->DataConnection());

  // A second of still ticks, then the rest.
  for (int i = 0; i < 10; ++i) {
    RunLoop(100);
    EXPECT_EQ(sampler->TickCursorPos(), QPoint(100, 100));
  }
  Watch();
  const long long before = WakeUps();
  RunLoop(3000);
  const long long wakeUps = WakeUps() - before;
  EXPECT_EQ(screen.Since(), 0u);
  EXPECT_EQ(control.Since(), 0u);
  EXPECT_EQ(xcb_total_written(Recording()->DataConnection()), data);
  // The loop's own end is one; a 100 ms poll would be thirty.
  EXPECT_LE(wakeUps, 4) << "wake-ups over 3 s";
  EXPECT_FALSE(moved);
}

// While the tick runs the motion queues unread: each moved tick sends the screen read
// and nothing else, and a still one nothing at all.
TEST_F(PointerWatch, AMovingPointersTicksSendOnlyTheScreenRead) {
  auto *x11 = dynamic_cast<TColorSamplerX11 *>(sampler.get());
  ASSERT_NE(x11, nullptr);
  ASSERT_EQ(sampler->TickCursorPos(), QPoint(100, 100));
  TRequestCount screen(x11->ScreenConnection()), control(Recording()->ControlConnection());
  const std::uint64_t data = xcb_total_written(Recording()->DataConnection());
  for (int i = 1; i <= 10; ++i) {
    // Several moves between two ticks: the last one counts.
    DeviceMove(100 + i, 90);
    DeviceMove(100 + i, 100);
    RunLoop(100);
    const QPoint p = sampler->TickCursorPos();
    EXPECT_EQ(p, QPoint(100 + i, 100));
    EXPECT_FALSE(sampler->ReadBlock(TRect{p.x() - 5, p.y() - 5, p.x() + 6, p.y() + 6}).Pixels.empty());
    EXPECT_EQ(screen.Since(), 1u) << "tick " << i;
  }
  EXPECT_EQ(control.Since(), 0u) << "no QueryPointer";
  EXPECT_EQ(xcb_total_written(Recording()->DataConnection()), data);
  // A read at the pick still asks where the pointer is.
  EXPECT_EQ(sampler->CursorPos(), QPoint(110, 100));
  EXPECT_EQ(screen.Since(), 1u);
}

TEST_F(PointerWatch, AMoveAfterLongStillnessIsToldAtOnce) {
  Watch();
  RunLoop(2000);
  ASSERT_FALSE(moved);
  clock.start();
  DeviceMove(101, 100);
  RunLoop(1000, &moved);
  ASSERT_TRUE(moved);
  EXPECT_LT(movedAt / 1000000, 100) << "ms from the move to the call";
  EXPECT_EQ(sampler->TickCursorPos(), QPoint(101, 100));

  // Told once: later moves wait for the next watch.
  client->MovePointer(150, 120);
  RunLoop(200);
  Watch();
  client->MovePointer(151, 120);
  RunLoop(1000, &moved);
  EXPECT_TRUE(moved);
}

TEST_F(PointerWatch, AnotherClientsWarpIsTold) {
  Watch();
  RunLoop(1500);
  clock.start();
  // A warp makes no raw input event; the server's motion event is what is seen.
  xcb_warp_pointer(client->Connection(), XCB_NONE, client->Root(), 0, 0, 0, 0, 300, 200);
  client->Sync();
  RunLoop(1000, &moved);
  ASSERT_TRUE(moved);
  EXPECT_LT(movedAt / 1000000, 100) << "ms from the warp to the call";
  EXPECT_EQ(sampler->TickCursorPos(), QPoint(300, 200));

  // While ticking, unwatched: the next tick has it.
  xcb_warp_pointer(client->Connection(), XCB_NONE, client->Root(), 0, 0, 0, 0, 310, 210);
  client->Sync();
  RunLoop(100);
  EXPECT_EQ(sampler->TickCursorPos(), QPoint(310, 210));
}

// The recording can end without the sampler's say (here another client disables it):
// a resting tick is woken, and the next tick asks the server and records again.
TEST_F(PointerWatch, AnEndedRecordingFallsBackToAsking) {
  Watch();
  ASSERT_TRUE(Recording()->Recording());
  xcb_record_disable_context(client->Connection(), Recording()->Context());
  client->Sync();
  RunLoop(1000, &moved);
  EXPECT_TRUE(moved) << "the resting tick is woken";

  client->MovePointer(140, 150);
  EXPECT_EQ(sampler->TickCursorPos(), QPoint(140, 150));
  EXPECT_TRUE(Recording()->Recording());
  client->MovePointer(141, 150);
  RunLoop(100);
  EXPECT_EQ(sampler->TickCursorPos(), QPoint(141, 150));
}

TEST_F(PointerWatch, AMoveBeforeTheWatchAndAStoppedWatch) {
  // The caller saw the pointer elsewhere: told at the next turn of the loop.
  moved = false;
  ASSERT_TRUE(sampler->WatchPointer(QPoint(5, 5), [this] { moved = true; }));
  EXPECT_FALSE(moved) << "never from inside the call";
  RunLoop(500, &moved);
  EXPECT_TRUE(moved);

  Watch();
  sampler->StopWatchingPointer();
  EXPECT_FALSE(Recording()->Recording()) << "stopping ends the recording too";
  client->MovePointer(120, 130);
  RunLoop(300);
  EXPECT_FALSE(moved) << "a stopped watch calls nothing";
  EXPECT_EQ(sampler->TickCursorPos(), QPoint(120, 130)) << "a new recording starts where the pointer is";
}

// An X server started without RECORD: the watch says no, so the caller polls.
TEST(PointerWatchWithoutRecord, IsNotOffered) {
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(fds[1], 3);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, 2);
    ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-extension", "RECORD", "-nolisten", "tcp",
             static_cast<char *>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, 15000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  ASSERT_FALSE(number.empty()) << "Xvfb did not start";

  const QByteArray old = qgetenv("DISPLAY");
  qputenv("DISPLAY", QByteArray(":") + number.c_str());
  xcb_connection_t *c2 = xcb_connect(nullptr, nullptr);
  const std::uint32_t root = xcb_setup_roots_iterator(xcb_get_setup(c2)).data->root;
  EXPECT_EQ(TX11PointerWatch::Open(root), nullptr);
  xcb_disconnect(c2);
  qputenv("DISPLAY", old);
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace
}  // namespace huevane
