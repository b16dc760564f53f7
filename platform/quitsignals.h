#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout without a session manager, `systemctl --user
// stop`, Ctrl+C in a terminal) reach the event loop as a signal of this object, so the
// program can end as it does when the user closes it. The handler itself only writes
// the signal's number into a pipe, all a signal handler may safely do.

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace huevane {

class TQuitSignals : public QObject {
  Q_OBJECT

public:
  // Installs the handlers; one object at a time. A signal that comes before Start()
  // waits in the pipe. Problem() says why the handlers could not be installed.
  explicit TQuitSignals(QObject *parent = nullptr);
  // The signals' default actions again.
  ~TQuitSignals() override;

  void Start();
  QString Problem() const { return FProblem; }

signals:
  void Received(int signalNumber);

private:
  void ReadPipe();

  QSocketNotifier *FNotifier = nullptr;
  QString FProblem;
};

}  // namespace huevane
