#include "gui/startup.h"

#include "gui/appfont.h"
#include "gui/appicon.h"
#include "gui/commandline.h"
#include "gui/deferredicons.h"
#include "gui/guimain.h"
#include "gui/startmode.h"
#include "platform/os.h"
#include "platform/quitsignals.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <cstdio>

namespace huevane {

namespace {

void Say(const QString &line) { std::fprintf(stderr, "huevane: %s\n", line.toLocal8Bit().constData()); }

}  // namespace

int RunPicker(int argc, char *argv[]) {
  // --help and --version are answered without a display.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<int> status = AnswerHelpOrVersion(arguments)) return *status;

  const TStartMode start = DecideStartMode(arguments, StoredDisplayMode(arguments), CurrentSessionFacts({}, {}));
  UseSessionMode(start.Session.Mode);
  // Which mode runs and why; an X11 session's usual start stays quiet.
  if (start.Session.Mode == TSessionMode::Wayland) {
    Say(start.Session.Reason + QStringLiteral(": picking from a still of the screen through the desktop portal."));
  } else if (start.Session.Forced) {
    Say(start.Session.Reason + QStringLiteral(": reading the screen through the X server."));
  }
  // The user's own choice, before the platform's choice is added.
  const bool mitShmChosen = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  const QString note = ChooseDisplayPlatform();
  if (!note.isEmpty()) Say(note);
  // Checked first: Qt would abort without a display.
  if (const QString problem = DisplayProblem(); !problem.isEmpty()) {
    // With no display of either kind the X11 wording would send a Wayland user astray.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
      Say(
          QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set); Huevane needs an X11 or a "
                         "Wayland session."));
    } else {
      Say(problem);
    }
    return 1;
  }

  // The single-instance guard's folder. Without XDG_RUNTIME_DIR it is a private folder
  // of ours, which then serves Qt as well: the application object looks for its runtime
  // folder while it starts, and would warn on stderr and make /tmp/runtime-USER.
  QString problem;
  const QString directory = TSingleInstance::DefaultDirectory(&problem);
  if (!directory.isEmpty() && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(directory));
  }

  QApplication app(argc, argv);
  // Read by the platform plugin as it starts; programs we start (the help browser) must
  // not inherit our choice.
  if (!mitShmChosen) qunsetenv("QT_XCB_NO_MITSHM");
  LoadDesignFont();
  QApplication::setApplicationName(QStringLiteral("Huevane"));
  // No image-format plugin is loaded until a picture needs one.
  QApplication::setStyle(new TDeferredIconStyle);
  // The desktop entry's name, which window managers match the window against.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.huevane.Huevane"));
  for (const QString &unknown : UnknownArguments(QApplication::arguments().mid(1))) {
    Say(QStringLiteral("ignoring unknown argument '%1' (see huevane --help)").arg(unknown));
  }

  // A second start hands over to the first and ends before any window or settings file.
  TSingleInstance instance(directory, QStringLiteral("huevane-") + TSingleInstance::DisplayKey(SessionDisplayName()));
  const TSingleInstance::TRole role =
      directory.isEmpty()
          ? TSingleInstance::TRole::Unguarded
          : instance.Claim(10000, start.Pick ? TSingleInstance::TRequest::Pick : TSingleInstance::TRequest::Raise);
  switch (role) {
    case TSingleInstance::TRole::Secondary: return 0;
    case TSingleInstance::TRole::NoAnswer:
      Say(QStringLiteral("Huevane is already running on this display but does not answer."));
      return 1;
    case TSingleInstance::TRole::Unguarded:
      Say(QStringLiteral("cannot tell whether Huevane is already running (%1).")
              .arg(problem.isEmpty() ? instance.Problem() : problem));
      break;
    case TSingleInstance::TRole::Primary: break;
  }

  // Installed before the window, so a signal while it starts waits for the event loop.
  TQuitSignals quitSignals;
  if (!quitSignals.Problem().isEmpty()) {
    Say(QStringLiteral("SIGTERM, SIGHUP and SIGINT will end Huevane without saving its settings (%1).")
            .arg(quitSignals.Problem()));
  }
  InstallApplicationIcon();
  // Everything but the program's name: the settings location looks for -ini or /ini.
  TfmColorPicker window(TPickerEnvironment::Default(QApplication::arguments().mid(1)));
  QObject::connect(&instance, &TSingleInstance::RaiseRequested, &window, &TfmColorPicker::RestoreAndRaise);
  QObject::connect(&instance, &TSingleInstance::PickRequested, &window, &TfmColorPicker::PickRequested);
  // Ends as a confirmed close does, without the question: every event loop ends, dialogs
  // open at the time among them, and the window's end writes the settings.
  QObject::connect(&quitSignals, &TQuitSignals::Received, &window, [] { QCoreApplication::exit(0); });
  quitSignals.Start();
  // Where the last run left it, else centred (a start-up message may have shown it).
  if (!window.isVisible()) window.PlaceOnScreen();
  window.show();
  if (start.Pick) window.PickRequested();
  return QApplication::exec();
}

}  // namespace huevane
