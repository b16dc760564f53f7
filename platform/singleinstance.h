#pragma once
// One running picker per user and display. The first start holds a lock file and
// answers on a local socket; a later start asks it to come to the front (or to pick a
// colour) and ends. Plain Unix sockets: the guard needs no network module.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;
class QSocketNotifier;
class QTimer;

namespace huevane {

class TSingleInstance : public QObject {
  Q_OBJECT

public:
  enum class TRole {
    Primary,    // we run; RaiseRequested arrives when another start asks
    Secondary,  // another instance runs and has been asked to come forward
    Unguarded,  // the guard could not be set up (Problem() says why); run anyway
    NoAnswer,   // another instance holds the lock but did not answer in time
  };

  // `directory` holds the lock and the socket; `name` tells user and display apart.
  TSingleInstance(QString directory, QString name, QObject *parent = nullptr);
  ~TSingleInstance() override;

  // What a later start asks of the running one.
  enum class TRequest { Raise, Pick };

  // Decides the role; two starts at the same moment get one Primary between them. As
  // Secondary, `request` has been delivered.
  TRole Claim(int timeoutMs = 10000, TRequest request = TRequest::Raise);
  QString Problem() const { return FProblem; }
  QString SocketPath() const;
  QString LockPath() const;

  // The guard's place for this user and display: $XDG_RUNTIME_DIR, or a private folder
  // in the temporary directory; either only when owned by this user and closed to
  // others. Empty (with `problem` set) when neither is safe to use.
  static QString DefaultDirectory(QString *problem = nullptr);

  // A client gets this long to send its one line.
  static constexpr int kClientTimeoutMs = 3000;
  // Clients held at once; more are turned away until one ends.
  static constexpr int kMaxClients = 8;
  int ClientCount() const { return static_cast<int>(FClients.size()); }
  // The display's name as part of a file name (":0.0" and ":0" give the same).
  static QString DisplayKey(const QString &display);

signals:
  void RaiseRequested();
  void PickRequested();

private:
  struct TClient;
  bool Listen();
  bool TakeUnreadableLock();
  void Accept();
  void Read(TClient *client);
  void Drop(TClient *client);

  QString FDirectory;
  QString FName;
  QString FProblem;
  std::unique_ptr<QLockFile> FLock;
  int FListener = -1;
  std::unique_ptr<QSocketNotifier> FListenNotifier;
  std::vector<std::unique_ptr<TClient>> FClients;
};

}  // namespace huevane
