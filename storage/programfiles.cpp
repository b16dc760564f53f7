/*
 * Works out where the program's own files live on Linux. The program's path is read from
 * /proc/self/exe once during static initialisation and cached. The settings file is then chosen
 * between a sibling of that path and the per-user XDG file. ChooseSettingsFilePath makes that
 * decision with every input passed in. SettingsFilePath feeds it the cached path, a
 * removable-drive check based on /media paths and /sys block-device flags, and the user's file,
 * and each choice is logged under lcSettings with its reason.
 */
#include "storage/programfiles.h"

#include "storage/logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace huevane {

namespace {

// Whether /sys marks the block device (or, for a partition, its disk) removable.
bool BlockDeviceRemovable(dev_t device) {
  // /sys/dev/block/MAJOR:MINOR is a symlink into the device tree; for example, major 8 and minor 1
  // give /sys/dev/block/8:1.
  const QString link = QStringLiteral("/sys/dev/block/%1:%2").arg(major(device)).arg(minor(device));
  const QString folder = QFileInfo(link).canonicalFilePath();
  // canonicalFilePath is empty when no such link exists, and that counts as not removable.
  if (folder.isEmpty()) return false;
  // The device's own flag is tried first; a partition's folder has none, so the parent disk's flag
  // one level up decides. The first file that opens gives the answer.
  for (const QString &candidate : {folder + "/removable", folder + "/../removable"}) {
    QFile flag(candidate);
    // The flag file holds a digit and a newline; trimmed drops the newline before the comparison.
    if (flag.open(QIODevice::ReadOnly)) return flag.readAll().trimmed() == "1";
  }
  return false;
}

// Taken while the program starts, before anyone can replace its file.
const QString &ProgramFilePathAtStart() {
  // A function-local static is computed on the first call and kept from then on.
  static const QString path = RunningProgramFilePath();
  return path;
}
// Forces that first call during static initialisation, before main runs, so the path is captured
// even if nothing asks for it until after the file is replaced.
[[maybe_unused]] const bool gProgramFilePathTaken = !ProgramFilePathAtStart().isNull();

}  // namespace

QString RunningProgramFilePath() {
  static constexpr QLatin1String kSelf("/proc/self/exe");
  // The kernel's mark of a program file that was replaced or removed.
  static constexpr QLatin1String kDeleted(" (deleted)");
  // symLinkTarget reads the link's current target, which carries the kernel's marker once the file
  // is gone.
  QString path = QFile::symLinkTarget(kSelf);
  // A program file that is still in place returns here unchanged.
  if (!path.endsWith(kDeleted)) return path;
  // A file that is really named so is still the running one.
  struct stat running {
  }, named{};
  // stat on /proc/self/exe follows the link to the running image. If its device and inode equal
  // those of the file at the reported name, the name really ends in the marker and that file is
  // the running one.
  if (stat(QFile::encodeName(kSelf).constData(), &running) == 0 &&
      stat(QFile::encodeName(path).constData(), &named) == 0 && running.st_dev == named.st_dev &&
      running.st_ino == named.st_ino) {
    return path;
  }
  // Otherwise the marker is removed. For example, "/opt/hv/huevane (deleted)" becomes
  // "/opt/hv/huevane", which may now name a newer file or none.
  path.chop(kDeleted.size());
  return path;
}

// Returns the path captured at start, not a fresh read.
QString ProgramFilePath() { return ProgramFilePathAtStart(); }

QString ChangeFileExt(const QString &path, const QString &extension) {
  const qsizetype slash = path.lastIndexOf('/');
  // With no slash, lastIndexOf gives -1, so a bare "a.b" still has an extension (1 > 0) and
  // becomes "a.ini".
  const qsizetype dot = path.lastIndexOf('.');
  // A dot that starts the name (a hidden file) or lies in a folder name is no extension.
  if (dot > slash + 1) return path.left(dot) + extension;
  // Reached when there is no dot, a leading dot or a dot in a folder. For example, "/x/.hidden"
  // gives "/x/.hidden.ini" and "/a.b/prog" gives "/a.b/prog.ini", while "/x/prog.exe" gives
  // "/x/prog.ini".
  return path + extension;
}

bool RunsFromRemovableDrive(const QString &programPath) {
  // Symlinks are resolved first, so a link that points into /media is judged by its target.
  const QString canonical = QFileInfo(programPath).canonicalFilePath();
  // A shortcut by path prefix for the usual automount folders, decided without looking at the
  // device.
  if (canonical.startsWith(QLatin1String("/media/")) || canonical.startsWith(QLatin1String("/run/media/"))) {
    return true;
  }
  struct stat info {};
  // A path that cannot be resolved or stat-ed counts as not removable.
  if (canonical.isEmpty() || stat(QFile::encodeName(canonical).constData(), &info) != 0) return false;
  // st_dev is the device that holds the file; its major and minor numbers find the device's /sys
  // entry.
  return BlockDeviceRemovable(info.st_dev);
}

QString UserSettingsFilePath() {
  // An unset variable reads as empty. For example, XDG_CONFIG_HOME=cfg is relative and gives
  // $HOME/.config/Huevane/Huevane.cfg.
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.config";
  return base + "/Huevane/Huevane.cfg";
}

QString ChooseSettingsFilePath(const QString &programPath, const QStringList &arguments, bool removable,
                               const QString &userFile) {
  // Logs the path with its reason and returns it, so every return below is logged exactly once.
  const auto chosen = [](const QString &path, const char *why) {
    qCInfo(lcSettings, "settings file %s (%s)", qUtf8Printable(path), why);
    return path;
  };
  // The first rule that matches wins: unknown program path, then removable drive, then an existing
  // file beside the program, then the switch.
  if (programPath.isEmpty()) return chosen(userFile, "the program's own path is unknown");
  const QString besideProgram = ChangeFileExt(programPath, QStringLiteral(".ini"));
  if (removable) return chosen(besideProgram, "the program runs from a removable drive");
  // Only a regular file counts; a folder with that name does not.
  if (QFileInfo(besideProgram).isFile()) return chosen(besideProgram, "it exists beside the program");
  // The whole argument must match, so "--ini" or "-ini=x" do not count.
  if (arguments.contains(QStringLiteral("-ini")) || arguments.contains(QStringLiteral("/ini"))) {
    return chosen(besideProgram, "asked for with -ini");
  }
  return chosen(userFile, "the user's");
}

QString SettingsFilePath(const QStringList &arguments) {
  const QString program = ProgramFilePath();
  // C++ evaluates the arguments before the call, so the drive check and the user path are computed
  // even when an earlier rule decides.
  return ChooseSettingsFilePath(program, arguments, RunsFromRemovableDrive(program), UserSettingsFilePath());
}

QString StartupColorListPath() {
  const QString program = ProgramFilePath();
  // An unknown program path gives a null string rather than a bare ".txt" from ChangeFileExt.
  return program.isEmpty() ? QString() : ChangeFileExt(program, QStringLiteral(".txt"));
}

}  // namespace huevane
