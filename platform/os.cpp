/*
 * Packs and unpacks hotkey values, names them, and builds the conflict and error messages. It also
 * holds the sampler's shared registration step, which stores the owner and the split key before
 * handing off to the subclass's ApplyHotKey. It maps Qt keys and modifiers to the virtual key
 * codes that hotkey values hold, moves the pointer on Ctrl+arrow, and rescales widget geometry,
 * size limits and layout spacing from a design DPI to the screen's.
 */
#include "platform/os.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QWidget>

#include <cstdlib>

namespace huevane {

// ---- Hotkey value -------------------------------------------------------------

TShortCut MakeShortCut(int key, TShiftState shift) {
  // A code wider than one byte would run into the modifier bits, so it yields 0, the value that
  // removes the hotkey.
  if (key < 0 || key > 255) return 0;
  unsigned value = static_cast<unsigned>(key);
  // Each modifier adds its own bit above the low byte: key 0x58 ('X') with ssAlt gives 0x8000 +
  // 0x58 = 0x8058, kDefaultHotKey.
  if (shift & ssShift) value += 0x2000;
  if (shift & ssCtrl) value += 0x4000;
  if (shift & ssAlt) value += 0x8000;
  if (shift & ssMeta) value += 0x1000;
  return static_cast<TShortCut>(value);
}

// The inverse of MakeShortCut: 0x8058 splits into Key 0x58 and Shift ssAlt, and the bits
// 0x0100..0x0800 are dropped.
TSplitShortCut SplitShortCut(TShortCut value) {
  TSplitShortCut split;
  split.Key = value & 0xFF;
  if (value & 0x2000) split.Shift |= ssShift;
  if (value & 0x8000) split.Shift |= ssAlt;
  if (value & 0x4000) split.Shift |= ssCtrl;
  if (value & 0x1000) split.Shift |= ssMeta;
  return split;
}

namespace {

QString KeyName(unsigned key) {
  switch (key) {
    case 8: return QStringLiteral("BkSp");
    case 9: return QStringLiteral("Tab");
    case 13: return QStringLiteral("Enter");
    case 27: return QStringLiteral("Esc");
    case 32: return QStringLiteral("Space");
    case 33: return QStringLiteral("PgUp");
    case 34: return QStringLiteral("PgDn");
    case 35: return QStringLiteral("End");
    case 36: return QStringLiteral("Home");
    case 37: return QStringLiteral("Left");
    case 38: return QStringLiteral("Up");
    case 39: return QStringLiteral("Right");
    case 40: return QStringLiteral("Down");
    case 45: return QStringLiteral("Ins");
    case 46: return QStringLiteral("Del");
    default: break;
  }
  // Digit and letter codes equal their upper-case ASCII characters, so the code itself is the
  // name.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return QString(QChar(key));
  if (key >= 96 && key <= 105) return QString(QChar('0' + (key - 96)));
  if (key >= 112 && key <= 135) return QStringLiteral("F%1").arg(key - 111);
  return {};
}

}  // namespace

QString HotKeyText(TShortCut value) {
  const QString name = KeyName(value & 0xFF);
  // A key without a name gives empty text even when modifiers are set.
  if (name.isEmpty()) return {};
  QString text;
  // The text order Shift, Ctrl, Meta, Alt differs from the bit order: 0x6041 gives "Shift+Ctrl+A".
  if (value & 0x2000) text += QStringLiteral("Shift+");
  if (value & 0x4000) text += QStringLiteral("Ctrl+");
  if (value & 0x1000) text += QStringLiteral("Meta+");
  if (value & 0x8000) text += QStringLiteral("Alt+");
  return text + name;
}

QString HotKeyConflictText(TShortCut value, const TTranslate &translate) {
  const QString english = QStringLiteral(
      "The hotkey %s is already assigned to another application. Please specify a different hotkey "
      "using the Options menu item.");
  // The placeholder is found after translation, so a translation may move %s anywhere; without a
  // translator the English text is used.
  QString text = translate ? translate(english) : english;
  const qsizetype at = text.indexOf(QLatin1String("%s"));
  // Only the first %s is replaced; a translation lacking it is returned unchanged.
  if (at >= 0) text.replace(at, 2, HotKeyText(value));
  return text;
}

QString HotKeyErrorText(const THotKeyStatus &status) {
  return QStringLiteral("System error, (OS Code %1):\n%2").arg(status.ErrorCode).arg(status.Reason);
}

// ---- The sampler ----------------------------------------------------------------

TColorSampler::~TColorSampler() = default;

// An empty block tells callers to fall back to SampleColor and DrawMagnified.
TPixelBlock TColorSampler::ReadBlock(const TRect &) { return {}; }

bool TColorSampler::WatchPointer(QPoint, std::function<void()>) { return false; }

// ApplyHotKey reads FShortCut, FKey and FShift, so these are all set before it runs; FOwnerWindow
// is a QPointer, so it reads null once that window is destroyed.
THotKeyStatus TColorSampler::SetHotKey(QObject *ownerWindow, TShortCut value) {
  FOwnerWindow = ownerWindow;
  FShortCut = value;
  const TSplitShortCut split = SplitShortCut(value);
  FKey = split.Key;
  FShift = split.Shift;
  return ApplyHotKey();
}

void TColorSampler::PostPickColor() {
  // The event queue takes the new event; with no owner left, nothing is posted.
  if (FOwnerWindow) QCoreApplication::postEvent(FOwnerWindow, new QEvent(WM_PICKCOLOR));
}

// ---- Keys and pointer ---------------------------------------------------------

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::MetaModifier) shift |= ssMeta;
  return shift;
}

int VirtualKeyFromQtKey(int qtKey, bool keypad) {
  // Qt's digit and letter codes equal ASCII and thus the virtual codes; keypad digits move to
  // 0x60..0x69, so keypad 3 gives 0x63.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? 0x60 + (qtKey - Qt::Key_0) : qtKey;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  // F1..F24 follow each other in both schemes: Key_F5 gives 0x70 + 4 = 0x74.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Menu: return 0x5D;
    // Off the keypad these keys come from the US layout's shifted or punctuation keys: '*' is
    // Shift+8, '+' shares the '=' key 0xBB.
    case Qt::Key_Asterisk: return keypad ? 0x6A : '8';
    case Qt::Key_Plus: return keypad ? 0x6B : 0xBB;
    case Qt::Key_Minus: return keypad ? 0x6D : 0xBD;
    case Qt::Key_Period: return keypad ? 0x6E : 0xBE;
    case Qt::Key_Slash: return keypad ? 0x6F : 0xBF;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 0xDE;
    case Qt::Key_Less: return 0xE2;
    // Shifted digits of the US layout name the digit key, as Windows does.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    default: return 0;
  }
}

int VirtualKeyOfKeyEvent(int qtKey, Qt::KeyboardModifiers modifiers) {
  // The modifier keys are handled first because VirtualKeyFromQtKey has no codes for them and
  // would give 0.
  switch (qtKey) {
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    default: return VirtualKeyFromQtKey(qtKey, modifiers.testFlag(Qt::KeypadModifier));
  }
}

bool NudgeCursor(TColorSampler &sampler, int key, TShiftState shift) {
  // Only the Ctrl bit is tested, so Ctrl+Shift+Left nudges as well.
  if (!(shift & ssCtrl)) return false;
  QPoint step;
  switch (key) {
    case 37: step = {-1, 0}; break;
    case 38: step = {0, -1}; break;
    case 39: step = {1, 0}; break;
    case 40: step = {0, 1}; break;
    default: return false;
  }
  // SetCursorPos keeps the new position on the display, so a nudge at an edge can leave the
  // pointer where it was.
  sampler.SetCursorPos(sampler.CursorPos() + step);
  return true;
}

// ---- Screen DPI -----------------------------------------------------------------

int ScaleDpiValue(int value, int dpi, int designDpi) {
  // Widened to long long so value × dpi cannot overflow int.
  const long long num = static_cast<long long>(value) * dpi;
  const long long den = designDpi;
  // Exact integer quotient, halves away from zero.
  const long long q = (2 * std::llabs(num) + den) / (2 * den);
  return static_cast<int>(num < 0 ? -q : q);
}

namespace {

// Grid and form layouts have separate horizontal and vertical spacings; a box layout's single
// spacing scales by the DPI of its direction, and any other layout by the horizontal DPI. Margins
// scale side by side, and nested layouts recurse; the widgets in them are left to ScaleControlDpi.
void ScaleLayout(QLayout *layout, int designDpi, TScreenDpi screen) {
  auto sx = [&](int v) { return ScaleDpiValue(v, screen.X, designDpi); };
  auto sy = [&](int v) { return ScaleDpiValue(v, screen.Y, designDpi); };
  // Negative spacings mean "the style's default"; they stay so.
  auto scaled = [](int v, auto scale) { return v < 0 ? v : scale(v); };
  if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
    grid->setHorizontalSpacing(scaled(grid->horizontalSpacing(), sx));
    grid->setVerticalSpacing(scaled(grid->verticalSpacing(), sy));
  } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
    form->setHorizontalSpacing(scaled(form->horizontalSpacing(), sx));
    form->setVerticalSpacing(scaled(form->verticalSpacing(), sy));
  } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
    const bool across = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
    box->setSpacing(across ? scaled(box->spacing(), sx) : scaled(box->spacing(), sy));
  } else {
    layout->setSpacing(scaled(layout->spacing(), sx));
  }
  const QMargins m = layout->contentsMargins();
  layout->setContentsMargins(sx(m.left()), sy(m.top()), sx(m.right()), sy(m.bottom()));
  for (int i = 0; i < layout->count(); ++i) {
    if (QLayout *inner = layout->itemAt(i)->layout()) ScaleLayout(inner, designDpi, screen);
  }
}

}  // namespace

void ScaleControlDpi(QWidget *control, int designDpi, TScreenDpi screen) {
  // Nothing to do with no widget, a design DPI of zero or less, or a screen already at the design
  // DPI.
  if (control == nullptr || designDpi <= 0 || (screen.X == designDpi && screen.Y == designDpi)) return;
  auto sx = [&](int v) { return ScaleDpiValue(v, screen.X, designDpi); };
  auto sy = [&](int v) { return ScaleDpiValue(v, screen.Y, designDpi); };
  // Size limits first, or they would hold the new geometry to the design's figures.
  const QSize minimum = control->minimumSize(), maximum = control->maximumSize();
  control->setMinimumSize(0, 0);
  // QWIDGETSIZE_MAX means no limit; scaling it down at a lower DPI would turn it into a real one,
  // so it is left alone.
  if (maximum.width() < QWIDGETSIZE_MAX) control->setMaximumWidth(sx(maximum.width()));
  if (maximum.height() < QWIDGETSIZE_MAX) control->setMaximumHeight(sy(maximum.height()));
  control->setMinimumSize(sx(minimum.width()), sy(minimum.height()));
  // A window's x() and move() both count the frame, while setGeometry places the area inside it,
  // so position and size are set separately here.
  if (control->isWindow()) {
    control->move(sx(control->x()), sy(control->y()));
    control->resize(sx(control->width()), sy(control->height()));
  } else {
    const QRect g = control->geometry();
    control->setGeometry(sx(g.x()), sy(g.y()), sx(g.width()), sy(g.height()));
  }
  QList<QWidget *> children;
  for (QObject *child : control->children()) {
    auto *widget = qobject_cast<QWidget *>(child);
    if (widget != nullptr && !widget->isWindow()) children.append(widget);
  }
  // A widget with no child widgets stops here, its layout unscaled.
  if (children.isEmpty()) return;
  if (QLayout *layout = control->layout()) ScaleLayout(layout, designDpi, screen);
  // Each child is scaled after its parent's layout, in the order children() lists them; child
  // windows were left out above.
  for (QWidget *child : children) ScaleControlDpi(child, designDpi, screen);
}

void ScaleToScreenDpi(QWidget *control, int designDpi, TScreenDpi screen) {
  // Both axes must match for the call to be skipped; one differing axis rescales both, the
  // matching one unchanged by the arithmetic.
  if (screen.X == designDpi && screen.Y == designDpi) return;
  ScaleControlDpi(control, designDpi, screen);
}

void ScaleToScreenDpi(QWidget *control, int designDpi) {
  if (control == nullptr) return;
  // Uses the logical DPI Qt reports for the widget's screen.
  ScaleToScreenDpi(control, designDpi, TScreenDpi{control->logicalDpiX(), control->logicalDpiY()});
}

}  // namespace huevane
