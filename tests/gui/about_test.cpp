// The About dialog, the program's icon and the two web addresses, offscreen. The
// desktop's URL opener is replaced by a recorder for the schemes the program opens.
#include "gui/appicon.h"
#include "gui/guiabout.h"
#include "gui/onlinehelp.h"

#include "lang/guilang.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace huevane {
namespace {

// Stands in for the desktop's URL opener for https, http and file while it lives, so a test sees
// what would have been opened and no browser starts; the destructor gives the schemes back.
class TUrlRecorder : public QObject {
  Q_OBJECT

public:
  TUrlRecorder() {
    // The handler slot is named as a string and found through the meta-object, so Open must stay a
    // slot under this exact name; the Q_OBJECT class needs the moc include at the file's end.
    for (const char *scheme : {"https", "http", "file"}) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~TUrlRecorder() override {
    for (const char *scheme : {"https", "http", "file"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> Opened;

public slots:
  void Open(const QUrl &url) { Opened.append(url); }
};

class AboutDialog : public ::testing::Test {
protected:
  // Tests switch the process-wide language table, so it goes back to English to keep the next test
  // from seeing German or French texts.
  void TearDown() override { LanguageTable().SetLanguage("English"); }

  // Looks the label up by its object name.
  static QString Text(const TfmAbout &dialog, const char *name) { return dialog.findChild<QLabel *>(name)->text(); }
};

TEST_F(AboutDialog, ShowsNameVersionLicenceAndHomePageInTheCurrentLanguage) {
  struct TCase {
    const char *Language;
    const char *Title;
    const char *About;
  };
  // The French rows put a no-break space before each colon, so they compare equal only with
  // exactly that character.
  const TCase cases[] = {
      {"English", "About", "Huevane\nVersion: 4.1\nLicence: MIT\nHome page: "},
      {"German", "Info", "Huevane\nVersion: 4.1\nLizenz: MIT\nHomepage: "},
      {"French", "À propos", "Huevane\nVersion\u00A0: 4.1\nLicence\u00A0: MIT\nPage d'accueil\u00A0: "},
      {"English", "About", "Huevane\nVersion: 4.1\nLicence: MIT\nHome page: "},  // nothing survives a change back
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Language);
    LanguageTable().SetLanguage(c.Language);
    // A new dialog for each case, built after the language was set, so every text comes from the
    // current language.
    TfmAbout dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.Title));
    EXPECT_EQ(Text(dialog, "LabelAbout"), QString::fromUtf8(c.About));
    EXPECT_EQ(Text(dialog, "LabelWww"), HomePageUrl().toString());
    // The button reads the same "&OK", mnemonic included, in all three languages.
    EXPECT_EQ(dialog.findChild<QPushButton *>("ButtonOk")->text(), "&OK");
  }
}

TEST_F(AboutDialog, FitsItsTextsInEveryLanguage) {
  std::vector<std::string> languages;
  LanguageTable().ListLanguages(languages);
  for (const std::string &language : languages) {
    SCOPED_TRACE(language);
    LanguageTable().SetLanguage(language);
    TfmAbout dialog;
    dialog.show();
    // Sizes are checked only once the window is exposed, when the layout has given the labels
    // their real geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : {"LabelAbout", "LabelWww"}) {
      auto *label = dialog.findChild<QLabel *>(name);
      // Tall enough for the text wrapped at the label's width, and as wide as its size hint unless
      // the maximum width caps it, so no line is cut off.
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
      EXPECT_GE(label->width(), std::min(label->sizeHint().width(), label->maximumWidth())) << name;
    }
    // The address follows straight under the text's last line.
    auto *about = dialog.findChild<QLabel *>("LabelAbout");
    // Exact equality: no gap and no overlap between the two labels.
    EXPECT_EQ(dialog.findChild<QLabel *>("LabelWww")->y(), about->y() + about->height());
  }
}

TEST_F(AboutDialog, PaintsTheProgramIconAsItsLogo) {
  TfmAbout dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto *logo = dialog.findChild<QLabel *>("imLogo");
  const QImage image = logo->grab().toImage();
  // The colour ring: strongly saturated pixels, which the plain dialog has none of.
  int saturated = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) saturated += QColor(image.pixel(x, y)).hsvSaturation() > 150;
  // Saturation runs 0 to 255; more than a fifth of the pixels must pass 150, e.g. a 64×64 logo
  // needs over 819 such pixels.
  EXPECT_GT(saturated, image.width() * image.height() / 5);
}

TEST_F(AboutDialog, TheAddressOpensTheHomePageAndOkCloses) {
  // The recorder is in place before the click, so the opened address reaches it.
  TUrlRecorder recorder;
  TfmAbout dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto *www = dialog.findChild<QLabel *>("LabelWww");
  EXPECT_EQ(www->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(www, Qt::LeftButton);
  ASSERT_EQ(recorder.Opened.size(), 1);
  EXPECT_EQ(recorder.Opened[0], HomePageUrl());
  // Opening the address leaves the dialog up; only OK closes it.
  EXPECT_TRUE(dialog.isVisible());

  QTest::mouseClick(dialog.findChild<QPushButton *>("ButtonOk"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(Version, IsMajorDotMinorOfTheBuildsVersion) {
  EXPECT_EQ(GetVersion(), "4.1");
  struct TCase {
    const char *FileVersion;
    const char *Text;
  };
  const TCase cases[] = {
      {"4.1.0.0", "4.1"}, {"5.0.2.17", "5.0"}, {"10.12", "10.12"},  {"", ""},
      {"4", ""},          {"a.b.c.d", ""},     {"70000.1.0.0", ""},  // not a 16-bit number
  };
  // The first two dotted fields are kept; fewer than two fields, a non-number, or a field over
  // 65535 give an empty text, while "10.12" passes as it is.
  for (const TCase &c : cases) EXPECT_EQ(VersionText(c.FileVersion), c.Text) << c.FileVersion;
}

TEST(ApplicationIcon, ServesEverySizeAndBecomesTheWindowsIcon) {
  const QIcon icon = ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  // Each size comes back exactly as asked, with a clear corner and an opaque centre.
  for (int size : {16, 32, 128}) {
    const QImage image = icon.pixmap(size, size).toImage();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;                  // a round icon: corners clear
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;  // solid in the middle
  }
  InstallApplicationIcon();
  QWidget window;
  EXPECT_FALSE(window.windowIcon().isNull());
  // The same cache key shows the new widget uses the icon installed for the application, not a
  // copy of its own.
  EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

TEST(OnlineHelp, OpensTheHelpAddress) {
  TUrlRecorder recorder;
  OpenOnlineHelp();
  OpenHomePage();
  ASSERT_EQ(recorder.Opened.size(), 2);
  // The addresses arrive in the order of the calls.
  EXPECT_EQ(recorder.Opened[0], OnlineHelpUrl());
  EXPECT_EQ(recorder.Opened[1], HomePageUrl());
}

// The source manual replaces the given address only when that address is a missing local file, the
// second argument is true and the source file exists; a web address is never replaced.
TEST(OnlineHelp, FallsBackToTheSourceManualOnlyFromTheBuildTreeBeforeInstalling) {
  QTemporaryDir dir;
  const QString installed = dir.filePath("installed.html");
  const QString source = dir.filePath("source.html");
  const QString missing = dir.filePath("missing.html");
  // Opening a file for writing creates it empty; only its existence matters here.
  for (const QString &name : {installed, source}) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QUrl web("https://huevane.org/help/");
  EXPECT_EQ(ChooseHelpUrl(QUrl::fromLocalFile(missing), true, source), QUrl::fromLocalFile(source));
  EXPECT_EQ(ChooseHelpUrl(QUrl::fromLocalFile(installed), true, source), QUrl::fromLocalFile(installed));
  EXPECT_EQ(ChooseHelpUrl(QUrl::fromLocalFile(missing), false, source), QUrl::fromLocalFile(missing));
  EXPECT_EQ(ChooseHelpUrl(QUrl::fromLocalFile(missing), true, missing), QUrl::fromLocalFile(missing));
  EXPECT_EQ(ChooseHelpUrl(web, true, source), web);
}

}  // namespace
}  // namespace huevane

#include "about_test.moc"
