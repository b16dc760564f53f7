#pragma once
// The picker's main window: it owns the live display, the colour editor, the colour
// list and the commands, and holds the current options. Its code is split by concern:
//   guimain.cpp        creation, destruction, the close question, private events, key nudge
//   mainlayout.cpp     the controls at their designed places
//   maincommands.cpp   the command table: every command and option choice, one row each
//   mainmenus.cpp      actions and menus built from the table, their captions and enabling
//   mainoptions.cpp    the option, tool and help commands
//   mainsettings.cpp   reading and writing the settings
//   maintexts.cpp      the translated captions and the language choice
//   mainvalue.cpp      the current colour, its text in the chosen notation, typed values
//   mainlist.cpp       the colour list's commands and files
//   mainstill.cpp      picks on a screen read as a still (Wayland): the Pick command and window
//   mainrecovery.cpp   the copy of unsaved colours and its restoring after a crash
// The live display (livedisplay.h) and the editor (coloreditor.h) are classes of their own.

#include "gui/commands.h"
#include "model/colorlist.h"
#include "model/colormodel.h"
#include "model/listhistory.h"
#include "platform/os.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QComboBox;
class QImage;
class QLineEdit;
class QMenu;
class QPushButton;
class TColorEditor;
class TLiveDisplay;

namespace huevane {
class TColorListView;
struct TListFileType;
struct TColorListLoad;
struct TStillCapture;
class TRecoveryCopy;
}  // namespace huevane

// The property of actions that holds their English caption (for mnemonics).
inline constexpr const char *kEnglishCaption = "englishCaption";

// Posted on a first run so the language dialog opens over the shown window (WM_USER + 100 of old).
inline constexpr QEvent::Type WM_SELECTLANGUAGE = static_cast<QEvent::Type>(QEvent::User + 100);

// What the window takes from its surroundings; tests give their own.
struct TPickerEnvironment {
  // The screen reader and hotkey owner (creation step 4).
  std::function<std::unique_ptr<huevane::TColorSampler>()> CreateSampler;
  // The settings file, decided afresh each time it is opened.
  std::function<QString()> SettingsPath;
  // The colour list loaded at start ("" for none).
  QString StartupListPath;
  // Where the close question's remembered answer is kept.
  QString RememberedAnswersPath;
  // The copy of unsaved colours ("" keeps none).
  QString RecoveryPath;
  // Where the window was at the last run's end ("" keeps nothing).
  QString WindowPlacePath;

  // The real program's: the X11 sampler, the settings location rule for `arguments`.
  static TPickerEnvironment Default(const QStringList &arguments);
};

// Widgets and actions are reached by object name (findChild), as the designed names give them.
class TfmColorPicker : public QMainWindow {
  Q_OBJECT

public:
  explicit TfmColorPicker(TPickerEnvironment environment, QWidget *parent = nullptr);
  ~TfmColorPicker() override;

  // ---- What the window shows and holds -----------------------------------------------
  // The pointer's place and colour as the live display last showed them.
  QPoint CursorPos() const;
  huevane::TColor CursorColor() const;
  huevane::TColor CurrentColor() const;
  huevane::TColor GradientFrom() const;
  huevane::TColor GradientTo() const;
  bool Collapsed() const { return FCollapsed; }
  huevane::TShortCut HotKey() const { return FHotKey; }
  const huevane::TColorList &ColorList() const { return FColorList; }
  const huevane::TComments &Comments() const { return *FComments; }
  huevane::TColorSampler *Sampler() const { return FSampler.get(); }
  huevane::TRecoveryCopy *Recovery() const { return FRecovery.get(); }
  // The value of the checked choice of `choice` (0 with none checked).
  int Choice(huevane::TChoice choice) const;

  // ---- Operations -------------------------------------------------------------------
  // The one way to make a colour current; `addToList` puts it at the top of the list.
  void SetCurrentColor(huevane::TColor color, bool addToList);
  // The colour in the chosen notation ("" with none chosen).
  QString FormatColor(huevane::TColor color) const;
  // The colour in notation `notation` (an index of kNotations).
  QString FormatColor(huevane::TColor color, int notation) const;

  // Moves the window to where the last run left it, if that is on a screen that still
  // exists; false leaves the place to the caller.
  bool RestorePlace();

public slots:
  // Another start asked for us: un-minimise, show and come to the front.
  void RestoreAndRaise();
  // A pick as by the hotkey (another start with --pick, the Pick command).
  void PickRequested();
  // Sizes the window to its contents and puts it where the last run left it, or
  // centred on its screen when that place is on no screen now.
  void PlaceOnScreen();

protected:
  bool event(QEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void showEvent(QShowEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  // The command table (maincommands.cpp) and what is built from it (mainmenus.cpp).
  static std::span<const huevane::TMenuRow> MenuRows();
  static std::span<const huevane::TChoiceRow> ChoiceRows();
  static std::span<const huevane::TCommandRow> CommandRows();
  void CreateCommands();
  // The notations' copy commands, of the colour `colour` gives (none: nothing copied).
  void FillCopyAsMenu(QMenu *menu, std::function<std::optional<huevane::TColor>()> colour);
  QAction *Command(std::string_view name) const;
  void SetChoice(huevane::TChoice choice, int value);
  // The enabling rules, run whenever the list or its selection changes.
  void UpdateActions();

  // Creation, in the order the constructor runs them.
  void CreateControls();
  // Starts keeping the copy of unsaved colours; offers one a killed run left.
  void StartRecoveryCopy();
  void LoadSettings();
  void SaveSettings();
  void SavePlace();

  // Puts the translated captions on the window; the hotkey tip last.
  void ApplyTexts();
  void ShowHotKeyHint();
  void SelectLanguage();
  void ApplyStayOnTop();
  void UpdateWindowHeight();
  void UpdateExpandGlyph();
  // The conflict warning or the system's error after a registration.
  void ReportHotKeyStatus(const huevane::THotKeyStatus &status);
  // The owner of a message: while the window is being created it is first shown, so
  // that a start-up message sits over it rather than in a corner of the screen.
  QWidget *MessageOwner();
  // A first run's language dialog, once the window is created and shown.
  void PostLanguageChoice();
  // Runs a command handler; a failure inside it is reported, never passed to the event loop.
  void Guarded(const std::function<void()> &handler);

  // The current value box.
  void ShowCurrentColorText();
  void ParseTypedColor();
  void edCurrentColorKeyDown(int key);
  // True when the key was a nudge, which then goes no further.
  bool AppKeyDown(int key, huevane::TShiftState shift);

  // The colour list.
  int SelectedListIndex() const;
  void AddToList(huevane::TColor color);
  // The file at `fileName` (of `type`, null for a colour list file) replaces the list as
  // one step that can be undone; a bad file is reported (modally). True when replaced.
  bool LoadColorList(const QString &fileName, const huevane::TListFileType *type = nullptr,
                     huevane::TColorListLoad *loaded = nullptr);
  // After each change of the list, made or undone: the view, the enabling rules and the
  // copy of unsaved colours follow it.
  void ShowListChange(huevane::TListChange change);
  void ListClick(int index);

  // Command handlers.
  void acHotkeysExecute();
  void acStayOnTopExecute();
  void acShowHashExecute();
  void acLanguageExecute();
  void acRGBWheelExecute();
  void acRYBWheelExecute();
  void acTextExecute();
  void acOpenExecute();
  void acSaveExecute();
  void acSaveToFileExecute();
  void acAddToListExecute();
  void acCloseExecute();
  // A colour the window shows (a strip's cell, a wheel's segment) taken as a pick is.
  void TakeColor(huevane::TColor color);
  // Writes the list to `fileName` as `type`; a failure is reported. True when written.
  bool SaveListAs(const QString &fileName, const huevane::TListFileType &type);
  void acClearExecute();
  void acHelpExecute();
  void acAboutExecute();
  void acCopyExecute();
  void acCommentExecute();
  void acDeleteExecute();
  void acUndoExecute();
  void acRedoExecute();
  void bbCopyClick();
  void bbExpandClick();
  void ShowWheelOf(int kind);

  // Picks on a screen read as a still (mainstill.cpp).
  void SetUpStillScreen();
  void StartStillPick();
  void StillCaptured(const huevane::TStillCapture &capture);
  void StillPicked(const QImage &still, QPoint pixel);
  // The hotkey tip where the desktop owns the key; false on a live screen.
  bool ShowStillHotKeyHint();
  // In place of the hotkey dialog: where the desktop sets the key; false on a live screen.
  bool ShowStillHotKeyPlace();

  // ---- State ------------------------------------------------------------------------
  TPickerEnvironment FEnvironment;
  std::unique_ptr<huevane::TColorSampler> FSampler;
  huevane::TShortCut FHotKey = huevane::kDefaultHotKey;
  bool FCollapsed = true;
  // Until the constructor ends; start-up messages show the window first.
  bool FCreating = true;
  // A first run: the language dialog opens once the window is shown and created.
  bool FChooseLanguage = false;
  huevane::TColorList FColorList;
  std::unique_ptr<huevane::TComments> FComments;
  // Every change to the list and comments goes through it.
  std::unique_ptr<huevane::TListHistory> FHistory;
  std::unique_ptr<huevane::TRecoveryCopy> FRecovery;
  // Shown at least once: its place is the user's and is kept.
  bool FPlaceShown = false;
  // The file dialogs remember the last filter chosen.
  int FListFilterIndex = 0;
  // The file last opened or saved, for Save; no type when there is none.
  QString FListFile;
  const huevane::TListFileType *FListFileType = nullptr;

  // ---- Parts and controls the window itself works with ---------------------------------
  TLiveDisplay *FLiveDisplay = nullptr;
  TColorEditor *FEditor = nullptr;
  huevane::TColorListView *FListView = nullptr;
  QWidget *FClient = nullptr;
  QWidget *FSplitter = nullptr;
  QComboBox *FNotationBox = nullptr;
  QLineEdit *FValueBox = nullptr;
  QPushButton *FCopyButton = nullptr;
  QPushButton *FExpandButton = nullptr;
  // Parallel to CommandRows() and indexed by TMenuId.
  std::vector<QAction *> FCommandActions;
  std::vector<QMenu *> FMenus;
  QMenu *FValueCopyAs = nullptr;
  // On a screen read as a still only.
  QAction *FPickAction = nullptr;
  QPointer<QWidget> FStillPickWindow;
  QList<QPointer<QWidget>> FSecondaryWindows;
};
