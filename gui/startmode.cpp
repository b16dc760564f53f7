/*
 * Works out the start: whether --pick was given, and which session mode is forced, by the command
 * line first, else the stored setting. ChooseSessionMode then decides from those facts and the
 * environment's.
 */
#include "gui/startmode.h"

#include "storage/inifile.h"
#include "storage/programfiles.h"
#include "storage/settings.h"

namespace huevane {

TStartMode DecideStartMode(const QStringList &arguments, const QString &storedMode, const TSessionFacts &environment) {
  TStartMode mode;
  mode.Pick = arguments.contains(QStringLiteral("--pick"));
  // Forcing carried in by `environment` is dropped; only arguments or the setting force here.
  TSessionFacts facts = environment;
  facts.Forced.clear();
  facts.ForcedBy.clear();
  // The last of --x11 and --wayland counts.
  for (const QString &argument : arguments) {
    if (argument == QLatin1String("--x11") || argument == QLatin1String("--wayland")) {
      // mid(2) strips the dashes: "--wayland" gives "wayland".
      facts.Forced = argument.mid(2);
      facts.ForcedBy = argument;
    }
  }
  // "  X11 " forces x11; any other value leaves the choice automatic.
  const QString stored = storedMode.trimmed().toLower();
  if (facts.Forced.isEmpty() && (stored == QLatin1String("x11") || stored == QLatin1String("wayland"))) {
    facts.Forced = stored;
    facts.ForcedBy = QStringLiteral("the setting DisplayMode=%1").arg(stored);
  }
  mode.Session = ChooseSessionMode(facts);
  return mode;
}

QString StoredDisplayMode(const QStringList &arguments) {
  const TIniDocument ini = ReadIniFile(SettingsFilePath(arguments));
  return QString::fromStdString(ini.ReadString(kSettingsSection, "DisplayMode", ""));
}

}  // namespace huevane
