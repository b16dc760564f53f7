#include "storage/atomicfile.h"

#include "storage/logcategories.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace huevane {

namespace {

constexpr int kTemporaryNameTries = 16;
constexpr int kMaxLinkHops = 40;  // the kernel's own limit
constexpr int kPipeWaitMs = 5000;
const QByteArray kBackupSuffix = ".huevane-backup";

QString WriteError(const QString &path, const QString &reason) {
  return QStringLiteral("Could not write file \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

QString WriteError(const QString &path, int errorCode) { return WriteError(path, qt_error_string(errorCode)); }

// Closes on every path out.
class TFd {
public:
  explicit TFd(int fd) : FFd(fd) {}
  ~TFd() {
    if (FFd >= 0) close(FFd);
  }
  TFd(const TFd &) = delete;
  TFd &operator=(const TFd &) = delete;
  int Get() const { return FFd; }
  // Closes now: a failing close is a failed write on some file systems.
  bool Close() {
    const int fd = std::exchange(FFd, -1);
    return close(fd) == 0;
  }

private:
  int FFd;
};

// Writes everything at `offset`, across short writes and signals; false with errno set.
bool WriteAt(int fd, const QByteArray &bytes, off_t offset) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += n;
  }
  return true;
}

std::optional<QByteArray> ReadAll(int fd) {
  QByteArray bytes;
  char buffer[65536];
  for (off_t offset = 0;;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buffer, n);
    offset += n;
  }
}

// Some file systems cannot sync; their data is as safe as they make it.
bool Sync(int fd) { return fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

// So that a power cut after a rename or a removal cannot bring the old entry back.
void SyncFolder(const QByteArray &folder) {
  const TFd fd(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) (void)fsync(fd.Get());
}

QByteArray FolderOf(const QByteArray &path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

// A sticky folder anyone may write to, such as /tmp.
bool SharedFolder(const struct stat &folder) { return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH); }

// The file a save of `path` writes: its links followed here, so the kernel's rule for
// links in shared folders is applied to them as it would be to an open().
bool ResolveTarget(const QByteArray &path, QByteArray *target, int *errorCode) {
  QByteArray current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat link {};
    if (lstat(current.constData(), &link) != 0 && errno != ENOENT) {
      *errorCode = errno;
      return false;
    }
    if (!S_ISLNK(link.st_mode)) {  // a file, or none yet
      *target = current;
      return true;
    }
    const QByteArray folder = FolderOf(current);
    struct stat folderInfo {};
    if (stat(folder.constData(), &folderInfo) != 0) {
      *errorCode = errno;
      return false;
    }
    const bool shared = SharedFolder(folderInfo);
    if (shared && link.st_uid != geteuid() && link.st_uid != folderInfo.st_uid) {
      *errorCode = EACCES;
      return false;
    }
    QByteArray to(static_cast<qsizetype>(link.st_size > 0 ? link.st_size : PATH_MAX) + 1, '\0');
    const ssize_t n = readlink(current.constData(), to.data(), static_cast<size_t>(to.size()));
    if (n < 0 || n >= to.size()) {
      *errorCode = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    to.truncate(n);
    if (!to.startsWith('/')) to = folder + '/' + to;
    struct stat pointed {};
    if (shared && stat(to.constData(), &pointed) != 0 && errno == ENOENT) {
      *errorCode = EACCES;  // would create a file wherever the link's owner chose
      return false;
    }
    current = to;
  }
  *errorCode = ELOOP;
  return false;
}

// A new file in `folder` under a short name of its own, so a target name that
// fills NAME_MAX still leaves room. Returns -1 with errno set when none can be made.
int CreateTemporaryFile(const QByteArray &folder, mode_t mode, QByteArray *name) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    *name =
        folder + "/.huevane-" + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
    const int fd = open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool HasAcl(const QByteArray &target) {
  return getxattr(target.constData(), "system.posix_acl_access", nullptr, 0) >= 0;
}

// The folder of copies for files whose own folder takes no new file.
// "" without a home: never folders of ours under /.
QByteArray StateFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) {
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || QDir::isRelativePath(home)) return {};
    state = home + QStringLiteral("/.local/state");
  }
  return QFile::encodeName(state + QStringLiteral("/Huevane"));
}

// Where the copy of the old content waits during a write in place: beside the file, or
// (a folder that takes no new file) in the state folder under the file's identity,
// which a write in place keeps. The second starts with the file's path and a NUL, so
// a reused inode number never takes another file's copy.
struct TBackupName {
  QByteArray Name;
  QByteArray Header;
};

QList<TBackupName> BackupNames(const QByteArray &target, const struct stat &info) {
  QList<TBackupName> names{{target + kBackupSuffix, {}}};
  if (const QByteArray state = StateFolder(); !state.isEmpty()) {
    names.append(
        {state + "/Interrupted-" + QByteArray::number(info.st_dev, 16) + '-' + QByteArray::number(info.st_ino, 16),
         target + '\0'});
  }
  return names;
}

struct TBackup {
  QByteArray Name;
  QByteArray Bytes;
};

// A copy left by an interrupted write; only one the user made counts.
std::optional<TBackup> FindBackup(const QByteArray &target, const struct stat &info) {
  for (const TBackupName &name : BackupNames(target, info)) {
    const TFd fd(open(name.Name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat copy {};
    if (fd.Get() < 0 || fstat(fd.Get(), &copy) != 0 || !S_ISREG(copy.st_mode) || copy.st_uid != geteuid()) {
      continue;
    }
    const std::optional<QByteArray> bytes = ReadAll(fd.Get());
    if (bytes && bytes->startsWith(name.Header)) return TBackup{name.Name, bytes->mid(name.Header.size())};
  }
  return std::nullopt;
}

// Creates `name` with `bytes` whole or not at all.
bool WriteNewFile(const QByteArray &name, const QByteArray &bytes) {
  const QByteArray folder = FolderOf(name);
  QByteArray temporaryName;
  TFd fd(CreateTemporaryFile(folder, 0600, &temporaryName));
  if (fd.Get() < 0) return false;
  if (WriteAt(fd.Get(), bytes, 0) && Sync(fd.Get()) && fd.Close() &&
      rename(temporaryName.constData(), name.constData()) == 0) {
    SyncFolder(folder);
    return true;
  }
  unlink(temporaryName.constData());
  return false;
}

std::optional<TBackup> MakeBackup(const QByteArray &target, const struct stat &info, const QByteArray &old) {
  for (const TBackupName &name : BackupNames(target, info)) {
    if (!name.Header.isEmpty()) (void)QDir().mkpath(QFile::decodeName(FolderOf(name.Name)));
    if (WriteNewFile(name.Name, name.Header + old)) return TBackup{name.Name, old};
  }
  return std::nullopt;
}

void RemoveBackup(const TBackup &backup) {
  if (unlink(backup.Name.constData()) == 0) SyncFolder(FolderOf(backup.Name));
}

// Overwrites the open file `fd` with `bytes`; false with errno set.
bool Overwrite(int fd, const QByteArray &bytes) {
  return WriteAt(fd, bytes, 0) && ftruncate(fd, bytes.size()) == 0 && Sync(fd);
}

// The way where no new file can replace the old one. A copy of the old content is
// made first, so a kill halfway through leaves it to be put back.
bool WriteInPlace(const QString &path, const QByteArray &target, const QByteArray &bytes, TFileAccess access,
                  QString *error) {
  qCInfo(lcFiles, "%s cannot be replaced here: writing it in place", qUtf8Printable(path));
  TFd fd(open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (fd.Get() < 0 || fstat(fd.Get(), &info) != 0) {
    if (error != nullptr) *error = WriteError(path, errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    if (error != nullptr) *error = WriteError(path, EBUSY);
    return false;
  }
  // A copy left by a killed write holds the last whole content; the file may not.
  std::optional<TBackup> backup = FindBackup(target, info);
  if (!backup) {
    const TFd reader(open(target.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const std::optional<QByteArray> old = reader.Get() >= 0 ? ReadAll(reader.Get()) : std::nullopt;
    if (old) {
      backup = MakeBackup(target, info, *old);
      // Nowhere to keep a copy: the old content is at least put back after a failure.
      if (!backup) backup = TBackup{{}, *old};
    }
  }
  bool ok = (access == TFileAccess::Shared || fchmod(fd.Get(), 0600) == 0) && Overwrite(fd.Get(), bytes);
  int failure = ok ? 0 : errno;
  bool restored = false;
  if (!ok && backup) restored = Overwrite(fd.Get(), backup->Bytes);
  if (!fd.Close() && ok) {
    ok = false;
    failure = errno;
  }
  if (backup && !backup->Name.isEmpty() && (ok || restored)) RemoveBackup(*backup);
  if (!ok && error != nullptr) *error = WriteError(path, failure);
  qCInfo(lcFiles, "%s %s (%lld bytes)", ok ? "wrote" : "could not write", qUtf8Printable(path),
         static_cast<long long>(bytes.size()));
  return ok;
}

// A pipe or a character device takes the bytes as they are, as a shell's > would; a
// pipe nobody reads, or stops reading, is not waited on for ever.
bool WriteSpecial(const QString &path, const QByteArray &target, const struct stat &info, const QByteArray &bytes,
                  QString *error) {
  const auto fail = [&](const QString &reason) {
    if (error != nullptr) *error = WriteError(path, reason);
    return false;
  };
  if (S_ISDIR(info.st_mode)) return fail(qt_error_string(EISDIR));
  if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode)) return fail(QStringLiteral("Not a regular file"));
  TFd fd(open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) {
    return fail(errno == ENXIO && S_ISFIFO(info.st_mode) ? QStringLiteral("No program reads from this pipe")
                                                         : qt_error_string(errno));
  }
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = write(fd.Get(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n > 0) {
      done += n;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd ready{fd.Get(), POLLOUT, 0};
      if (poll(&ready, 1, kPipeWaitMs) == 0) return fail(QStringLiteral("The program reading this pipe takes no more"));
    } else if (!(n < 0 && errno == EINTR)) {
      return fail(qt_error_string(n == 0 ? EIO : errno));
    }
  }
  if (!fd.Close()) return fail(qt_error_string(errno));
  return true;
}

bool CanOnlyWriteInPlace(int errorCode) { return errorCode == EACCES || errorCode == EPERM || errorCode == EBUSY; }

}  // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error, TFileAccess access) {
  const auto fail = [&](int errorCode) {
    if (error != nullptr) *error = WriteError(path, errorCode);
    qCInfo(lcFiles, "could not write %s: %s", qUtf8Printable(path), qUtf8Printable(qt_error_string(errorCode)));
    return false;
  };
  QByteArray target;
  int resolveError = 0;
  if (!ResolveTarget(QFile::encodeName(path), &target, &resolveError)) return fail(resolveError);
  const QByteArray folder = FolderOf(target);

  struct stat old {};
  const bool replacing = lstat(target.constData(), &old) == 0;
  if (!replacing && errno != ENOENT) return fail(errno);
  if (replacing && !S_ISREG(old.st_mode)) return WriteSpecial(path, target, old, bytes, error);
  // The file's own permission decides, as the folder's would for an open(): root
  // may write what root may.
  if (replacing && faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) return fail(errno);
  // A new file would lose the other names and the ACL.
  if (replacing && (old.st_nlink > 1 || HasAcl(target))) return WriteInPlace(path, target, bytes, access, error);

  QByteArray temporaryName;
  TFd fd(CreateTemporaryFile(folder, replacing || access == TFileAccess::Private ? 0600 : 0666, &temporaryName));
  if (fd.Get() < 0) {
    const int failure = errno;
    return replacing && CanOnlyWriteInPlace(failure) ? WriteInPlace(path, target, bytes, access, error) : fail(failure);
  }
  const auto abandon = [&] {
    fd.Close();
    unlink(temporaryName.constData());
  };
  // The old file's owner and group, or the file is written in place (a new file
  // would change hands).
  struct stat made {};
  if (replacing && fstat(fd.Get(), &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
      fchown(fd.Get(), old.st_uid, old.st_gid) != 0) {
    abandon();
    return WriteInPlace(path, target, bytes, access, error);
  }
  const mode_t mode = access == TFileAccess::Private ? 0600 : old.st_mode & 07777;
  bool ok = WriteAt(fd.Get(), bytes, 0) && (!replacing || fchmod(fd.Get(), mode) == 0) && Sync(fd.Get());
  int failure = ok ? 0 : errno;
  if (!fd.Close() && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && rename(temporaryName.constData(), target.constData()) != 0) {
    failure = errno;
    unlink(temporaryName.constData());
    return CanOnlyWriteInPlace(failure) ? WriteInPlace(path, target, bytes, access, error) : fail(failure);
  }
  if (!ok) {
    unlink(temporaryName.constData());
    return fail(failure);
  }
  SyncFolder(folder);
  // A copy left by an earlier killed write is out of date now.
  if (replacing) {
    if (const std::optional<TBackup> backup = FindBackup(target, old)) RemoveBackup(*backup);
  }
  qCInfo(lcFiles, "wrote %s (%lld bytes)", qUtf8Printable(path), static_cast<long long>(bytes.size()));
  return true;
}

void RecoverInterruptedWrite(const QString &path) {
  QByteArray target;
  int resolveError = 0;
  struct stat info {};
  if (!ResolveTarget(QFile::encodeName(path), &target, &resolveError) || lstat(target.constData(), &info) != 0 ||
      !S_ISREG(info.st_mode)) {
    return;
  }
  const std::optional<TBackup> backup = FindBackup(target, info);
  if (!backup) return;
  TFd fd(open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() >= 0 && Overwrite(fd.Get(), backup->Bytes) && fd.Close()) RemoveBackup(*backup);
}

}  // namespace huevane
