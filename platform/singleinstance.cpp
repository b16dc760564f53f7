#include "platform/singleinstance.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace huevane {

namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kPick[] = "pick\n";
constexpr char kDone[] = "ok\n";
constexpr qsizetype kLongestLine = 64;

// A lock file nobody could have just begun to write: Qt fills it in right after making it.
constexpr qint64 kUnreadableLockAgeMs = 1000;

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Empty when `path` is a folder of this user's that no one else may enter, else why not.
QString PrivateFolderProblem(const QString &path, bool followLink) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if ((followLink ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) {
    return SystemError(errno);
  }
  if (!S_ISDIR(st.st_mode)) return QStringLiteral("not a folder");
  if (st.st_uid != ::getuid()) return QStringLiteral("owned by user %1").arg(st.st_uid);
  if ((st.st_mode & 0077) != 0)
    return QStringLiteral("mode %1, open to others").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
  return {};
}

bool FillAddress(const QString &path, sockaddr_un &address) {
  const QByteArray name = QFile::encodeName(path);
  address = {};
  address.sun_family = AF_UNIX;
  if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return true;
}

// Sends `request` and reads the answer's line, all within `deadline`; empty on failure.
QByteArray Ask(const QString &path, const char *request, int connectMs, const QDeadlineTimer &deadline) {
  sockaddr_un address;
  if (!FillAddress(path, address)) return {};
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return {};
  QByteArray answer;
  auto wait = [&](short events, int ms) {
    pollfd p{fd, events, 0};
    return ::poll(&p, 1, ms) == 1 && (p.revents & events) != 0;
  };
  if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 ||
      (errno == EINPROGRESS && wait(POLLOUT, connectMs))) {
    const std::size_t length = std::strlen(request);
    if (::send(fd, request, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length)) {
      const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 500));
      const QDeadlineTimer reply(left);
      while (!answer.contains('\n') && answer.size() < kLongestLine &&
             wait(POLLIN, static_cast<int>(std::max<qint64>(reply.remainingTime(), 0)))) {
        char buffer[16];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, n);
      }
    }
  }
  ::close(fd);
  return answer;
}

}  // namespace

struct TSingleInstance::TClient {
  int Fd = -1;
  std::unique_ptr<QSocketNotifier> Notifier;
  std::unique_ptr<QTimer> Timeout;
  QByteArray Line;
};

TSingleInstance::TSingleInstance(QString directory, QString name, QObject *parent)
    : QObject(parent), FDirectory(std::move(directory)), FName(std::move(name)) {}

TSingleInstance::~TSingleInstance() {
  for (const auto &client : FClients) ::close(client->Fd);
  FClients.clear();
  FListenNotifier.reset();
  if (FListener >= 0) {
    ::close(FListener);
    ::unlink(QFile::encodeName(SocketPath()).constData());
  }
}

QString TSingleInstance::SocketPath() const { return FDirectory + QLatin1Char('/') + FName + ".socket"; }
QString TSingleInstance::LockPath() const { return FDirectory + QLatin1Char('/') + FName + ".lock"; }

QString TSingleInstance::DisplayKey(const QString &display) {
  QString key = display.trimmed();
  // Drop the screen number: every screen of a display shares one picker.
  const qsizetype colon = key.lastIndexOf(QLatin1Char(':'));
  const qsizetype dot = key.indexOf(QLatin1Char('.'), colon + 1);
  if (colon >= 0 && dot > colon) key.truncate(dot);
  // One '_' for each character that is not A-Z, a-z, 0-9, '_', '.' or '-' (a surrogate pair
  // is one character).
  QString safe;
  safe.reserve(key.size());
  for (qsizetype i = 0; i < key.size(); ++i) {
    const char16_t c = key[i].unicode();
    const bool keep =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
    if (keep) {
      safe += key[i];
    } else {
      safe += QLatin1Char('_');
      if (key[i].isHighSurrogate() && i + 1 < key.size() && key[i + 1].isLowSurrogate()) ++i;
    }
  }
  return safe.isEmpty() ? QStringLiteral("default") : safe;
}

QString TSingleInstance::DefaultDirectory(QString *problem) {
  // Another user who can write where the guard lives can pose as the running picker or
  // keep it from starting; both places must be ours alone.
  QString runtimeProblem;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    runtimeProblem = PrivateFolderProblem(runtime, true);
    if (runtimeProblem.isEmpty()) return runtime;
  }
  const QString dir = QDir::tempPath() + QStringLiteral("/huevane-%1").arg(::getuid());
  ::mkdir(QFile::encodeName(dir).constData(), 0700);
  const QString tempProblem = PrivateFolderProblem(dir, false);
  if (tempProblem.isEmpty()) return dir;
  if (problem != nullptr) {
    *problem = QStringLiteral("%1 is not a private folder of this user: %2").arg(dir, tempProblem);
    if (!runtimeProblem.isEmpty()) {
      *problem += QStringLiteral("; nor is XDG_RUNTIME_DIR %1: %2").arg(runtime, runtimeProblem);
    }
  }
  return {};
}

bool TSingleInstance::TakeUnreadableLock() {
  // A lock that names no process (empty after a crash or a full disk, or garbage) would
  // otherwise keep every later start out for good.
  qint64 pid = 0;
  QString host, application;
  if (FLock->getLockInfo(&pid, &host, &application)) return false;
  const QFileInfo info(LockPath());
  if (!info.exists()) return true;
  const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
  if (std::abs(age) < kUnreadableLockAgeMs) return false;
  // As Qt removes a stale lock: one remover at a time, never while its maker holds it.
  QLockFile removing(LockPath() + QStringLiteral(".rmlock"));
  return removing.tryLock(0) && FLock->removeStaleLockFile();
}

TSingleInstance::TRole TSingleInstance::Claim(int timeoutMs, TRequest request) {
  FLock = std::make_unique<QLockFile>(LockPath());
  // Held for the whole run; a lock left by a crashed instance is taken over because its
  // process is gone, never because it is old.
  FLock->setStaleLockTime(0);
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    if (FLock->tryLock(0)) return Listen() ? TRole::Primary : TRole::Unguarded;
    if (FLock->error() != QLockFile::LockFailedError) {
      FProblem = QStringLiteral("cannot create %1").arg(LockPath());
      return TRole::Unguarded;
    }
    if (TakeUnreadableLock()) continue;
    // Someone holds the lock; it may not be listening yet.
    if (Ask(SocketPath(), request == TRequest::Pick ? kPick : kRaise, 200, deadline) == kDone) {
      return TRole::Secondary;
    }
    if (deadline.hasExpired()) return TRole::NoAnswer;
    QThread::msleep(50);
  }
}

bool TSingleInstance::Listen() {
  const QByteArray path = QFile::encodeName(SocketPath());
  sockaddr_un address;
  if (!FillAddress(SocketPath(), address)) {
    FProblem = QStringLiteral("the socket path %1 is too long").arg(SocketPath());
    return false;
  }
  FListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // We hold the lock: a socket file left there is a crashed instance's.
  ::unlink(path.constData());
  if (FListener < 0 || ::bind(FListener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
      ::chmod(path.constData(), 0600) != 0 || ::listen(FListener, kMaxClients) != 0) {
    FProblem = QStringLiteral("cannot listen on %1: %2").arg(SocketPath(), SystemError(errno));
    if (FListener >= 0) ::close(FListener);
    FListener = -1;
    return false;
  }
  FListenNotifier = std::make_unique<QSocketNotifier>(FListener, QSocketNotifier::Read);
  connect(FListenNotifier.get(), &QSocketNotifier::activated, this, &TSingleInstance::Accept);
  return true;
}

void TSingleInstance::Accept() {
  for (;;) {
    const int fd = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    if (ClientCount() >= kMaxClients) {
      ::close(fd);
      continue;
    }
    auto client = std::make_unique<TClient>();
    TClient *c = client.get();
    c->Fd = fd;
    c->Notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(c->Notifier.get(), &QSocketNotifier::activated, this, [this, c] { Read(c); });
    // Only while someone is connected does the guard keep a timer.
    c->Timeout = std::make_unique<QTimer>();
    c->Timeout->setSingleShot(true);
    connect(c->Timeout.get(), &QTimer::timeout, this, [this, c] { Drop(c); });
    c->Timeout->start(kClientTimeoutMs);
    FClients.push_back(std::move(client));
  }
}

void TSingleInstance::Read(TClient *client) {
  char buffer[kLongestLine + 1];
  const ssize_t n = ::recv(client->Fd, buffer, sizeof buffer, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) {
    Drop(client);
    return;
  }
  client->Line.append(buffer, n);
  const qsizetype end = client->Line.indexOf('\n');
  if (end < 0) {
    if (client->Line.size() > kLongestLine) Drop(client);
    return;
  }
  const QByteArray line = client->Line.left(end + 1);
  const bool pick = line == kPick;
  if (pick || line == kRaise) ::send(client->Fd, kDone, sizeof kDone - 1, MSG_NOSIGNAL);
  Drop(client);
  if (pick) {
    emit PickRequested();
  } else if (line == kRaise) {
    emit RaiseRequested();
  }
}

void TSingleInstance::Drop(TClient *client) {
  const auto it = std::find_if(FClients.begin(), FClients.end(), [client](const auto &c) { return c.get() == client; });
  if (it == FClients.end()) return;
  // Taken out first: its notifier or timer may be the caller.
  std::unique_ptr<TClient> gone = std::move(*it);
  FClients.erase(it);
  gone->Notifier->setEnabled(false);
  gone->Timeout->stop();
  ::close(gone->Fd);
  gone->Notifier.release()->deleteLater();
  gone->Timeout.release()->deleteLater();
}

}  // namespace huevane
