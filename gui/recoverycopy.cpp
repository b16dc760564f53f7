#include "gui/recoverycopy.h"

#include "storage/backgroundfilewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <atomic>
#include <cstdio>

namespace huevane {

namespace {

// An empty or garbled lock (a crash while it was written, a full disk) names no owner
// and would never go stale. removeStaleLockFile() still refuses a lock that a live
// picker holds.
bool TakeUnreadableLock(QLockFile &lock) {
  qint64 pid = 0;
  QString host;
  QString application;
  return lock.error() == QLockFile::LockFailedError && !lock.getLockInfo(&pid, &host, &application) &&
         lock.removeStaleLockFile() && lock.tryLock(0);
}

}  // namespace

TRecoveryCopy::TRecoveryCopy(QString path, std::function<std::string()> listText, QObject *parent)
    : QObject(parent), FPath(std::move(path)), FListText(std::move(listText)) {
  FDelay.setSingleShot(true);
  FDelay.setInterval(kDelayMs);
  connect(&FDelay, &QTimer::timeout, this, &TRecoveryCopy::WriteNow);
  if (FPath.isEmpty()) return;

  // The lock tells a copy that a running picker keeps from one left by a run that
  // ended abnormally: a dead owner's lock is taken over.
  // Private: other users have no business reading the colours and comments.
  MakeFolder(QFileInfo(FPath).absolutePath(), TFileAccess::Private);
  FLock = std::make_unique<QLockFile>(FPath + QStringLiteral(".lock"));
  FLock->setStaleLockTime(0);
  if (!FLock->tryLock(0) && !TakeUnreadableLock(*FLock)) {
    FLock.reset();
    return;
  }
  FLeftOver = QFileInfo(FPath).isFile();
  // One line on stderr for the first failure: the user is busy picking, and the next
  // change tries again.
  auto reported = std::make_shared<std::atomic<bool>>(false);
  FWriter = std::make_unique<TBackgroundFileWriter>(
      FPath,
      [reported](const QString &error) {
        if (!reported->exchange(true)) {
          std::fprintf(stderr, "huevane: cannot keep a copy of the unsaved colours: %s\n",
                       error.toLocal8Bit().constData());
        }
      },
      TFileAccess::Private);
}

TRecoveryCopy::~TRecoveryCopy() {
  FDelay.stop();
  if (FWriter) {
    FWriter->Remove();
    FWriter.reset();  // waits for the removal
  }
  if (FLock) FLock->unlock();
}

QString TRecoveryCopy::DefaultPath(const QString &displayKey) {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/Huevane/UnsavedColours-") + displayKey + QStringLiteral(".txt");
}

void TRecoveryCopy::SettleLeftOver(bool restored) {
  if (!FLeftOver) return;
  FLeftOver = false;
  if (!restored && FWriter) {
    FWriter->Remove();
    if (FUnsaved) FDelay.start();
  }
}

void TRecoveryCopy::ListChanged() {
  FUnsaved = true;
  // Not restarted by later changes: a steady stream of picks is still copied.
  if (Active() && !FLeftOver && !FDelay.isActive()) FDelay.start();
}

void TRecoveryCopy::ListSaved() {
  FUnsaved = false;
  FDelay.stop();
  // The left-over copy stays until the user has answered for it.
  if (Active() && !FLeftOver) FWriter->Remove();
}

void TRecoveryCopy::Flush() {
  if (FDelay.isActive()) {
    FDelay.stop();
    WriteNow();
  }
  if (FWriter) FWriter->Wait();
}

void TRecoveryCopy::WriteNow() {
  if (!Active() || FLeftOver) return;
  const std::string text = FUnsaved ? FListText() : std::string();
  if (text.empty()) {
    FWriter->Remove();
  } else {
    FWriter->Write(QByteArray::fromStdString(text));
  }
}

}  // namespace huevane
