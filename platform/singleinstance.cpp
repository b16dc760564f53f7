#include "platform/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace huevane {

namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kPick[] = "pick\n";
constexpr char kDone[] = "ok\n";

}  // namespace

TSingleInstance::TSingleInstance(QString directory, QString name, QObject *parent)
    : QObject(parent), FDirectory(std::move(directory)), FName(std::move(name)) {}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::SocketPath() const { return FDirectory + QLatin1Char('/') + FName + ".socket"; }
QString TSingleInstance::LockPath() const { return FDirectory + QLatin1Char('/') + FName + ".lock"; }

QString TSingleInstance::DisplayKey(const QString &display) {
  QString key = display.trimmed();
  // Drop the screen number: every screen of a display shares one picker.
  const qsizetype colon = key.lastIndexOf(QLatin1Char(':'));
  const qsizetype dot = key.indexOf(QLatin1Char('.'), colon + 1);
  if (colon >= 0 && dot > colon) key.truncate(dot);
  key.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
  return key.isEmpty() ? QStringLiteral("default") : key;
}

QString TSingleInstance::DefaultDirectory(QString *problem) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
  // A folder of our own: a shared /tmp must not let another user pose as us.
  const QString dir = QDir::tempPath() + QStringLiteral("/huevane-%1").arg(::getuid());
  const QByteArray path = QFile::encodeName(dir);
  ::mkdir(path.constData(), 0700);
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
      (st.st_mode & 0077) != 0) {
    if (problem != nullptr) *problem = QStringLiteral("%1 is not a private folder of this user").arg(dir);
    return {};
  }
  return dir;
}

TSingleInstance::TRole TSingleInstance::Claim(int timeoutMs, TRequest request) {
  FLock = std::make_unique<QLockFile>(LockPath());
  // Held for the whole run; a lock left by a crashed instance is taken over because its
  // process is gone, never because it is old.
  FLock->setStaleLockTime(0);
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    if (FLock->tryLock(0)) {
      QLocalServer::removeServer(SocketPath());
      FServer = new QLocalServer(this);
      FServer->setSocketOptions(QLocalServer::UserAccessOption);
      if (!FServer->listen(SocketPath())) {
        FProblem = FServer->errorString();
        return TRole::Unguarded;
      }
      connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::Answer);
      return TRole::Primary;
    }
    if (FLock->error() != QLockFile::LockFailedError) {
      FProblem = QStringLiteral("cannot create %1").arg(LockPath());
      return TRole::Unguarded;
    }
    // Someone holds the lock; it may not be listening yet.
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (socket.waitForConnected(200)) {
      socket.write(request == TRequest::Pick ? kPick : kRaise);
      socket.flush();
      const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 500));
      while (!socket.canReadLine() && socket.waitForReadyRead(left)) {
      }
      if (socket.readLine() == kDone) return TRole::Secondary;
    }
    if (deadline.hasExpired()) return TRole::NoAnswer;
    QThread::msleep(50);
  }
}

void TSingleInstance::Answer() {
  while (QLocalSocket *socket = FServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > 64) socket->disconnectFromServer();
        return;
      }
      const QByteArray line = socket->readLine();
      if (line == kRaise || line == kPick) {
        socket->write(kDone);
        socket->flush();
        if (line == kPick) {
          emit PickRequested();
        } else {
          emit RaiseRequested();
        }
      }
      socket->disconnectFromServer();
    });
  }
}

}  // namespace huevane
