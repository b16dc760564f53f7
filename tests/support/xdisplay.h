#pragma once
// The X display the tests run against: DISPLAY when it is set, otherwise an Xvfb of
// the test's own on a free display number (safe when ctest runs tests in parallel).

#include <QString>

class QGuiApplication;

namespace huevane::test {

// Starts Xvfb when needed and sets DISPLAY; the display name (":N"). Empty on failure.
// The screen is 640 × 480 unless HUEVANE_TEST_SCREEN gives another ("1280x800x24").
QString EnsureXDisplay();

// A QGuiApplication on the xcb platform, created on first use against EnsureXDisplay().
// Null when no display could be had.
QGuiApplication *EnsureGuiApp();

// Processes events until `done` holds or `timeoutMs` passes; the final value of `done`.
template <typename Pred>
bool WaitUntil(Pred done, int timeoutMs = 5000);

// Processes events for `ms` milliseconds.
void ProcessEventsFor(int ms);

}  // namespace huevane::test

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

template <typename Pred>
bool huevane::test::WaitUntil(Pred done, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return done();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}
