// The single-instance guard within one process; tests/platform/instance_process_test.cpp
// and the end-to-end tests run it between real processes.
#include "platform/singleinstance.h"
#include "tests/support/xdisplay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace huevane {
namespace {

void EnsureApp() {
  static int argc = 1;
  static char arg0[] = "platform-tests";
  static char *argv[] = {arg0, nullptr};
  if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
}

TEST(SingleInstance, DisplayKeys) {
  const std::pair<const char *, const char *> cases[] = {
      {":0", "_0"},
      {":0.0", "_0"},
      {":0.1", "_0"},
      {":12", "_12"},
      {"localhost:10.0", "localhost_10"},
      {"", "default"},
      {"/tmp/.X11-unix/X0", "_tmp_.X11-unix_X0"},
      {"host/unix:3", "host_unix_3"},
      // One '_' for a character outside the BMP, as for any other.
      {"h\U0001F600\u00e9:1", "h___1"},
  };
  for (const auto &[display, key] : cases) {
    EXPECT_EQ(TSingleInstance::DisplayKey(QString::fromUtf8(display)), key) << display;
  }
}

TEST(SingleInstance, DirectoryIsPrivateToTheUser) {
  QTemporaryDir tmp;
  const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTmp = qgetenv("TMPDIR");
  const QString runtime = tmp.path() + "/runtime";
  qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  QDir().mkdir(runtime);
  ::chmod(QFile::encodeName(runtime).constData(), 0700);
  qputenv("TMPDIR", tmp.path().toLocal8Bit());
  EXPECT_EQ(TSingleInstance::DefaultDirectory(), runtime);

  // A runtime folder others may enter is passed over for a folder of our own in the
  // temporary directory, as is no runtime folder at all ...
  const QString own = tmp.path() + QStringLiteral("/huevane-%1").arg(::getuid());
  ::chmod(QFile::encodeName(runtime).constData(), 0755);
  EXPECT_EQ(TSingleInstance::DefaultDirectory(), own);
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(TSingleInstance::DefaultDirectory(), own);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // ... which is refused when others may write into it, saying why in one line.
  ::chmod(QFile::encodeName(own).constData(), 0777);
  qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  QString problem;
  EXPECT_TRUE(TSingleInstance::DefaultDirectory(&problem).isEmpty());
  EXPECT_TRUE(problem.contains(own + " is not a private folder of this user: mode 0777")) << problem.toStdString();
  EXPECT_TRUE(problem.contains("XDG_RUNTIME_DIR " + runtime + ": mode 0755")) << problem.toStdString();
  EXPECT_FALSE(problem.contains('\n'));

  qputenv("XDG_RUNTIME_DIR", oldRuntime);
  if (oldRuntime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", oldTmp);
  if (oldTmp.isEmpty()) qunsetenv("TMPDIR");
}

// A guard that has become the primary one, in a folder of its own, counting the raise
// requests it answers.
class SingleInstancePrimary : public ::testing::Test {
protected:
  static void SetUpTestSuite() { EnsureApp(); }
  void SetUp() override {
    ASSERT_EQ(primary.Claim(1000), TSingleInstance::TRole::Primary);
    QObject::connect(&primary, &TSingleInstance::RaiseRequested, [this] { ++raised; });
  }

  QTemporaryDir tmp;
  TSingleInstance primary{tmp.path(), "huevane-test"};
  int raised = 0;
};

TEST_F(SingleInstancePrimary, AnswersOnlyTheRaiseRequest) {
  QLocalSocket junk, good;
  junk.connectToServer(primary.SocketPath());
  junk.write(QByteArray(100, 'x'));
  good.connectToServer(primary.SocketPath());
  good.write("raise\n");
  ASSERT_TRUE(test::WaitUntil([&] { return good.canReadLine(); }));
  EXPECT_EQ(good.readLine(), "ok\n");
  EXPECT_TRUE(test::WaitUntil([&] { return junk.state() == QLocalSocket::UnconnectedState; }))
      << "a client that talks nonsense is dropped";
  EXPECT_EQ(raised, 1);

  // While the primary holds the lock nobody else becomes primary; this one gets no
  // answer because the primary's thread is the one waiting.
  TSingleInstance second(tmp.path(), "huevane-test");
  EXPECT_EQ(second.Claim(300), TSingleInstance::TRole::NoAnswer);
}

TEST(SingleInstance, AnUnreadableLockIsStale) {
  EnsureApp();
  for (const QByteArray &content : {QByteArray(), QByteArray("garbage\n"), QByteArray("\0\0\0", 3)}) {
    QTemporaryDir tmp;
    TSingleInstance instance(tmp.path(), "huevane-test");
    QFile lock(instance.LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    lock.close();
    EXPECT_EQ(instance.Claim(3000), TSingleInstance::TRole::Primary) << content.toHex().toStdString();
  }
}

TEST_F(SingleInstancePrimary, DropsAndCapsClientsThatSayNothing) {
  // Silent clients fill the guard up to its cap and no further ...
  std::vector<std::unique_ptr<QLocalSocket>> silent;
  for (int i = 0; i < TSingleInstance::kMaxClients + 4; ++i) {
    silent.push_back(std::make_unique<QLocalSocket>());
    silent.back()->connectToServer(primary.SocketPath());
  }
  test::ProcessEventsFor(300);
  EXPECT_EQ(primary.ClientCount(), TSingleInstance::kMaxClients);
  // ... and are dropped once their time is up, after which a start is answered again.
  EXPECT_TRUE(test::WaitUntil([&] { return primary.ClientCount() == 0; }, TSingleInstance::kClientTimeoutMs + 2000));
  for (const auto &s : silent) {
    EXPECT_TRUE(test::WaitUntil([&] { return s->state() == QLocalSocket::UnconnectedState; }, 1000));
  }
  QLocalSocket good;
  good.connectToServer(primary.SocketPath());
  good.write("raise\n");
  ASSERT_TRUE(test::WaitUntil([&] { return good.canReadLine(); }));
  EXPECT_EQ(good.readLine(), "ok\n");
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace huevane
