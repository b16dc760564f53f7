// Any bytes that another process sends to the running picker's socket: the picker never
// crashes, and it comes forward exactly when asked with "raise".

#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct TServer {
  std::unique_ptr<QCoreApplication> app;
  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<huevane::TSingleInstance> instance;
  int raises = 0;
};

TServer &Server() {
  static TServer server = [] {
    static int argc = 1;
    static char name[] = "fuzz_instancemessage";
    static char *argv[] = {name, nullptr};
    TServer s;
    s.app = std::make_unique<QCoreApplication>(argc, argv);
    s.folder = std::make_unique<QTemporaryDir>();
    s.instance = std::make_unique<huevane::TSingleInstance>(s.folder->path(), QStringLiteral("fuzz"));
    if (s.instance->Claim(1000) != huevane::TSingleInstance::TRole::Primary) std::abort();
    return s;
  }();
  static const bool connected = [] {
    QObject::connect(server.instance.get(), &huevane::TSingleInstance::RaiseRequested, [] { ++server.raises; });
    return true;
  }();
  (void)connected;
  return server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  TServer &server = Server();
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const int raisesBefore = server.raises;

  QLocalSocket socket;
  socket.connectToServer(server.instance->SocketPath());
  if (!socket.waitForConnected(1000)) std::abort();
  socket.write(bytes);
  socket.flush();
  // The answer, the server hanging up, or (for a request still incomplete) a short wait.
  const QDeadlineTimer deadline(20);
  while (socket.state() == QLocalSocket::ConnectedState && !socket.canReadLine() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  socket.abort();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Raised exactly when the first line is the request to.
  if ((server.raises != raisesBefore) != bytes.startsWith("raise\n")) std::abort();
  return 0;
}
