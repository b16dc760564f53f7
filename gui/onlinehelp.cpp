/*
 * Builds the home page and manual addresses from build settings and opens them with the desktop's
 * opener. OnlineHelpUrl hands ChooseHelpUrl the configured manual, whether the program runs from
 * its build tree, and the source tree's manual.
 */
#include "gui/onlinehelp.h"

#include "gui/buildinfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace huevane {

namespace {

// The build folder itself or any folder below it counts; the added '/' keeps "/src/build2" from
// matching "/src/build".
bool RunningFromBuildTree() {
  const QString buildDir = QDir::cleanPath(QStringLiteral(HUEVANE_BUILD_DIR));
  const QString programDir = QDir::cleanPath(QCoreApplication::applicationDirPath());
  return programDir == buildDir || programDir.startsWith(buildDir + QLatin1Char('/'));
}

}  // namespace

QUrl HomePageUrl() { return QUrl(QStringLiteral(HUEVANE_HOME_PAGE_URL)); }

QUrl OnlineHelpUrl() {
  return ChooseHelpUrl(QUrl(QStringLiteral(HUEVANE_HELP_URL)), RunningFromBuildTree(),
                       QStringLiteral(HUEVANE_SOURCE_MANUAL));
}

QUrl ChooseHelpUrl(const QUrl &configured, bool runningFromBuildTree, const QString &sourceManual) {
  if (!runningFromBuildTree || !configured.isLocalFile()) return configured;
  // An existing installed manual, or no source manual to fall back to, keeps the configured
  // address.
  if (QFileInfo::exists(configured.toLocalFile()) || !QFileInfo::exists(sourceManual)) return configured;
  return QUrl::fromLocalFile(sourceManual);
}

void OpenHomePage() { QDesktopServices::openUrl(HomePageUrl()); }

void OpenOnlineHelp() { QDesktopServices::openUrl(OnlineHelpUrl()); }

}  // namespace huevane
