/*
 * Talks to the freedesktop desktop portal over the session D-Bus to take a screenshot, pick a
 * colour and bind a global shortcut. Each call goes through Request, which adds a handle token. It
 * also makes a TRequestWaiter listen for Response on the predicted request path before calling,
 * then follows the path the call returns if that differs. The waiter finishes once, by Response, a
 * failed call or an optional timeout, and then deletes itself; Classify turns its code and error
 * into a TPortalAnswer. One TShortcutListener at a time relays Activated signals for the bound
 * session and shortcut id.
 */
#include "platform/desktopportal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

namespace huevane {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
// Codes of our own beside the portal's 0..2: the call itself failed (the portal never
// ran the request), or its answer did not come in time.
constexpr uint kCallFailed = 0xFFFFFFFF;
constexpr uint kTimedOut = 0xFFFFFFFE;

// One entry of a GlobalShortcuts list: a(sa{sv}).
struct TShortcutEntry {
  QString Id;
  QVariantMap Properties;
};

}  // namespace
}  // namespace huevane

// Declared at global scope; with the registration in TDBusPortal's constructor, it lets QVariant
// carry a QList<TShortcutEntry> as a(sa{sv}) in CreateSession.
Q_DECLARE_METATYPE(huevane::TShortcutEntry)

namespace huevane {
namespace {

// The order, Id then Properties, must match (sa{sv}); the reader below uses the same order.
QDBusArgument &operator<<(QDBusArgument &arg, const TShortcutEntry &entry) {
  arg.beginStructure();
  arg << entry.Id << entry.Properties;
  arg.endStructure();
  return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, TShortcutEntry &entry) {
  arg.beginStructure();
  arg >> entry.Id >> entry.Properties;
  arg.endStructure();
  return arg;
}

// Waits for the Response signal of one portal request object.
class TRequestWaiter : public QObject {
  Q_OBJECT

public:
  TRequestWaiter(QObject *parent, std::function<void(uint, const QVariantMap &)> done)
      : QObject(parent), FDone(std::move(done)) {}

  // Drops any earlier Response subscription before connecting to `path`, so one waiter never
  // answers for two request objects.
  bool Listen(const QString &path) {
    if (!FPath.isEmpty()) {
      QDBusConnection::sessionBus().disconnect(kService, FPath, kRequest, QStringLiteral("Response"), this,
                                               SLOT(Response(uint, QVariantMap)));
    }
    FPath = path;
    return QDBusConnection::sessionBus().connect(kService, FPath, kRequest, QStringLiteral("Response"), this,
                                                 SLOT(Response(uint, QVariantMap)));
  }
  QString Path() const { return FPath; }

  // Ends the request without an answer from the portal.
  void Finish(uint code, const QVariantMap &results) {
    // Response, a failed call and the timer can all end the request; only the first reaches FDone.
    if (FFinished) return;
    FFinished = true;
    QDBusConnection::sessionBus().disconnect(kService, FPath, kRequest, QStringLiteral("Response"), this,
                                             SLOT(Response(uint, QVariantMap)));
    // FDone is moved out so the callback runs once; deleteLater only deletes after control returns
    // to the event loop, so `done` runs on a live object.
    auto done = std::move(FDone);
    deleteLater();
    if (done) done(code, results);
  }

public slots:
  void Response(uint code, const QVariantMap &results) { Finish(code, results); }

private:
  std::function<void(uint, const QVariantMap &)> FDone;
  QString FPath;
  bool FFinished = false;
};

// Relays GlobalShortcuts' Activated signal for one session and shortcut.
class TShortcutListener : public QObject {
  Q_OBJECT

public:
  TShortcutListener(QObject *parent, QString id, std::function<void()> activated)
      : QObject(parent), FId(std::move(id)), FActivated(std::move(activated)) {
    // The whole message: a slot with the signal's own parameter types is refused here.
    QDBusConnection::sessionBus().connect(kService, kPath, kShortcuts, QStringLiteral("Activated"), this,
                                          SLOT(Activated(QDBusMessage)));
  }
  // The session whose activations count; BindShortcut sets a predicted path and replaces it with
  // the portal's session_handle on success.
  QString Session;

public slots:
  void Activated(const QDBusMessage &message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2) return;
    // The session may arrive as an object path or a plain string, so both are compared as text.
    const QString session = arguments[0].canConvert<QDBusObjectPath>() ? arguments[0].value<QDBusObjectPath>().path()
                                                                       : arguments[0].toString();
    if (session == Session && arguments[1].toString() == FId && FActivated) FActivated();
  }

private:
  QString FId;
  std::function<void()> FActivated;
};

class TDBusPortal final : public QObject, public TDesktopPortal {
public:
  TDBusPortal() {
    qDBusRegisterMetaType<TShortcutEntry>();
    qDBusRegisterMetaType<QList<TShortcutEntry>>();
  }

  void Screenshot(TPortalDone done) override {
    // An empty parent-window argument and a non-interactive shot with a 30 s limit.
    Request(QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"), {QString()},
            {{QStringLiteral("interactive"), false}}, 30000,
            [done](uint code, const QVariantMap &results, const QString &error) {
              TPortalAnswer answer = Classify(code, error);
              answer.Uri = results.value(QStringLiteral("uri")).toString();
              done(answer);
            });
  }

  void PickColor(TPortalDone done) override {
    // Timeout 0 sets no timer, so the wait lasts as long as the user takes to pick.
    Request(QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"), {QString()}, {}, 0,
            [done](uint code, const QVariantMap &results, const QString &error) {
              TPortalAnswer answer = Classify(code, error);
              const QVariant color = results.value(QStringLiteral("color"));
              if (answer.Kind == TPortalAnswer::Success) {
                // Read only as (ddd): libdbus aborts the program on a read of the wrong type.
                const QDBusArgument arg =
                    color.canConvert<QDBusArgument>() ? color.value<QDBusArgument>() : QDBusArgument();
                if (arg.currentSignature() != QLatin1String("(ddd)")) {
                  // A missing or differently typed colour turns a success into Refused and leaves
                  // Rgb unread.
                  answer.Kind = TPortalAnswer::Refused;
                  answer.Error = QStringLiteral("the portal's answer holds no colour");
                } else {
                  arg.beginStructure();
                  arg >> answer.Rgb[0] >> answer.Rgb[1] >> answer.Rgb[2];
                  arg.endStructure();
                }
              }
              done(answer);
            });
  }

  bool HasGlobalShortcuts() override {
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kShortcuts << QStringLiteral("version");
    // Blocks for at most one second; any reply other than a normal reply, an error included, means
    // no shortcuts.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage;
  }

  void BindShortcut(const QString &sessionToken, const QString &id, const QString &description,
                    const QString &preferredTrigger, std::function<void()> activated, TPortalDone done) override {
    // Each bind replaces the previous listener. The QPointer lets the reply callback see null if a
    // later bind deleted this one.
    delete FListener;
    FListener = new TShortcutListener(this, id, std::move(activated));
    QPointer<TShortcutListener> listener = FListener;
    const QList<TShortcutEntry> shortcuts{
        {id, {{QStringLiteral("description"), description}, {QStringLiteral("preferred_trigger"), preferredTrigger}}}};
    // The session's path by the portal's rule; the answer names it too.
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Example: unique name ":1.42" and token "tok" give ".../session/1_42/tok".
    FListener->Session = QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2")
                             .arg(bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_')), sessionToken);
    // The shortcuts go with CreateSession: some desktops register them only from there.
    Request(kShortcuts, QStringLiteral("CreateSession"), {},
            {{QStringLiteral("session_handle_token"), sessionToken},
             {QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts)}},
            30000, [done, listener](uint code, const QVariantMap &results, const QString &error) {
              TPortalAnswer answer = Classify(code, error);
              const QVariant session = results.value(QStringLiteral("session_handle"));
              const QString path =
                  session.canConvert<QDBusObjectPath>() ? session.value<QDBusObjectPath>().path() : session.toString();
              // The predicted path is kept unless the call succeeded and the answer holds
              // something that looks like an object path.
              if (answer.Kind == TPortalAnswer::Success && listener && path.startsWith(QLatin1Char('/'))) {
                listener->Session = path;
              }
              done(answer);
            });
  }

private:
  // An error with code 0 means the call never reached the portal (Unavailable). An error with
  // another code, a timeout, is Refused. Code 0 without an error is Success. Any other portal code
  // is Refused with the code in the message.
  static TPortalAnswer Classify(uint code, const QString &error) {
    TPortalAnswer answer;
    if (!error.isEmpty()) {
      answer.Kind = code == 0 ? TPortalAnswer::Unavailable : TPortalAnswer::Refused;
      answer.Error = error;
    } else if (code == 0) {
      answer.Kind = TPortalAnswer::Success;
    } else {
      answer.Kind = TPortalAnswer::Refused;
      answer.Error = QStringLiteral("the desktop answered %1").arg(code);
    }
    return answer;
  }

  // Calls `method` with `arguments` and `options` (a handle token added) and waits for
  // the request's Response; `timeoutMs` 0 waits as long as the user takes.
  void Request(const QString &interface, const QString &method, const QVariantList &arguments, QVariantMap options,
               int timeoutMs, std::function<void(uint, const QVariantMap &, const QString &)> done) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
      // Reported like a failed call, code 0 with an error, so Classify gives Unavailable.
      done(0, {}, QStringLiteral("no session bus: %1").arg(bus.lastError().message()));
      return;
    }
    // A counter plus a random number keeps tokens distinct within the process and unlikely to
    // repeat across runs.
    const QString token =
        QStringLiteral("huevane%1_%2").arg(++FRequests).arg(QRandomGenerator::global()->bounded(1 << 30));
    options.insert(QStringLiteral("handle_token"), token);
    // Maps the waiter's codes for Classify. A failed call becomes code 0 with its error. A timeout
    // keeps kTimedOut with an error and no results. A Response passes its code and results with no
    // error.
    auto *waiter = new TRequestWaiter(this, [done](uint code, const QVariantMap &results) {
      const QString error = results.value(QStringLiteral("error")).toString();
      if (code == kCallFailed) {
        done(0, {}, error);
      } else if (code == kTimedOut) {
        done(code, {}, error);
      } else {
        done(code, results, {});
      }
    });
    // Listening starts before the call, so a quick answer is not missed.
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    // Built like the session path: sender name without ':' and dots as underscores, then the
    // token.
    waiter->Listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    call.setArguments(QVariantList(arguments) << options);
    // The watcher is the waiter's child; the D-Bus call has its own 30 s limit apart from
    // `timeoutMs`.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 30000), waiter);
    QPointer<TRequestWaiter> guard = waiter;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, waiter, [guard](QDBusPendingCallWatcher *w) {
      w->deleteLater();
      // The waiter may already have finished and been deleted by a fast Response or the timer.
      if (!guard) return;
      const QDBusPendingReply<QDBusObjectPath> reply = *w;
      if (reply.isError()) {
        guard->Finish(kCallFailed, {{QStringLiteral("error"), reply.error().message()}});
        return;
      }
      // If the returned handle differs from the predicted one, listening moves to it.
      if (reply.value().path() != guard->Path()) guard->Listen(reply.value().path());
    });
    if (timeoutMs > 0) {
      // The timer is the waiter's child, and Finish ignores it after an earlier ending.
      QTimer::singleShot(timeoutMs, waiter, [guard] {
        if (guard) guard->Finish(kTimedOut, {{QStringLiteral("error"), QStringLiteral("the desktop did not answer")}});
      });
    }
  }

  // Counts requests so each handle token differs.
  int FRequests = 0;
  // A Qt child of the portal, deleted and replaced by each BindShortcut.
  TShortcutListener *FListener = nullptr;
};

}  // namespace

std::unique_ptr<TDesktopPortal> CreateDesktopPortal() { return std::make_unique<TDBusPortal>(); }

}  // namespace huevane

#include "desktopportal.moc"
