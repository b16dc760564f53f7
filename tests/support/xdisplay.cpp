#include "tests/support/xdisplay.h"

#include <QGuiApplication>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace huevane::test {

namespace {

pid_t g_xvfb = 0;
QGuiApplication *g_app = nullptr;

void DeleteApp() {
  delete g_app;
  g_app = nullptr;
}

void StopXvfb() {
  if (g_xvfb > 0) {
    ::kill(g_xvfb, SIGTERM);
    int status = 0;
    ::waitpid(g_xvfb, &status, 0);
    g_xvfb = 0;
  }
}

// Xvfb writes its display number to the descriptor given with -displayfd once it accepts
// connections.
QString StartXvfb() {
  // A test that needs room for several windows asks for a larger screen.
  const QByteArray screen =
      qEnvironmentVariableIsEmpty("HUEVANE_TEST_SCREEN") ? QByteArray("640x480x24") : qgetenv("HUEVANE_TEST_SCREEN");
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    ::dup2(fds[1], 3);  // dup2 clears close-on-exec for the copy
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, 2);
    ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.constData(), "-nolisten", "tcp", "-noreset",
             static_cast<char *>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  g_xvfb = pid;
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (number.empty() || number.back() != '\n') {
    if (::poll(&p, 1, 15000) <= 0) break;
    char c = 0;
    if (::read(fds[0], &c, 1) != 1) break;
    number += c;
  }
  ::close(fds[0]);
  if (number.empty() || number.back() != '\n') {
    StopXvfb();
    return {};
  }
  number.pop_back();
  return QStringLiteral(":") + QString::fromStdString(number);
}

}  // namespace

QString EnsureXDisplay() {
  static QString name = [] {
    const QString given = qEnvironmentVariable("DISPLAY");
    if (!given.isEmpty()) return given;
    const QString started = StartXvfb();
    if (!started.isEmpty()) {
      qputenv("DISPLAY", started.toLocal8Bit());
      std::atexit(StopXvfb);
    }
    return started;
  }();
  return name;
}

QGuiApplication *EnsureGuiApp() {
  if (g_app != nullptr) return g_app;
  if (EnsureXDisplay().isEmpty()) return nullptr;
  qputenv("QT_QPA_PLATFORM", "xcb");
  static int argc = 1;
  static char arg0[] = "huevane-tests";
  static char *argv[] = {arg0, nullptr};
  g_app = new QGuiApplication(argc, argv);
  // Registered after Qt's own start-up, so it runs before their clean-up and before Xvfb stops.
  std::atexit(DeleteApp);
  return g_app;
}

void ProcessEventsFor(int ms) {
  const QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

}  // namespace huevane::test
