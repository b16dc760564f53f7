// The command list: every menu entry shows one of these actions, so a command's
// caption, check mark and enabled state live in one place. Also the option commands
// that belong to the window itself (stay on top, hotkey, expand button).
#include "gui/colorlistview.h"
#include "gui/guiabout.h"
#include "gui/onlinehelp.h"
#include "gui/guifontsample.h"
#include "gui/guihotkey.h"
#include "gui/guimain.h"
#include "gui/guiwheels.h"
#include "lang/additionaltexts.h"
#include "model/wheel.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionMenuItem>

using namespace huevane;

namespace {

// A menu of one-of-several choices that shows check marks rather than radio marks.
class TCheckMarkMenu : public QMenu {
public:
  using QMenu::QMenu;

protected:
  // Qt fills the option first and marks an action of an exclusive group, the optional kind
  // included, as Exclusive, which styles draw as a radio mark. NonExclusive keeps the checked
  // state but draws a check mark. Only the zoom submenu uses this class.
  void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override {
    QMenu::initStyleOption(option, action);
    if (option->checkType == QStyleOptionMenuItem::Exclusive) option->checkType = QStyleOptionMenuItem::NonExclusive;
  }
};

}  // namespace

// Creates every command action with its English caption and object name, owned by the window. It
// then groups the three one-of-several sets and wires the commands to their handlers. CreateMenus,
// UpdateActions and CheckNumberOfColours all use these members, so this must run first. The zoom,
// area and colour-count actions get no handler here; they are only checked.
void TfmColorPicker::CreateActions() {
  // Stores the action into the member through the reference and hands it back, so a row can chain
  // setCheckable as the stay-on-top and hash rows do.
  auto make = [this](QAction *&action, const char *name, const char *caption) {
    action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QLatin1String(name));
    return action;
  };
  // ExclusiveOptional lets a group have none checked; each member is made checkable, as only
  // checkable actions hold a check.
  auto group = [this](std::initializer_list<QAction *> actions) {
    auto *g = new QActionGroup(this);
    g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *a : actions) {
      a->setCheckable(true);
      g->addAction(a);
    }
    return g;
  };

  make(acZoom3x, "acZoom3x", "3x");
  make(acZoom9x, "acZoom9x", "9x");
  make(acZoom15x, "acZoom15x", "15x");
  make(acZoomDisable, "acZoomDisable", "Disable");
  make(acColorPickingArea1Px, "acColorPickingArea1Px", "1 Pixel (Precise)");
  make(acColorPickingArea3Px, "acColorPickingArea3Px", "3 by 3 Average");
  make(acColorPickingArea5Px, "acColorPickingArea5Px", "5 by 5 Average");
  make(acHotkeys, "acHotkeys", "Hotkeys");
  make(acStayOnTop, "acStayOnTop", "Stay on Top")->setCheckable(true);
  make(acShowHash, "acShowHash", "Show # in HTML code")->setCheckable(true);
  make(acLanguage, "acLanguage", "Language");
  make(acRGBWheel, "acRGBWheel", "RGB");
  make(acRYBWheel, "acRYBWheel", "RYB");
  make(acNumberOfColors6, "acNumberOfColors6", "6");
  make(acNumberOfColors18, "acNumberOfColors18", "18");
  make(acNumberOfColors36, "acNumberOfColors36", "36");
  make(acNumberOfColors54, "acNumberOfColors54", "54");
  make(acText, "acText", "Text");
  make(acOpen, "acOpen", "Open");
  make(acSave, "acSave", "Save As...");
  make(acClear, "acClear", "Clear All");
  make(acHelp, "acHelp", "Online Help");
  make(acAbout, "acAbout", "About");
  make(acCopy, "acCopy", "Copy to Clipboard");
  make(acComment, "acComment", "Comment Colour");
  make(acDelete, "acDelete", "Delete Colour");

  // A choice checks itself and unchecks the rest of its group. A group may also have
  // none checked (a stored value that matches none), so "optional"; choosing the
  // checked one again keeps it checked.
  for (QActionGroup *g : {group({acZoom3x, acZoom9x, acZoom15x, acZoomDisable}),
                          group({acColorPickingArea1Px, acColorPickingArea3Px, acColorPickingArea5Px}),
                          group({acNumberOfColors6, acNumberOfColors18, acNumberOfColors36, acNumberOfColors54})}) {
    // Triggering a checked, checkable action toggles it off before triggered is sent, and the
    // optional group then stays empty; this sets it back.
    connect(g, &QActionGroup::triggered, this, [](QAction *chosen) { chosen->setChecked(true); });
  }

  // Connects an action to a member function taking no arguments, run inside Guarded. The wheel
  // actions pass a kind to ShowWheelOf, so they are connected by hand.
  auto on = [this](QAction *action, void (TfmColorPicker::*handler)()) {
    connect(action, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
  };
  on(acHotkeys, &TfmColorPicker::acHotkeysExecute);
  on(acStayOnTop, &TfmColorPicker::acStayOnTopExecute);
  on(acShowHash, &TfmColorPicker::acShowHashExecute);
  on(acLanguage, &TfmColorPicker::acLanguageExecute);
  connect(acRGBWheel, &QAction::triggered, this, [this] { Guarded([this] { ShowWheelOf(wkRGB); }); });
  connect(acRYBWheel, &QAction::triggered, this, [this] { Guarded([this] { ShowWheelOf(wkRYB); }); });
  on(acText, &TfmColorPicker::acTextExecute);
  on(acOpen, &TfmColorPicker::acOpenExecute);
  on(acSave, &TfmColorPicker::acSaveExecute);
  on(acClear, &TfmColorPicker::acClearExecute);
  on(acHelp, &TfmColorPicker::acHelpExecute);
  on(acAbout, &TfmColorPicker::acAboutExecute);
  on(acCopy, &TfmColorPicker::acCopyExecute);
  on(acComment, &TfmColorPicker::acCommentExecute);
  on(acDelete, &TfmColorPicker::acDeleteExecute);
}

// Builds the bar's menus in the order Options, Tools, Colour List, Help, plus the list's pop-up,
// from the actions CreateActions made. lbDraw must already exist, since its signals are connected
// here.
void TfmColorPicker::CreateMenus() {
  QMenuBar *bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  auto menu = [](QMenu *m, const char *name) {
    m->setObjectName(QLatin1String(name));
    return m;
  };

  mmiOptions = menu(bar->addMenu(QStringLiteral("Options")), "mmiOptions");
  // Created with mmiOptions as parent and inserted by the addMenu below, whereas addMenu with a
  // caption creates and inserts in one step.
  mmiZoom = menu(new TCheckMarkMenu(QStringLiteral("Zoom"), mmiOptions), "mmiZoom");
  mmiZoom->addActions({acZoom3x, acZoom9x, acZoom15x, acZoomDisable});
  mmiOptions->addMenu(mmiZoom);
  mmiColorPickingArea = menu(mmiOptions->addMenu(QStringLiteral("Colour Sample Area")), "mmiColorPickingArea");
  mmiColorPickingArea->addActions({acColorPickingArea1Px, acColorPickingArea3Px, acColorPickingArea5Px});
  mmiOptions->addActions({acHotkeys, acStayOnTop, acShowHash, acLanguage});

  mmiTools = menu(bar->addMenu(QStringLiteral("Tools")), "mmiTools");
  mmiColorWheels = menu(mmiTools->addMenu(QStringLiteral("Colour Wheels")), "mmiColorWheels");
  mmiColorWheels->addActions({acRGBWheel, acRYBWheel});
  mmiNumberOfColours = menu(mmiColorWheels->addMenu(QStringLiteral("Number of Colours")), "mmiNumberOfColours");
  mmiNumberOfColours->addActions({acNumberOfColors6, acNumberOfColors18, acNumberOfColors36, acNumberOfColors54});
  mmiTools->addAction(acText);

  mmiColorList = menu(bar->addMenu(QStringLiteral("Colour List")), "mmiColorList");
  mmiColorList->addActions({acOpen, acSave, acClear});

  mmiHelp = menu(bar->addMenu(QStringLiteral("Help")), "mmiHelp");
  mmiHelp->addActions({acHelp, acAbout});

  // The pop-up sits on no bar; lbDraw shows it after receiving it through SetPopupMenu.
  pmColorOperations = menu(new QMenu(this), "pmColorOperations");
  pmColorOperations->addActions({acCopy, acComment, acDelete});
  lbDraw->SetPopupMenu(pmColorOperations);
  connect(lbDraw, &TColorListView::ItemClicked, this, [this](int index) { Guarded([this, index] { lbDrawClick(index); }); });
  connect(lbDraw, &TColorListView::DeleteKeyPressed, this, [this] { Guarded([this] { acDeleteExecute(); }); });
  // A selection change only refreshes the enabled states; clicks and Delete run inside Guarded.
  connect(lbDraw, &TColorListView::SelectionChanged, this, [this] { UpdateActions(); });
}

// Saving and clearing need a colour, the pop-up commands a selected row, and Text two colours.
// With one colour and no selection, Save and Clear are on, while Copy, Comment, Delete and Text
// are off.
void TfmColorPicker::UpdateActions() {
  const bool nonEmpty = !FHistory.Empty();
  const bool selected = SelectedHistoryIndex() >= 0;
  acSave->setEnabled(nonEmpty);
  acClear->setEnabled(nonEmpty);
  acCopy->setEnabled(selected);
  acComment->setEnabled(selected);
  acDelete->setEnabled(selected);
  acText->setEnabled(FHistory.Count() > 1);
}

// ---- Options ----------------------------------------------------------------------

void TfmColorPicker::acHotkeysExecute() {
  // When ShowStillHotKeyPlace answers true, no dialog opens and the key stays registered.
  if (ShowStillHotKeyPlace()) return;
  TfmHotKey dialog(this);
  dialog.SetShortCut(FHotKey);
  // Off while the dialog is open, so pressing the current combination there picks nothing.
  if (FSampler) FSampler->SetHotKey(this, 0);
  // If anything throws, the stored key is registered again before the exception goes on, so the
  // hotkey is not left off.
  try {
    if (dialog.exec() == QDialog::Accepted) {
      FHotKey = dialog.ShortCut();
      ShowHotKeyHint();
    }
  } catch (...) {
    if (FSampler) ReportHotKeyStatus(FSampler->SetHotKey(this, FHotKey));
    throw;
  }
  // Registers the new key after an accept, or the old one after a cancel, and passes the result to
  // ReportHotKeyStatus.
  if (FSampler) ReportHotKeyStatus(FSampler->SetHotKey(this, FHotKey));
}

void TfmColorPicker::ShowHotKeyHint() {
  if (ShowStillHotKeyHint()) return;
  // The Hotkeys caption with a colon, then the key's name; the tooltip holds the whole text for
  // when the box cuts it short.
  edCurrentColor->setText(CaptionWithColon(acHotkeys->text()) + HotKeyText(FHotKey));
  // The key's name matters most: show the start of a hint wider than the box.
  edCurrentColor->setCursorPosition(0);
  edCurrentColor->setToolTip(edCurrentColor->text());
}

void TfmColorPicker::acStayOnTopExecute() { ApplyStayOnTop(); }

void TfmColorPicker::ApplyStayOnTop() {
  const bool onTop = acStayOnTop->isChecked();
  // The flags change only when they differ from the check mark, sparing a needless hide and show;
  // the hotkey is registered again on every call.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing the flags hides a shown window.
    if (shown) show();
  }
  if (FSampler) ReportHotKeyStatus(FSampler->SetHotKey(this, FHotKey));
}

void TfmColorPicker::acShowHashExecute() { ShowCurrentColorText(); }

void TfmColorPicker::bbExpandClick() {
  FCollapsed = !FCollapsed;
  UpdateWindowHeight();
  UpdateExpandGlyph();
}

void TfmColorPicker::UpdateWindowHeight() {
  // The client ends at the splitter line, or below the gradient with a margin as wide
  // as the strip's left one.
  const int height =
      FCollapsed ? blSplitter->y() : pbGradient->y() + pbGradient->height() + pbGradient->x();
  Client->setFixedSize(Client->width(), height);
}

void TfmColorPicker::UpdateExpandGlyph() {
  bbExpand->setIcon(QIcon(FCollapsed ? QStringLiteral(":/DOWN") : QStringLiteral(":/UP")));
}

// Compares each caption read as a number, so the captions must stay plain digits. A number
// matching none, such as 12, leaves all unchecked, and GetNumberOfColours then gives 0.
void TfmColorPicker::CheckNumberOfColours(int number) {
  for (QAction *a : {acNumberOfColors6, acNumberOfColors18, acNumberOfColors36, acNumberOfColors54}) {
    a->setChecked(a->text().toInt() == number);
  }
}

int TfmColorPicker::GetNumberOfColours() const {
  if (acNumberOfColors6->isChecked()) return 6;
  if (acNumberOfColors18->isChecked()) return 18;
  if (acNumberOfColors36->isChecked()) return 36;
  if (acNumberOfColors54->isChecked()) return 54;
  return 0;
}

// ---- Tools and Help ---------------------------------------------------------------

void TfmColorPicker::ShowWheelOf(int kind) {
  // A window ShowWheel hands back is kept in FSecondaryWindows; a null result is dropped.
  if (QWidget *window = ShowWheel(this, FCurrentColor, static_cast<TWheelKind>(kind), GetNumberOfColours())) {
    FSecondaryWindows.append(window);
  }
}

void TfmColorPicker::acTextExecute() {
  // Applies UpdateActions' two-colour rule again, so the handler does nothing with fewer colours.
  // The window gets its own vector of the colours and formats through FormatColor.
  if (FHistory.Count() < 2) return;
  std::vector<TColor> colors(FHistory.begin(), FHistory.end());
  auto *window = new TfmFontSample(std::move(colors), *FComments, [this](TColor c) { return FormatColor(c); });
  FSecondaryWindows.append(window);
  window->show();
}

void TfmColorPicker::acHelpExecute() { OpenOnlineHelp(); }

void TfmColorPicker::acAboutExecute() {
  TfmAbout dialog(this);
  dialog.exec();
}
