// The single-instance rule between real processes of the picker.
#include "tests/support/pickertest.h"

#include <QProcess>

#include <memory>

namespace huevane {
namespace {

class PickerProcesses : public test::PickerTest {
protected:
  // Kills every picker this test started and waits for it, so none outlives the test and disturbs
  // the next one.
  void TearDown() override {
    for (auto &p : pickers) {
      p->kill();
      p->waitForFinished(5000);
    }
  }

  QProcess &Start() {
    pickers.push_back(std::make_unique<QProcess>());
    QProcess &p = *pickers.back();
    // The child's error output goes straight to the test's own, leaving standard output on the
    // process.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    EXPECT_TRUE(test::StartPicker(p, env));
    return p;
  }

  std::size_t Windows() { return client->FindWindows(test::kPickerTitle).size(); }

  bool WaitForWindows(std::size_t n, int ms = 10000) {
    return test::WaitUntil([&] { return Windows() == n; }, ms);
  }

  std::vector<std::unique_ptr<QProcess>> pickers;
};

// Starts two pickers at once: one must end by itself with exit code 0, and the other must stay
// running with a single window.
TEST_F(PickerProcesses, StartsAtTheSameMomentGiveOneWindow) {
  for (int round = 0; round < 3; ++round) {
    QProcess &a = Start();
    QProcess &b = Start();
    ASSERT_TRUE(
        test::WaitUntil([&] { return a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning; }, 15000))
        << "round " << round << ": neither start ended";
    QProcess &ended = a.state() == QProcess::NotRunning ? a : b;
    QProcess &running = &ended == &a ? b : a;
    EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ended.exitCode(), 0);
    EXPECT_TRUE(WaitForWindows(1)) << "round " << round;
    // Waits 300 ms more so that a second window which shows up late is still caught.
    test::ProcessEventsFor(300);
    EXPECT_EQ(Windows(), 1u) << "round " << round;
    EXPECT_EQ(running.state(), QProcess::Running);
    running.terminate();
    running.waitForFinished(5000);
    // No window may remain before the next round, or that round's count would be off.
    ASSERT_TRUE(WaitForWindows(0));
  }
}

TEST_F(PickerProcesses, CrashedInstanceDoesNotBlockTheNext) {
  QProcess &first = Start();
  ASSERT_TRUE(WaitForWindows(1));
  first.kill();  // no clean-up: its lock file and socket stay behind
  first.waitForFinished(5000);
  ASSERT_TRUE(WaitForWindows(0));
  QProcess &next = Start();
  EXPECT_TRUE(WaitForWindows(1)) << "the next start must take over";
  EXPECT_EQ(next.state(), QProcess::Running);
}

}  // namespace
}  // namespace huevane
