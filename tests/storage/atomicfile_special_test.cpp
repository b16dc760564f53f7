// Saves onto what is not a plain file of the user's: pipes, devices (copies made with
// mknod in a temporary folder), sockets, hard links, ACLs and links planted in a
// shared sticky folder.

#include "storage/atomicfile.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace huevane;
using huevane::test::ReadAll;
using huevane::test::WriteAll;

namespace {

constexpr uid_t kOtherUser = 65534;
const QByteArray kList = "FF 80 00 Sky\r\n";

mode_t Kind(const QString &path) {
  struct stat info {};
  return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

}  // namespace

TEST(AtomicFileSpecial, PipesAndCharacterDevicesAreWrittenIntoOtherKindsRefused) {
  QTemporaryDir dir;
  const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0666), 0);
  QString error;

  // Nobody reads: a prompt refusal, not a wait for ever.
  EXPECT_FALSE(WriteFileAtomically(dir.filePath("fifo"), kList, &error));
  EXPECT_EQ(error, "Could not write file \"" + dir.filePath("fifo") + "\": No program reads from this pipe");
  EXPECT_EQ(Kind(dir.filePath("fifo")), S_IFIFO);

  // A reader gets the list.
  const int reader = open(fifo.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(WriteFileAtomically(dir.filePath("fifo"), kList, &error)) << error.toStdString();
  char got[64] = {};
  EXPECT_EQ(read(reader, got, sizeof got), kList.size());
  EXPECT_EQ(QByteArray(got), kList);
  close(reader);
  EXPECT_EQ(Kind(dir.filePath("fifo")), S_IFIFO);

  // A socket cannot be opened, a folder is no file.
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketName = QFile::encodeName(dir.filePath("sock"));
  ASSERT_LT(socketName.size(), qsizetype(sizeof address.sun_path));
  std::memcpy(address.sun_path, socketName.constData(), socketName.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
  EXPECT_FALSE(WriteFileAtomically(dir.filePath("sock"), kList, &error));
  EXPECT_EQ(error, "Could not write file \"" + dir.filePath("sock") + "\": Not a regular file");
  EXPECT_EQ(Kind(dir.filePath("sock")), S_IFSOCK);
  close(sock);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  EXPECT_FALSE(WriteFileAtomically(dir.filePath("folder"), kList, &error));
  EXPECT_EQ(Kind(dir.filePath("folder")), S_IFDIR);

  if (geteuid() != 0) GTEST_SKIP() << "mknod of device copies needs root";
  // A copy of /dev/null takes the list and stays a device; a block device (a number no
  // driver has, so nothing real is ever at risk) is refused.
  ASSERT_EQ(mknod(QFile::encodeName(dir.filePath("null")).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
  EXPECT_TRUE(WriteFileAtomically(dir.filePath("null"), kList, &error)) << error.toStdString();
  EXPECT_EQ(Kind(dir.filePath("null")), S_IFCHR);
  ASSERT_EQ(mknod(QFile::encodeName(dir.filePath("disk")).constData(), S_IFBLK | 0600, makedev(240, 250)), 0);
  EXPECT_FALSE(WriteFileAtomically(dir.filePath("disk"), kList, &error));
  EXPECT_EQ(error, "Could not write file \"" + dir.filePath("disk") + "\": Not a regular file");
  EXPECT_EQ(Kind(dir.filePath("disk")), S_IFBLK);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"disk", "fifo", "folder", "null", "sock"}));
}

TEST(AtomicFileSpecial, HardLinksAndAclsKeepTheirFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("list.txt");
  WriteAll(path, "old\r\n");
  ASSERT_TRUE(QFile::link(path, dir.filePath("unused")));  // a symlink is no second name
  ASSERT_EQ(link(QFile::encodeName(path), QFile::encodeName(dir.filePath("other.txt"))), 0);
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
  QString error;
  ASSERT_TRUE(WriteFileAtomically(path, kList, &error)) << error.toStdString();
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadAll(dir.filePath("other.txt")), kList);
  EXPECT_FALSE(QFile::exists(path + ".huevane-backup"));

  // An ACL granting one more user read access (version 2; entries sorted by tag).
  const QString shared = dir.filePath("shared.txt");
  WriteAll(shared, "old\r\n");
  struct Entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  struct {
    std::uint32_t version = 2;
    Entry entries[5] = {{0x01, 6, ~0u}, {0x02, 4, kOtherUser}, {0x04, 4, ~0u}, {0x10, 4, ~0u}, {0x20, 0, ~0u}};
  } acl;
  const QByteArray name = QFile::encodeName(shared);
  if (setxattr(name.constData(), "system.posix_acl_access", &acl, sizeof acl, 0) != 0) {
    GTEST_SKIP() << "this file system keeps no ACLs";
  }
  struct stat aclBefore {};
  ASSERT_EQ(stat(name.constData(), &aclBefore), 0);
  ASSERT_TRUE(WriteFileAtomically(shared, kList, &error)) << error.toStdString();
  struct stat aclAfter {};
  ASSERT_EQ(stat(name.constData(), &aclAfter), 0);
  EXPECT_EQ(ReadAll(shared), kList);
  EXPECT_EQ(aclAfter.st_ino, aclBefore.st_ino);
  EXPECT_EQ(aclAfter.st_mode, aclBefore.st_mode);  // the mask, not group write
  char kept[sizeof acl] = {};
  EXPECT_EQ(getxattr(name.constData(), "system.posix_acl_access", kept, sizeof kept), ssize_t(sizeof acl));
  EXPECT_EQ(std::memcmp(kept, &acl, sizeof acl), 0);
}

// The kernel's protected_symlinks rule: in a sticky world-writable folder a link is
// followed only when the user or the folder's owner owns it, and a dangling link
// never makes a file. Elsewhere links are followed as before.
TEST(AtomicFileSpecial, LinksInSharedFoldersFollowTheKernelsRule) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give links and folders to another user";
  struct Case {
    const char *what;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool dangling;
    bool followed;
  };
  const Case cases[] = {
      {"another user's link in a sticky folder", 01777, 0, kOtherUser, false, false},
      {"another user's dangling link in a sticky folder", 01777, 0, kOtherUser, true, false},
      {"the user's own dangling link in a sticky folder", 01777, 0, 0, true, false},
      {"the user's own link in a sticky folder", 01777, 0, 0, false, true},
      {"the folder owner's link in a sticky folder", 01777, kOtherUser, kOtherUser, false, true},
      {"another user's link in a shared folder without the sticky bit", 0777, 0, kOtherUser, false, true},
      {"a dangling link in the user's own folder", 0755, 0, 0, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir victimDir;
    QTemporaryDir sharedDir;
    const QString victim = victimDir.filePath("bashrc");
    if (!c.dangling) WriteAll(victim, "victim\n");
    const QString link = sharedDir.filePath("x.txt");
    ASSERT_TRUE(QFile::link(victim, link));
    ASSERT_EQ(lchown(QFile::encodeName(link).constData(), c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(chown(QFile::encodeName(sharedDir.path()).constData(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(chmod(QFile::encodeName(sharedDir.path()).constData(), c.folderMode), 0);

    QString error;
    EXPECT_EQ(WriteFileAtomically(link, kList, &error), c.followed) << error.toStdString();
    if (c.followed) {
      EXPECT_EQ(ReadAll(victim), kList);
    } else {
      EXPECT_EQ(error, "Could not write file \"" + link + "\": Permission denied");
      if (c.dangling) {
        EXPECT_FALSE(QFileInfo::exists(victim));
      } else {
        EXPECT_EQ(ReadAll(victim), "victim\n");
      }
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
  }
}
