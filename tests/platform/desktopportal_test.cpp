// The portal's answers as they come over D-Bus: a session bus of the test's own, and a
// stand-in portal on a second connection that answers PickColor with what a faulty
// or hostile desktop might send.
#include "platform/desktopportal.h"
#include "tests/support/xdisplay.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace huevane {
namespace {

// Answers PickColor by a Response whose "color" is `Color`.
class TFakePortal : public QDBusVirtualObject {
public:
  // Keeps the fake's own connection, on which both the reply and the Response signal are sent.
  explicit TFakePortal(QDBusConnection bus) : FBus(std::move(bus)) {}
  // What each Response carries under color; the test sets it before every PickColor.
  QVariant Color;

  QString introspect(const QString &) const override { return {}; }
  // Handles only PickColor. It replies with the request path built from the caller's unique name
  // and its handle_token option, then emits Response with code 0 on that path.
  bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override {
    if (message.member() != QLatin1String("PickColor")) return false;
    const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
    // Drops the leading colon and turns dots into underscores, so :1.42 becomes 1_42.
    const QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                             .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    FBus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    QDBusMessage response =
        QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    response << 0u << QVariantMap{{QStringLiteral("color"), Color}};
    FBus.send(response);
    return true;
  }

private:
  QDBusConnection FBus;
};

// Wraps whatever fill writes in one D-Bus structure, so the variant goes out with a signature such
// as (ddd) or (iii).
QVariant Structure(const std::function<void(QDBusArgument &)> &fill) {
  QDBusArgument arg;
  arg.beginStructure();
  fill(arg);
  arg.endStructure();
  return QVariant::fromValue(arg);
}

TEST(DesktopPortalBus, PickColorTakesOnlyThreeDoubles) {
  QProcess daemon;
  daemon.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  // Runs a private session daemon and skips the test when none can be started; the first line the
  // daemon prints is its address.
  if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000)) GTEST_SKIP() << "no dbus-daemon";
  const QByteArray address = daemon.readLine().trimmed();
  // Pointing the session bus variable at the private daemon makes the portal under test talk to
  // the fake.
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
  int argc = 1;
  char name[] = "desktopportal_tests";
  char *argv[] = {name, nullptr};
  // QtDBus delivers replies and signals through the event loop, which needs an application object.
  QCoreApplication app(argc, argv);

  // A second, named connection lets the fake own the portal service name apart from the connection
  // the portal client uses.
  QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("fake portal"));
  ASSERT_TRUE(bus.isConnected());
  ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
  TFakePortal fake(bus);
  ASSERT_TRUE(bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &fake));

  const struct {
    const char *what;
    QVariant color;
    bool taken;
  } cases[] = {
      {"(ddd)", Structure([](QDBusArgument &a) { a << 0.2 << 0.4 << 0.6; }), true},
      {"(iii)", Structure([](QDBusArgument &a) { a << 1 << 2 << 3; }), false},
      {"(dd)", Structure([](QDBusArgument &a) { a << 0.2 << 0.4; }), false},
      {"(dddd)", Structure([](QDBusArgument &a) { a << 0.2 << 0.4 << 0.6 << 0.8; }), false},
      {"s", QStringLiteral("red"), false},
  };
  const std::unique_ptr<TDesktopPortal> portal = CreateDesktopPortal();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fake.Color = c.color;
    std::optional<TPortalAnswer> answer;
    portal->PickColor([&](const TPortalAnswer &a) { answer = a; });
    // The answer arrives through the callback; the test waits up to five seconds for it.
    ASSERT_TRUE(test::WaitUntil([&] { return answer.has_value(); }, 5000));
    EXPECT_EQ(answer->Kind, c.taken ? TPortalAnswer::Success : TPortalAnswer::Refused);
    if (c.taken) {
      EXPECT_EQ(answer->Rgb, (std::array<double, 3>{0.2, 0.4, 0.6}));
    }
  }
  // Removes the fake and its connection before stopping the daemon.
  bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
  QDBusConnection::disconnectFromBus(QStringLiteral("fake portal"));
  daemon.terminate();
  daemon.waitForFinished(5000);
}

}  // namespace
}  // namespace huevane
