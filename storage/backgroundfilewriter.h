#pragma once
// A file kept up to date from a worker thread, so that writing it (and waiting for
// the disk) never holds up the user-interface thread. Only the latest request
// matters: a request not yet started is replaced by a newer one.

#include <QByteArray>
#include <QString>

#include "storage/atomicfile.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace huevane {

// Makes `folder` and its parents; a folder made for a private file is 0700.
bool MakeFolder(const QString &folder, TFileAccess access);

class TBackgroundFileWriter {
public:
  // `onError` runs on the worker thread with a message naming the file. A private
  // file is 0600 in a folder made 0700.
  explicit TBackgroundFileWriter(QString path, std::function<void(const QString &)> onError = {},
                                 TFileAccess access = TFileAccess::Shared);
  // Carries out the last request before it returns.
  ~TBackgroundFileWriter();
  TBackgroundFileWriter(const TBackgroundFileWriter &) = delete;
  TBackgroundFileWriter &operator=(const TBackgroundFileWriter &) = delete;

  const QString &Path() const { return FPath; }
  // Replaces the file atomically by `bytes`.
  void Write(QByteArray bytes);
  // Deletes the file (nothing happens when there is none).
  void Remove();
  // Returns once every request made so far has been carried out.
  void Wait();

private:
  enum class TRequest { None, Write, Remove };
  void Run();

  const QString FPath;
  const std::function<void(const QString &)> FOnError;
  const TFileAccess FAccess;
  std::mutex FMutex;
  std::condition_variable FWake;
  std::condition_variable FIdle;
  TRequest FPending = TRequest::None;
  QByteArray FBytes;
  bool FBusy = false;
  bool FStop = false;
  std::thread FThread;  // last: starts once the fields above exist
};

}  // namespace huevane
