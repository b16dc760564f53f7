/*
 * Carries out writes and removals of one file on a worker thread that sleeps on FWake until a
 * request or a stop arrives. Write and Remove keep only the newest request in FPending and FBytes
 * under FMutex, so a request not yet started is overwritten. Run takes the request, lets go of the
 * lock while it works on the disk, and sets FBusy so that Wait, which sleeps on FIdle, cannot
 * return halfway through. The destructor sets FStop and joins, and Run still carries out a pending
 * request before it leaves.
 */
#include "storage/backgroundfilewriter.h"

#include "storage/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace huevane {

// For a private file the parents get mkpath's usual mode and only the last folder is made 0700; a
// failing mkdir still counts when the folder exists afterwards.
bool MakeFolder(const QString &folder, TFileAccess access) {
  const QString absolute = QFileInfo(folder).absoluteFilePath();
  if (QFileInfo(absolute).isDir()) return true;
  if (access == TFileAccess::Shared) return QDir().mkpath(absolute);
  return QDir().mkpath(QFileInfo(absolute).absolutePath()) &&
         (mkdir(QFile::encodeName(absolute).constData(), 0700) == 0 || QFileInfo(absolute).isDir());
}

TBackgroundFileWriter::TBackgroundFileWriter(QString path, std::function<void(const QString &)> onError,
                                             TFileAccess access)
    : FPath(std::move(path)), FOnError(std::move(onError)), FAccess(access), FThread([this] { Run(); }) {}

TBackgroundFileWriter::~TBackgroundFileWriter() {
  {
    std::lock_guard lock(FMutex);
    FStop = true;
  }
  FWake.notify_one();
  FThread.join();
}

void TBackgroundFileWriter::Write(QByteArray bytes) {
  {
    std::lock_guard lock(FMutex);
    FPending = TRequest::Write;
    FBytes = std::move(bytes);
  }
  FWake.notify_one();
}

void TBackgroundFileWriter::Remove() {
  {
    std::lock_guard lock(FMutex);
    FPending = TRequest::Remove;
    FBytes.clear();
  }
  FWake.notify_one();
}

void TBackgroundFileWriter::Wait() {
  std::unique_lock lock(FMutex);
  FIdle.wait(lock, [this] { return FPending == TRequest::None && !FBusy; });
}

void TBackgroundFileWriter::Run() {
  std::unique_lock lock(FMutex);
  for (;;) {
    // The predicate also covers spurious wakeups: the loop goes on only on a stop or a real
    // request.
    FWake.wait(lock, [this] { return FStop || FPending != TRequest::None; });
    // A stop still carries out what was asked last.
    if (FPending == TRequest::None) return;
    const TRequest request = std::exchange(FPending, TRequest::None);
    // The bytes are taken out, so a Write that arrives during the disk work fills FBytes again
    // rather than touching what is being written.
    const QByteArray bytes = std::exchange(FBytes, QByteArray());
    FBusy = true;
    // Unlocked so that Write, Remove and Wait on other threads are not held up by the disk.
    lock.unlock();

    QString error;
    if (request == TRequest::Write) {
      // The folder may not exist yet (a first run) or may have been removed since.
      const QString folder = QFileInfo(FPath).absolutePath();
      if (!MakeFolder(folder, FAccess)) {
        error = QStringLiteral("Could not create folder \"%1\"").arg(QDir::toNativeSeparators(folder));
      } else {
        (void)WriteFileAtomically(FPath, bytes, &error, FAccess);
      }
    } else if (QFileInfo::exists(FPath) && !QFile::remove(FPath)) {
      error = QStringLiteral("Could not delete file \"%1\"").arg(QDir::toNativeSeparators(FPath));
    }
    // Runs without the lock held, so the callback may itself call Write or Remove without
    // deadlocking.
    if (!error.isEmpty() && FOnError) FOnError(error);

    lock.lock();
    FBusy = false;
    // Waiters are woken only when no newer request came in meanwhile; otherwise Wait goes on
    // sleeping until that one is done too.
    if (FPending == TRequest::None) FIdle.notify_all();
  }
}

}  // namespace huevane
