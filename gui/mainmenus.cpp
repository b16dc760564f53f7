// The actions and menus built from the command table, and what the table drives:
// check marks of choices, captions and the enabling rules.
#include "gui/colorlistview.h"
#include "gui/guimain.h"

#include "lang/additionaltexts.h"
#include "lang/mnemonics.h"
#include "model/notations.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

#include <map>
#include <memory>

using namespace huevane;

namespace {

// A menu of one-of-several choices that shows check marks rather than radio marks.
class TCheckMarkMenu : public QMenu {
public:
  using QMenu::QMenu;

protected:
  // Lets the base fill the option, then changes only the exclusive check type of a grouped action
  // to the non-exclusive one, so the style draws a tick where it would draw a radio mark; every
  // other item keeps what the base set.
  void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override {
    QMenu::initStyleOption(option, action);
    if (option->checkType == QStyleOptionMenuItem::Exclusive) option->checkType = QStyleOptionMenuItem::NonExclusive;
  }
};

std::size_t MenuIndex(TMenuId id) { return static_cast<std::size_t>(id); }

}  // namespace

void TfmColorPicker::CreateCommands() {
  QMenuBar *bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  // One slot per menu id up to CopyAs, so every id a menu row names must be no greater than
  // CopyAs.
  FMenus.assign(MenuIndex(TMenuId::CopyAs) + 1, nullptr);
  for (const TMenuRow &row : MenuRows()) {
    // A row whose parent is another menu needs that parent's row earlier in the table; otherwise
    // its slot is still nullptr here and the menu gets no parent.
    QWidget *parent = row.Parent == TMenuId::MenuBar ? static_cast<QWidget *>(bar)
                      : row.Parent == TMenuId::None  ? static_cast<QWidget *>(this)
                                                     : FMenus[MenuIndex(row.Parent)];
    QMenu *menu = row.CheckMarks ? new TCheckMarkMenu(parent) : new QMenu(parent);
    menu->setObjectName(QLatin1String(row.Name));
    menu->setTitle(QString::fromUtf8(row.Caption));
    menu->menuAction()->setProperty(kEnglishCaption, QString::fromUtf8(row.Caption));
    if (row.Parent == TMenuId::MenuBar) bar->addMenu(menu);
    FMenus[MenuIndex(row.Id)] = menu;
  }

  // A choice checks itself and unchecks the rest of its group. A group may also have
  // none checked (a stored value that matches none), so "optional"; choosing the
  // checked one again keeps it checked.
  std::map<TChoice, QActionGroup *> groups;
  // Each choice gets one group, so all actions naming that choice exclude each other.
  for (const TChoiceRow &row : ChoiceRows()) {
    auto *group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // With the optional policy, a click on the checked action unchecks it before this signal
    // comes; checking it again here undoes that.
    connect(group, &QActionGroup::triggered, this, [](QAction *chosen) { chosen->setChecked(true); });
    groups[row.Choice] = group;
  }

  // FCommandActions gets exactly one action per command row, in table order; Command, Choice,
  // SetChoice and UpdateActions pair the table's row i with action i, so the two must stay
  // aligned.
  for (const TCommandRow &row : CommandRows()) {
    auto *action = new QAction(QString::fromUtf8(row.Caption), this);
    action->setObjectName(QLatin1String(row.Name));
    action->setProperty(kEnglishCaption, QString::fromUtf8(row.Caption));
    // Actions in a choice group are checkable even when the row does not say so, since the group
    // shows the chosen value by its check.
    action->setCheckable(row.Checkable || row.Choice != TChoice::None);
    if (*row.Shortcut != '\0') {
      QList<QKeySequence> keys;
      // A row may list several keys joined by "; ": "Ctrl+C; Ctrl+Insert" gives two sequences for
      // one action.
      for (const QString &key : QString::fromUtf8(row.Shortcut).split(QStringLiteral("; "))) keys << QKeySequence(key);
      action->setShortcuts(keys);
      // On the window too, so the key works whatever menu shows the command (a pop-up's would not);
      // a list key on the list alone, so the value box keeps its own Ctrl+C and Delete.
      if (row.ListShortcut) {
        // WidgetShortcut fires only while the list view has the focus.
        action->setShortcutContext(Qt::WidgetShortcut);
        FListView->addAction(action);
      } else {
        addAction(action);
      }
    }
    // at throws for a choice that has no row in ChoiceRows.
    if (row.Choice != TChoice::None) groups.at(row.Choice)->addAction(action);
    if (row.Execute != nullptr) {
      // The member-function pointer is copied into the lambda, and each call goes through Guarded.
      connect(action, &QAction::triggered, this,
              [this, handler = row.Execute] { Guarded([this, handler] { (this->*handler)(); }); });
    }
    // A row with no menu still has its action, and its shortcut if it has one.
    if (row.Menu != TMenuId::None) FMenus[MenuIndex(row.Menu)]->addAction(action);
    FCommandActions.push_back(action);
  }

  // Submenus go in once their parents hold their commands, so a place counts them.
  for (const TMenuRow &row : MenuRows()) {
    if (row.Parent == TMenuId::MenuBar || row.Parent == TMenuId::None) continue;
    QMenu *parent = FMenus[MenuIndex(row.Parent)];
    // value gives nullptr past the end, and insertMenu then appends; Place 2 in a menu of five
    // actions puts the submenu before the third.
    parent->insertMenu(parent->actions().value(row.Place, nullptr), FMenus[MenuIndex(row.Id)]);
  }

  QMenu *popup = FMenus[MenuIndex(TMenuId::ListPopup)];
  FListView->SetPopupMenu(popup);
  connect(FListView, &TColorListView::ItemClicked, this,
          [this](int index) { Guarded([this, index] { ListClick(index); }); });
  connect(FListView, &TColorListView::DeleteKeyPressed, this, [this] { Guarded([this] { acDeleteExecute(); }); });
  connect(FListView, &TColorListView::SelectionChanged, this, [this] { UpdateActions(); });

  // The colour is read when a notation is chosen, so it follows the selection at that moment; with
  // nothing selected nothing is copied.
  FillCopyAsMenu(FMenus[MenuIndex(TMenuId::CopyAs)], [this]() -> std::optional<TColor> {
    const int i = SelectedListIndex();
    if (i < 0) return std::nullopt;
    return FColorList.At(static_cast<std::size_t>(i));
  });
  FValueCopyAs = new QMenu(this);
  FValueCopyAs->setObjectName(QStringLiteral("mmiValueCopyAs"));
  FillCopyAsMenu(FValueCopyAs, [this]() -> std::optional<TColor> {
    // clNoColor stands for no colour, so nothing is copied then.
    if (CurrentColor() == clNoColor) return std::nullopt;
    return CurrentColor();
  });
  FValueBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FValueBox, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
    Guarded([this, at] {
      // Qt's own editing menu, with the notations after it.
      std::unique_ptr<QMenu> menu(FValueBox->createStandardContextMenu());
      QList<QChar> taken;
      // The letters Qt's own items already use are passed as taken, so the Copy As title gets a
      // mnemonic of its own.
      for (const QAction *item : menu->actions()) taken << MnemonicOf(item->text());
      FValueCopyAs->setTitle(WithMnemonics({{AdditionalText("Copy As"), QStringLiteral("Copy As")}}, taken)[0]);
      menu->addSeparator();
      menu->addMenu(FValueCopyAs);
      FValueCopyAs->menuAction()->setEnabled(CurrentColor() != clNoColor);
      // exec blocks until the menu closes; the unique_ptr then deletes the standard menu, while
      // FValueCopyAs, owned by the window, is reused next time.
      menu->exec(FValueBox->mapToGlobal(at));
    });
  });
}

void TfmColorPicker::FillCopyAsMenu(QMenu *menu, std::function<std::optional<TColor>()> colour) {
  // The loop index is the notation number FormatColor receives, so the captions must follow
  // kNotations' order.
  for (int notation = 0; notation < kWrittenNotationCount; ++notation) {
    const std::string_view caption = kNotations[static_cast<std::size_t>(notation)].caption;
    auto *action = menu->addAction(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    action->setObjectName(QStringLiteral("acCopyAs%1").arg(notation));
    connect(action, &QAction::triggered, this, [this, notation, colour] {
      // colour here is the outer lambda's own copy, alive for the whole call.
      Guarded([this, notation, &colour] {
        if (const std::optional<TColor> c = colour()) QApplication::clipboard()->setText(FormatColor(*c, notation));
      });
    });
  }
}

// A linear search of the table by name; nullptr when no row matches.
QAction *TfmColorPicker::Command(std::string_view name) const {
  const auto rows = CommandRows();
  for (std::size_t i = 0; i < FCommandActions.size(); ++i) {
    if (rows[i].Name == name) return FCommandActions[i];
  }
  return nullptr;
}

// Returns the Value of the checked action of that choice, or 0 when none is checked, as an
// optional group allows.
int TfmColorPicker::Choice(TChoice choice) const {
  const auto rows = CommandRows();
  for (std::size_t i = 0; i < FCommandActions.size(); ++i) {
    if (rows[i].Choice == choice && FCommandActions[i]->isChecked()) return rows[i].Value;
  }
  return 0;
}

// Checks each action whose Value matches and unchecks the rest; a value matching no row leaves the
// whole group unchecked.
void TfmColorPicker::SetChoice(TChoice choice, int value) {
  const auto rows = CommandRows();
  for (std::size_t i = 0; i < FCommandActions.size(); ++i) {
    if (rows[i].Choice == choice) FCommandActions[i]->setChecked(rows[i].Value == value);
  }
}

void TfmColorPicker::UpdateActions() {
  const auto rows = CommandRows();
  const std::size_t count = FColorList.Count();
  const bool selected = SelectedListIndex() >= 0;
  // The list's Copy As submenu follows the selection, like the commands that need one.
  FMenus[MenuIndex(TMenuId::CopyAs)]->menuAction()->setEnabled(selected);
  for (std::size_t i = 0; i < FCommandActions.size(); ++i) {
    switch (rows[i].Enabled) {
      // Always rows are never disabled here, so they keep whatever state they were given.
      case TEnabledWhen::Always: break;
      case TEnabledWhen::ListHasColours: FCommandActions[i]->setEnabled(count > 0); break;
      case TEnabledWhen::ColourSelected: FCommandActions[i]->setEnabled(selected); break;
      case TEnabledWhen::ListHasTwoColours: FCommandActions[i]->setEnabled(count > 1); break;
      case TEnabledWhen::ListChangeToUndo: FCommandActions[i]->setEnabled(FHistory->CanUndo()); break;
      case TEnabledWhen::ListChangeToRedo: FCommandActions[i]->setEnabled(FHistory->CanRedo()); break;
    }
  }
}
