#pragma once
// The picker's main window: the live display that follows the pointer, the colour
// editor, the colour list and the commands. Its code is split by concern:
//   guimain.cpp       creation, destruction, the close question, private events, key nudge
//   mainlayout.cpp    the controls at their designed places
//   livedisplay.cpp   the sampling tick, the swatch and the magnified view
//   coloreditor.cpp   the current colour, the sliders, the notation and typed values
//   colorstrips.cpp   the harmonious colours and the gradient (painting)
//   mainactions.cpp   the command list, the menus, and the option commands
//   mainsettings.cpp  reading and writing the settings
//   maintexts.cpp     the translated captions and the language choice
//   mainlist.cpp      the colour list's commands and files
//   mainstill.cpp     picks on a screen read as a still (Wayland): the Pick command and window
//   mainrecovery.cpp  the copy of unsaved colours and its restoring after a crash

#include "gui/paintbox.h"
#include "model/colorlist.h"
#include "model/colormodel.h"
#include "platform/os.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QImage;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

namespace huevane {
class TColorListView;
class TfmFontSample;
struct TStillCapture;
class TRecoveryCopy;
}  // namespace huevane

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

  // The real program's: the X11 sampler, the settings location rule for `arguments`.
  static TPickerEnvironment Default(const QStringList &arguments);
};

class TfmColorPicker : public QMainWindow {
  Q_OBJECT

public:
  explicit TfmColorPicker(TPickerEnvironment environment, QWidget *parent = nullptr);
  ~TfmColorPicker() override;

  // ---- State read by tests and other windows --------------------------------------
  QPoint CursorPos() const { return FCursorPos; }
  huevane::TColor CursorColor() const { return FCursorColor; }
  huevane::TColor CurrentColor() const { return FCurrentColor; }
  huevane::TColor GradientFrom() const { return FGradientFrom; }
  huevane::TColor GradientTo() const { return FGradientTo; }
  bool Collapsed() const { return FCollapsed; }
  huevane::TShortCut HotKey() const { return FHotKey; }
  const huevane::TColorList &History() const { return FHistory; }
  const huevane::TComments &Comments() const { return *FComments; }
  huevane::TColorSampler *Sampler() const { return FSampler.get(); }
  huevane::TRecoveryCopy *Recovery() const { return FRecovery.get(); }

  // ---- Operations -------------------------------------------------------------------
  // The one way to make a colour current; `addToList` puts it at the top of the list.
  void SetCurrentColor(huevane::TColor color, bool addToList);
  // The colour in the chosen notation ("" with none chosen).
  QString FormatColor(huevane::TColor color) const;
  // Rewrites the current-value box and the list in the chosen notation.
  void ShowCurrentColorText();
  // Reads the current-value box; a readable colour becomes current and enters the list.
  void ParseTypedColor();
  // The colour at FCursorPos for the chosen sample area; black with none chosen.
  huevane::TColor SampleUnderCursor();
  // The sampling tick (the timer calls it every 100 ms).
  void TimerTimer();

  int SelectedHistoryIndex() const;
  void AddCurrentColorToHistory();
  // Puts the translated captions on the window; the hotkey tip last.
  void ApplyTexts();
  void ShowHotKeyHint();
  void SelectLanguage();
  void ApplyStayOnTop();
  void UpdateWindowHeight();
  void UpdateExpandGlyph();
  void CheckNumberOfColours(int number);
  int GetNumberOfColours() const;
  // The list file at `fileName` replaces the list; a bad file is reported (modally).
  void LoadColorList(const QString &fileName);

public slots:
  // Another start asked for us: un-minimise, show and come to the front.
  void RestoreAndRaise();
  // A pick as by the hotkey (another start with --pick, the Pick command).
  void PickRequested();

protected:
  bool event(QEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  // Creation, in the order the constructor runs them.
  void CreateControls();
  void CreateActions();
  void CreateMenus();
  // Starts keeping the copy of unsaved colours; offers one a killed run left.
  void StartRecoveryCopy();
  void LoadSettings();
  void SaveSettings();

  // Paint handlers of the paint boxes.
  void pbColorPaint(QPainter &canvas);
  void DrawAreaLabel(QPainter &canvas, const QRect &client);
  void pbZoomPaint(QPainter &canvas);
  void pbPickedColorPaint(QPainter &canvas);
  void pbHarmonicColorsPaint(QPainter &canvas);
  void pbGradientPaint(QPainter &canvas);

  // The editor.
  void UpdateSliders();
  void MixingSliderChange();
  void rgMixingModeClick();
  void ShiftGradient();
  int MixingMode() const;
  void SetMixingMode(int mode);
  int SampleArea() const;
  int ZoomFactor() const;
  // Shows FCursorPos and FCursorColor: the swatch, the two labels, the magnified view.
  void ShowCursorSample();
  // The screen rectangle the magnified view shows around FCursorPos at `factor`.
  huevane::TRect ZoomSource(int factor) const;

  // Key handlers.
  void AppKeyDown(int key, huevane::TShiftState shift);
  void edCurrentColorKeyDown(int key);

  // Commands.
  void acHotkeysExecute();
  void acStayOnTopExecute();
  void acShowHashExecute();
  void acLanguageExecute();
  void ShowWheelOf(int kind);
  void acTextExecute();
  void acOpenExecute();
  void acSaveExecute();
  void acClearExecute();
  void acHelpExecute();
  void acAboutExecute();
  void acCopyExecute();
  void acCommentExecute();
  void acDeleteExecute();
  void bbCopyClick();
  void bbExpandClick();
  void lbDrawClick(int index);
  // The enabling rules, run whenever the list or its selection changes.
  void UpdateActions();
  // The conflict warning or the system's error after a registration.
  void ReportHotKeyStatus(const huevane::THotKeyStatus &status);
  // Runs a command handler; a failure inside it is reported, never passed to the event loop.
  void Guarded(const std::function<void()> &handler);

  // Picks on a screen read as a still (mainstill.cpp).
  void SetUpStillScreen();
  void StartStillPick();
  void StillCaptured(const huevane::TStillCapture &capture);
  void StillPicked(const QImage &still, QPoint pixel);
  // The hotkey tip where the desktop owns the key; false on a live screen.
  bool ShowStillHotKeyHint();
  // In place of the hotkey dialog: where the desktop sets the key; false on a live screen.
  bool ShowStillHotKeyPlace();

  // ---- Private state, in the order the design gives --------------------------------
  QPoint FCursorPos{0, 0};
  huevane::TColor FCursorColor = 0;
  huevane::TColor FCurrentColor = huevane::clNoColor;
  huevane::TColor FGradientFrom = huevane::clWhite;
  huevane::TColor FGradientTo = huevane::clBlack;
  std::unique_ptr<huevane::TComments> FComments;
  bool FCollapsed = true;
  std::unique_ptr<huevane::TColorSampler> FSampler;
  huevane::TShortCut FHotKey = huevane::kDefaultHotKey;

  TPickerEnvironment FEnvironment;
  huevane::TColorList FHistory;
  std::unique_ptr<huevane::TRecoveryCopy> FRecovery;
  // The file dialogs remember the last filter chosen.
  int FListFilterIndex = 0;
  // The screen as the last moved tick read it; the magnified view's next paint shows
  // it instead of reading again, and every later paint reads afresh.
  huevane::TPixelBlock FTickBlock;

public:
  // ---- Controls (object names as designed) -------------------------------------------
  QWidget *Client = nullptr;
  TPaintBox *pbColor = nullptr;
  TPaintBox *pbZoom = nullptr;
  huevane::TColorListView *lbDraw = nullptr;
  QLabel *lbPosition = nullptr;
  QLabel *lbColor = nullptr;
  QComboBox *cmbDisplayType = nullptr;
  QLineEdit *edCurrentColor = nullptr;
  QPushButton *bbCopy = nullptr;
  QPushButton *bbExpand = nullptr;
  TPaintBox *blSplitter = nullptr;
  TPaintBox *pbPickedColor = nullptr;
  QGroupBox *rgMixingMode = nullptr;
  QButtonGroup *rgMixingButtons = nullptr;
  QLabel *lbRValue = nullptr;
  QLabel *lbGValue = nullptr;
  QLabel *lbBValue = nullptr;
  QScrollBar *sbRValue = nullptr;
  QScrollBar *sbGValue = nullptr;
  QScrollBar *sbBValue = nullptr;
  TPaintBox *pbHarmonicColors = nullptr;
  TPaintBox *pbGradient = nullptr;
  QTimer *Timer = nullptr;
  QMenu *pmColorOperations = nullptr;

  // ---- Commands -----------------------------------------------------------------------
  QAction *acZoom3x = nullptr, *acZoom9x = nullptr, *acZoom15x = nullptr, *acZoomDisable = nullptr;
  QAction *acColorPickingArea1Px = nullptr, *acColorPickingArea3Px = nullptr, *acColorPickingArea5Px = nullptr;
  QAction *acHotkeys = nullptr, *acStayOnTop = nullptr, *acShowHash = nullptr, *acLanguage = nullptr;
  QAction *acRGBWheel = nullptr, *acRYBWheel = nullptr;
  QAction *acNumberOfColors6 = nullptr, *acNumberOfColors18 = nullptr, *acNumberOfColors36 = nullptr,
          *acNumberOfColors54 = nullptr;
  QAction *acText = nullptr, *acOpen = nullptr, *acSave = nullptr, *acClear = nullptr;
  QAction *acHelp = nullptr, *acAbout = nullptr;
  QAction *acCopy = nullptr, *acComment = nullptr, *acDelete = nullptr;
  // On a screen read as a still only.
  QAction *acPick = nullptr;
  QPointer<QWidget> fmStillPick;

private:
  // Menus whose captions ApplyTexts sets.
  QMenu *mmiOptions = nullptr, *mmiZoom = nullptr, *mmiColorPickingArea = nullptr, *mmiTools = nullptr,
        *mmiColorWheels = nullptr, *mmiNumberOfColours = nullptr, *mmiColorList = nullptr, *mmiHelp = nullptr;
  QList<QPointer<QWidget>> FSecondaryWindows;
};
