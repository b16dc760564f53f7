// The fault table: each row a fault from outside (files, the disk, the settings, the
// hotkey, the instance guard's folder) and the behaviour it must end in. Every row
// also checks that what was saved before is left whole. The rows that need a real X
// server going away are in tests/e2e/picker_recovery_test.cpp; docs/faults.md lists all.
#include "tests/gui/mainwindowfixture.h"
#include "tests/support/filesizelimit.h"

#include "gui/colorlistview.h"
#include "lang/guilang.h"
#include "platform/singleinstance.h"
#include "tests/support/files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <unistd.h>

#include <functional>

namespace huevane::test {
namespace {

const QByteArray kSettings = "[Main]\r\nLanguage=English\r\nExpand=1\r\nZoomState=2\r\n";
const QByteArray kSavedList = "01 02 03 Kept\r\n";

class Faults;
struct TFault {
  const char *name;
  std::function<void(Faults &)> run;  // causes the fault and checks the behaviour
  friend void PrintTo(const TFault &f, std::ostream *os) { *os << f.name; }
};

class Faults : public MainWindowTest, public ::testing::WithParamInterface<TFault> {
public:
  // The list file the user saved earlier, which no fault may touch.
  QString SavedList() const { return tmp.filePath(QStringLiteral("saved.txt")); }

  void CreateWindow(const QByteArray &settings = kSettings) { Create(settings); }
  void UseSettingsPath(const QString &path) { settingsPath = path; }
  void DestroyWindow() { Destroy(); }
  TfmColorPicker &Window() { return *window; }
  TFakeSampler &Sampler() { return *sampler; }
  QString Settings() const { return SettingsPath(); }
  QString Temp(const char *name) const { return tmp.filePath(QString::fromLatin1(name)); }

  // Opens `file` through the Open command; the dialogs it showed.
  std::vector<TShownDialog> Open(const QString &file, int answers = 1) {
    TUserDialogs::Prepare(FileAnswer(file));
    for (int i = 1; i < answers; ++i) TUserDialogs::Prepare({});
    TUserDialogs::Shown().clear();
    Action("acOpen")->trigger();
    return TUserDialogs::Shown();
  }
  // Saves through the Save As command; an error message is answered.
  void SaveAsText(const QString &file) {
    TUserDialogs::Prepare(FileAnswer(file));
    TUserDialogs::Prepare({});
    Action("acSave")->trigger();
  }
  std::vector<TColor> Colors() const { return {window->ColorList().begin(), window->ColorList().end()}; }
};

TEST_P(Faults, EndInTheDocumentedBehaviourAndDamageNothingSaved) {
  WriteAll(SavedList(), kSavedList);
  GetParam().run(*this);
  TUserDialogs::Prepare({});  // a warning at exit, for rows that cause one
  DestroyWindow();
  TUserDialogs::Reset();
  EXPECT_EQ(ReadAll(SavedList()), kSavedList) << "a file saved before was damaged";
}

// A list file with `bytes`: loads what precedes its first bad line, and says so when
// there is one.
void ExpectListLoad(Faults &f, const QByteArray &bytes, std::size_t entries, bool reported) {
  const QString file = f.Temp("fault.txt");
  WriteAll(file, bytes);
  f.CreateWindow();
  f.Window().SetCurrentColor(Rgb(9, 9, 9), true);
  const std::vector<TShownDialog> shown = f.Open(file, reported ? 2 : 1);
  EXPECT_EQ(f.Window().ColorList().Count(), entries);
  ASSERT_EQ(shown.size(), reported ? 2u : 1u);
  if (reported) {
    EXPECT_EQ(shown[1].Text, file + QStringLiteral(" is not a correct colour list file"));
  }
}

QByteArray Repeated(const QByteArray &line, int times) {
  QByteArray bytes;
  bytes.reserve(line.size() * times);
  for (int i = 0; i < times; ++i) bytes += line;
  return bytes;
}

const TFault kFaults[] = {
    {"SettingsFolderIsAFile",
     [](Faults &f) {
       // Defaults at start; at exit a warning naming the folder, and the file stays a file.
       WriteAll(f.Temp("config"), "a file");
       f.UseSettingsPath(f.Temp("config") + "/Huevane.cfg");
       f.CreateWindow(QByteArray());
       EXPECT_TRUE(f.Window().Collapsed());
       Named<QPushButton>(&f.Window(), "bbExpand")->click();
       TUserDialogs::Prepare({});
       f.DestroyWindow();
       ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
       EXPECT_TRUE(TUserDialogs::Shown()[0].Text.startsWith("The settings could not be saved."));
       EXPECT_EQ(ReadAll(f.Temp("config")), QByteArray("a file"));
     }},
    {"SettingsFolderUnwritable",
     [](Faults &f) {
       // No one, root included, makes folders in /proc.
       f.UseSettingsPath(QStringLiteral("/proc/self/huevane/Huevane.cfg"));
       f.CreateWindow(QByteArray());
       TUserDialogs::Prepare({});
       f.DestroyWindow();
       ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
       EXPECT_TRUE(TUserDialogs::Shown()[0].Text.contains("/proc/self/huevane"));
     }},
    {"DiskFullWhileSavingTheList",
     [](Faults &f) {
       f.CreateWindow();
       f.Window().SetCurrentColor(Rgb(255, 128, 0), true);
       {
         TFileSizeLimit full(4);
         f.SaveAsText(f.SavedList());  // over the file saved before
       }
       ASSERT_EQ(TUserDialogs::Shown().size(), 2u);
       EXPECT_TRUE(TUserDialogs::Shown()[1].Text.contains(f.SavedList())) << "the error names the file";
       EXPECT_EQ(f.Window().ColorList().Count(), 1u);
     }},
    {"DiskFullWhileSavingTheSettings",
     [](Faults &f) {
       f.CreateWindow();
       Named<QAction>(&f.Window(), "acZoom15x")->trigger();
       {
         TFileSizeLimit full(4);
         TUserDialogs::Prepare({});
         f.DestroyWindow();
       }
       ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
       EXPECT_TRUE(TUserDialogs::Shown()[0].Text.startsWith("The settings could not be saved."));
       EXPECT_EQ(ReadAll(f.Settings()), kSettings) << "the old settings stay whole";
     }},
    {"ListFileIsBinary",
     [](Faults &f) {
       QByteArray binary("FF 00 00\r\n");
       for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 151 + 7) & 0xFF);
       ExpectListLoad(f, binary, 1, true);
     }},
    {"ListFileHasNulBytes",
     [](Faults &f) {
       static constexpr char kBytes[] = "FF 00 00 a\0b\r\n00 FF 00\r\n\0\0\0\0\0\0\0\0\r\n";
       ExpectListLoad(f, QByteArray(kBytes, sizeof kBytes - 1), 2, true);
       EXPECT_EQ(f.Window().Comments().GetComment(Rgb(255, 0, 0)), std::string("a\0b", 3));
     }},
    {"ListFileHasA10MBLine",
     [](Faults &f) {
       ExpectListLoad(f, "FF 00 00 " + QByteArray(10 << 20, 'x') + "\r\n" + QByteArray(10 << 20, 'y'), 1, true);
       EXPECT_EQ(f.Window().Comments().GetComment(Rgb(255, 0, 0)).size(), std::size_t{10 << 20});
     }},
    {"ListFileHas2000000Lines",
     [](Faults &f) { ExpectListLoad(f, Repeated("12 34 56\r\n", 2000000), 2000000, false); }},
    {"ListFileIsADirectory",
     [](Faults &f) {
       QDir().mkpath(f.Temp("folder.txt"));
       f.CreateWindow();
       f.Window().SetCurrentColor(Rgb(9, 9, 9), true);
       EXPECT_EQ(f.Open(f.Temp("folder.txt")).size(), 1u) << "no message";
       EXPECT_EQ(f.Colors(), std::vector<TColor>{Rgb(9, 9, 9)}) << "the list as it was";
     }},
    {"SettingsWithEveryKeyMissing",
     [](Faults &f) {
       // (The language dialog of a first run would open once events run.)
       f.CreateWindow("[Main]\r\n");
       EXPECT_EQ(f.Window().HotKey(), 0x8058);
       EXPECT_TRUE(f.Window().Collapsed());
     }},
    {"SettingsWithEveryKeyMalformed",
     [](Faults &f) {
       f.CreateWindow(
           "[Main]\r\nColorChart=x\r\nHotkey=99999999999\r\nZoomState=-7\r\nEnableOnTop=yes\r\nExpand=\r\n"
           "Language=\x01\xff\r\nMixMode=3\r\nShowHashInHtml=2\r\nNumberOfColours=7\r\nPickingArea=9\r\n");
       EXPECT_EQ(f.Window().HotKey(), 0x8058);
       EXPECT_EQ(f.Window().Choice(TChoice::NumberOfColours), 0);
       EXPECT_FALSE(Named<QAction>(&f.Window(), "acStayOnTop")->isChecked());
     }},
    {"LanguageTableWithEveryKeyMissingOrMalformed",
     [](Faults &f) {
       // A table whose language has none of the keys, or only broken lines: English.
       TLanguage table("[German]\r\n=\r\nColour List\r\n[Colour List = Farbliste\r\n");
       table.SetLanguage("German");
       EXPECT_EQ(table.Translate("Colour List"), "Colour List");
       EXPECT_THROW(table.SetLanguage("Klingon"), ELanguageError);
       f.CreateWindow();
     }},
    {"ThousandHotkeyPressesInABurst",
     [](Faults &f) {
       f.CreateWindow();
       for (int i = 0; i < 1000; ++i) f.Sampler().PressHotKey();
       f.Sampler().SetScreenPixel(0, 0, Rgb(1, 2, 3));
       QApplication::processEvents();
       EXPECT_EQ(f.Window().ColorList().Count(), 1000u) << "none lost";
     }},
    {"InstanceFolderOfAnotherUser",
     [](Faults &f) {
       f.CreateWindow();
       if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand a folder to another user";
       const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
       const QByteArray tmpdir = qgetenv("TMPDIR");
       qunsetenv("XDG_RUNTIME_DIR");
       qputenv("TMPDIR", QFile::encodeName(f.Temp("")));
       const QString theirs = f.Temp("") + QStringLiteral("/huevane-%1").arg(::getuid());
       QDir().mkpath(theirs);
       ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
       QString problem;
       EXPECT_EQ(TSingleInstance::DefaultDirectory(&problem), QString()) << "their folder is not used";
       EXPECT_TRUE(problem.contains("is not a private folder of this user")) << problem.toStdString();
       qputenv("XDG_RUNTIME_DIR", runtime);
       qputenv("TMPDIR", tmpdir);
       if (tmpdir.isEmpty()) qunsetenv("TMPDIR");
       if (runtime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, Faults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<TFault> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huevane::test
