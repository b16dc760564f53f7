// The main window's life: creation in its order, the close question, destruction in
// its order, the two private events and the Ctrl+arrow nudge.
#include "gui/guimain.h"

#include "gui/appfont.h"
#include "gui/closequestion.h"
#include "gui/colorlistview.h"
#include "gui/guarded.h"
#include "gui/livedisplay.h"
#include "gui/recoverycopy.h"
#include "gui/userdialogs.h"
#include "gui/windowplace.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"
#include "platform/ossession.h"
#include "platform/singleinstance.h"
#include "storage/programfiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

using namespace huevane;

TPickerEnvironment TPickerEnvironment::Default(const QStringList &arguments) {
  TPickerEnvironment environment;
  environment.CreateSampler = [] { return CreateColorSampler(); };
  environment.SettingsPath = [arguments] { return SettingsFilePath(arguments); };
  environment.StartupListPath = StartupColorListPath();
  environment.RememberedAnswersPath =
      QFileInfo(UserSettingsFilePath()).dir().filePath(QStringLiteral("RememberedAnswers.ini"));
  const QString displayKey = TSingleInstance::DisplayKey(SessionDisplayName());
  environment.RecoveryPath = TRecoveryCopy::DefaultPath(displayKey);
  environment.WindowPlacePath =
      QFileInfo(environment.RecoveryPath).dir().filePath(QStringLiteral("Window-%1.ini").arg(displayKey));
  return environment;
}

TfmColorPicker::TfmColorPicker(TPickerEnvironment environment, QWidget *parent)
    : QMainWindow(parent), FEnvironment(std::move(environment)) {
  setObjectName(QStringLiteral("fmColorPicker"));
  // A fixed-size window: no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(DesignFontPixels(logicalDpiY()));
  setFont(font);
  // The comment map exists before the controls that show it; it is emptied at step 6.
  FComments = std::make_unique<TComments>();
  FHistory = std::make_unique<TListHistory>(FColorList, *FComments);
  CreateControls();
  CreateCommands();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // 1. From the 96-DPI design to the screen's DPI.
  ScaleToScreenDpi(this, 96);
  // 2. Double buffering is Qt's own for every widget.
  // 3. The trailing blank is how a second start recognises us.
  setWindowTitle(QStringLiteral("Huevane "));
  // 4. The screen reader and hotkey owner.
  if (FEnvironment.CreateSampler) FSampler = FEnvironment.CreateSampler();
  // 5. The editor starts with no colour and a gradient from white to black.
  // 6.
  FComments->Clear();
  // 7. Options, language, stay on top (registers the hotkey), the start-up list.
  LoadSettings();
  // 8.
  ApplyTexts();
  // 9.
  if (FSampler) {
    ReportHotKeyStatus(FSampler->SetHotKey(this, FHotKey));
  }
  SetUpStillScreen();
  // 10.
  UpdateWindowHeight();
  UpdateExpandGlyph();
  // 11. Runs after the focused control has had the key.
  qApp->installEventFilter(this);
  // Once the start-up list and the texts are in place.
  StartRecoveryCopy();

  UpdateActions();
  FLiveDisplay->Start();
  FCreating = false;
  // Shown already by a start-up message: the dialog may come now.
  if (isVisible()) PostLanguageChoice();
}

TfmColorPicker::~TfmColorPicker() {
  qApp->removeEventFilter(this);
  // Windows that borrow from us go first.
  for (const QPointer<QWidget> &window : FSecondaryWindows) delete window.data();
  SavePlace();
  // 1.
  SaveSettings();
  // A normal end: the user has been told that unsaved colours are dropped.
  FRecovery.reset();
  // 2.
  FLiveDisplay->Stop();
  // 3. Drops the hotkey.
  FSampler.reset();
  // 4. The list view reads the comments while it lives.
  delete FListView;
  FListView = nullptr;
  FHistory.reset();
  FComments.reset();
}

bool TfmColorPicker::RestorePlace() {
  const std::optional<QPoint> place = ReadWindowPlace(FEnvironment.WindowPlacePath);
  if (!place) return false;
  QList<QRect> screens;
  for (const QScreen *screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  if (!OnAScreen(*place, frameGeometry().size(), screens)) return false;
  move(*place);
  return true;
}

void TfmColorPicker::SavePlace() {
  if (!FPlaceShown || FEnvironment.WindowPlacePath.isEmpty()) return;
  // Losing the place is no reason to trouble the user at the end of a run.
  QString error;
  (void)WriteWindowPlace(FEnvironment.WindowPlacePath, pos(), &error);
}

void TfmColorPicker::RestoreAndRaise() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  BringToFront(windowHandle());
}

void TfmColorPicker::PlaceOnScreen() {
  adjustSize();
  if (RestorePlace()) return;
  if (const QScreen *screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

QWidget *TfmColorPicker::MessageOwner() {
  if (FCreating && !isVisible()) {
    UpdateWindowHeight();
    PlaceOnScreen();
    show();
  }
  return this;
}

void TfmColorPicker::showEvent(QShowEvent *e) {
  QMainWindow::showEvent(e);
  PostLanguageChoice();
}

void TfmColorPicker::PostLanguageChoice() {
  // Never inside a start-up message's own loop: the window is whole first.
  if (FChooseLanguage && !FCreating) {
    FChooseLanguage = false;
    QCoreApplication::postEvent(this, new QEvent(WM_SELECTLANGUAGE));
  }
}

void TfmColorPicker::PickRequested() { QCoreApplication::postEvent(this, new QEvent(WM_PICKCOLOR)); }

void TfmColorPicker::closeEvent(QCloseEvent *e) {
  bool mayClose = false;
  Guarded([&] {
    mayClose = AskCloseQuestion(this, FEnvironment.RememberedAnswersPath,
                                Tr("Are you sure you want to close Huevane? All picked colors will be lost "
                                   "unless you saved the color history."));
  });
  if (mayClose) {
    e->accept();
  } else {
    e->ignore();
  }
}

void TfmColorPicker::acCloseExecute() { close(); }

bool TfmColorPicker::event(QEvent *e) {
  if (e->type() == QEvent::Show) FPlaceShown = true;
  if (e->type() == WM_PICKCOLOR) {
    if (FSampler && FSampler->StillScreen() != nullptr) {
      Guarded([this] { StartStillPick(); });
      return true;
    }
    // The position the last tick saw, not a fresh reading.
    Guarded([this] { SetCurrentColor(FLiveDisplay->SampleUnderCursor(), true); });
    return true;
  }
  if (e->type() == WM_SELECTLANGUAGE) {
    Guarded([this] { SelectLanguage(); });
    return true;
  }
  return QMainWindow::event(e);
}

bool TfmColorPicker::eventFilter(QObject *watched, QEvent *e) {
  if (e->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(e);
    if (watched == FValueBox) edCurrentColorKeyDown(key->key());
    // Once per key press of any of our windows: when it reaches the focused control
    // (parents see it again when the control passes it on).
    QWidget *focus = QApplication::focusWidget();
    const bool first = watched->isWidgetType() &&
                       (watched == focus || (focus == nullptr && static_cast<QWidget *>(watched)->isWindow()));
    // A nudge ends there: the focused radio button or list would take the arrow too
    // (switching the mode, moving the current entry).
    if (first && AppKeyDown(VirtualKeyFromQtKey(key->key(), key->modifiers().testFlag(Qt::KeypadModifier)),
                            ShiftStateFromQt(key->modifiers()))) {
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

bool TfmColorPicker::AppKeyDown(int key, TShiftState shift) { return FSampler && NudgeCursor(*FSampler, key, shift); }

void TfmColorPicker::edCurrentColorKeyDown(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) Guarded([this] { ParseTypedColor(); });
}

void TfmColorPicker::ReportHotKeyStatus(const THotKeyStatus &status) {
  switch (status.Kind) {
    case THotKeyStatus::Conflict:
      TUserDialogs::Message(MessageOwner(), QMessageBox::Warning, QString(),
                            HotKeyConflictText(FSampler ? FSampler->ShortCut() : FHotKey,
                                               [](const QString &english) { return Tr(english.toStdString()); }));
      break;
    case THotKeyStatus::SystemError:
      TUserDialogs::Message(MessageOwner(), QMessageBox::Critical, QString(), HotKeyErrorText(status));
      break;
    case THotKeyStatus::Registered:
    case THotKeyStatus::NoHotKey: break;
  }
}

void TfmColorPicker::Guarded(const std::function<void()> &handler) { huevane::Guarded(this, handler); }
