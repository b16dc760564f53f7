#pragma once
// The two web addresses of the Help menu and the About dialog, opened in the user's
// browser. Both are build settings (HUEVANE_HOME_PAGE_URL, HUEVANE_HELP_URL).

#include <QString>
#include <QUrl>

namespace huevane {

QUrl HomePageUrl();

// The user manual: by default the one installed with the program. A program run from
// its build tree, where nothing is installed yet, falls back to the source tree's.
QUrl OnlineHelpUrl();

// The rule behind OnlineHelpUrl: `configured` unless the program runs from the build
// tree, `configured` is a local file that does not exist and `sourceManual` does.
QUrl ChooseHelpUrl(const QUrl &configured, bool runningFromBuildTree, const QString &sourceManual);

// Open them with the desktop's opener; a failure is not reported.
void OpenHomePage();
void OpenOnlineHelp();

}  // namespace huevane
