#include "storage/atomicfile.h"

#include "storage/logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huevane {

namespace {

constexpr int kTemporaryNameTries = 16;

QString WriteError(const QString &path, int errorCode) {
  return QStringLiteral("Could not write file \"%1\": %2")
      .arg(QDir::toNativeSeparators(path), qt_error_string(errorCode));
}

// Writes everything at `offset`, across short writes and signals; false with errno set.
bool WriteAt(int fd, const QByteArray &bytes, off_t offset) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done),
                             offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += n;
  }
  return true;
}

// Some file systems cannot sync; their data is as safe as they make it.
bool Sync(int fd) { return fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

// A symbolic link is followed, so the link stays and the file it names gets the content.
QString FinalPath(const QString &path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return path;
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// A new file in `folder` under a short name of its own, so a target name that
// fills NAME_MAX still leaves room. Returns -1 with errno set when none can be made.
int CreateTemporaryFile(const QByteArray &folder, mode_t mode, QByteArray *name) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    *name = folder + "/.huevane-" +
            QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
    const int fd = open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The fallback where no new file can replace the old one (a folder the user may
// not write to, a sticky folder and another user's file, a bind-mounted file):
// the file is overwritten in place. Should that fail halfway, the old content is
// put back as far as it can be.
bool WriteInPlace(const QString &path, const QByteArray &finalName, const QByteArray &bytes,
                  QString *error) {
  qCInfo(lcFiles, "%s cannot be replaced here: writing it in place", qUtf8Printable(path));
  QFile oldFile(path);
  // Only a regular file: reading a pipe could wait for ever.
  const bool oldRead = QFileInfo(path).isFile() && oldFile.open(QIODevice::ReadOnly);
  const QByteArray old = oldRead ? oldFile.readAll() : QByteArray();
  const int fd = open(finalName.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (error != nullptr) *error = WriteError(path, errno);
    return false;
  }
  bool ok = WriteAt(fd, bytes, 0) && ftruncate(fd, bytes.size()) == 0 && Sync(fd);
  int failure = ok ? 0 : errno;
  if (!ok && oldRead && WriteAt(fd, old, 0)) (void)ftruncate(fd, old.size());
  if (close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (!ok && error != nullptr) *error = WriteError(path, failure);
  qCInfo(lcFiles, "%s %s (%lld bytes)", ok ? "wrote" : "could not write", qUtf8Printable(path),
         static_cast<long long>(bytes.size()));
  return ok;
}

bool CanOnlyWriteInPlace(int errorCode) {
  return errorCode == EACCES || errorCode == EPERM || errorCode == EBUSY;
}

}  // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
  const QString target = FinalPath(path);
  const QByteArray finalName = QFile::encodeName(target);
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const auto fail = [&](int errorCode) {
    if (error != nullptr) *error = WriteError(path, errorCode);
    qCInfo(lcFiles, "could not write %s: %s", qUtf8Printable(path), qUtf8Printable(qt_error_string(errorCode)));
    return false;
  };

  // The new file takes the old one's permissions; it stays private until then.
  struct stat old {};
  const bool replacing = stat(finalName.constData(), &old) == 0;
  QByteArray temporaryName;
  const int fd = CreateTemporaryFile(folder, replacing ? 0600 : 0666, &temporaryName);
  if (fd < 0) {
    const int failure = errno;
    return CanOnlyWriteInPlace(failure) ? WriteInPlace(path, finalName, bytes, error) : fail(failure);
  }
  bool ok = WriteAt(fd, bytes, 0) && (!replacing || fchmod(fd, old.st_mode & 07777) == 0) && Sync(fd);
  int failure = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  bool replaceRefused = false;
  if (ok && rename(temporaryName.constData(), finalName.constData()) != 0) {
    ok = false;
    failure = errno;
    replaceRefused = CanOnlyWriteInPlace(failure);
  }
  if (ok) {
    qCInfo(lcFiles, "wrote %s (%lld bytes)", qUtf8Printable(path), static_cast<long long>(bytes.size()));
    return true;
  }
  unlink(temporaryName.constData());
  return replaceRefused ? WriteInPlace(path, finalName, bytes, error) : fail(failure);
}

}  // namespace huevane
