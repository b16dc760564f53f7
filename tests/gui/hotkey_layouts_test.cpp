// The hotkey on the keyboard layouts our users type on, as they meet it: an X server
// set to each layout with setxkbmap, the hotkey dialog on it shown physical keys
// through XTEST, and the stored hotkey then picking from exactly those keys.
#include "gui/guihotkey.h"

#include "lang/guilang.h"
#include "platform/osx11.h"
#include "tests/support/xclient.h"
#include "tests/support/xdisplay.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace huevane {
namespace {

// Xvfb's keyboard has evdev key codes: the same physical key on every layout.
constexpr std::uint8_t kLeftCtrl = 37, kLeftAlt = 64, kRightAlt = 108;
constexpr std::uint8_t kQ = 24, kX = 53, kNumberRow1 = 10, kNumberRow0 = 19, kMinusPlace = 20, kLessGreater = 94,
                       kComma = 59;

struct TChord {
  const char *Name;
  std::vector<std::uint8_t> Modifiers;
  std::uint8_t Key;
};

const TChord kChords[] = {
    {"Alt+X", {kLeftAlt}, kX},        {"AltGr+Q", {kRightAlt}, kQ},
    {"the &/1 key", {}, kNumberRow1}, {"the key right of 0 (ß)", {}, kMinusPlace},
    {"the <> key", {}, kLessGreater}, {"Ctrl+ the key of US 0", {kLeftCtrl}, kNumberRow0},
};

struct TLayout {
  const char *Name;
  struct {
    TShortCut Value;
    const char *Text;
  } Expected[std::size(kChords)];
  int Group = 0;  // the group (layout) locked while typing
};

// AltGr is Ctrl+Alt where the layout has one (on us and ru the right Alt is Alt); the number
// row gives its digit whatever the layout puts there, unless another key gives that digit
// (Hungarian 0 left of 1, ö where US has 0); the key right of 0 gives the US code unless
// another key of the layout carries that code's symbol (German '-'). "us,de" is typed in
// its second group, German.
const TLayout kLayouts[] = {
    {"us", {{0x8058, "Alt+X"}, {0x8051, "Alt+Q"}, {0x0031, "1"}, {0x00BD, ""}, {0x00E2, ""}, {0x4030, "Ctrl+0"}}},
    {"de", {{0x8058, "Alt+X"}, {0xC051, "Ctrl+Alt+Q"}, {0x0031, "1"}, {0x00DD, ""}, {0x00E2, ""}, {0x4030, "Ctrl+0"}}},
    {"fr", {{0x8058, "Alt+X"}, {0xC041, "Ctrl+Alt+A"}, {0x0031, "1"}, {0x00BD, ""}, {0x00E2, ""}, {0x4030, "Ctrl+0"}}},
    {"ru", {{0x8058, "Alt+X"}, {0x8051, "Alt+Q"}, {0x0031, "1"}, {0x00BD, ""}, {0x00E2, ""}, {0x4030, "Ctrl+0"}}},
    {"gr", {{0x8058, "Alt+X"}, {0xC051, "Ctrl+Alt+Q"}, {0x0031, "1"}, {0x00BD, ""}, {0x00E2, ""}, {0x4030, "Ctrl+0"}}},
    {"br", {{0x8058, "Alt+X"}, {0xC051, "Ctrl+Alt+Q"}, {0x0031, "1"}, {0x00BD, ""}, {0x00E2, ""}, {0x4030, "Ctrl+0"}}},
    {"hu", {{0x8058, "Alt+X"}, {0xC051, "Ctrl+Alt+Q"}, {0x0031, "1"}, {0x00BF, ""}, {0x00E2, ""}, {0x40C0, ""}}},
    {"us,de",
     {{0x8058, "Alt+X"}, {0xC051, "Ctrl+Alt+Q"}, {0x0031, "1"}, {0x00BD, ""}, {0x00E2, ""}, {0x4030, "Ctrl+0"}},
     1},
};

void PrintTo(const TLayout &layout, std::ostream *out) { *out << layout.Name; }

class PickCounter : public QObject {
public:
  int Picks = 0;
  bool event(QEvent *e) override {
    if (e->type() != WM_PICKCOLOR) return QObject::event(e);
    ++Picks;
    return true;
  }
};

// Widgets need a QApplication, on the X server rather than offscreen.
QApplication *EnsureWidgetApp() {
  static QApplication *app = []() -> QApplication * {
    if (test::EnsureXDisplay().isEmpty()) return nullptr;
    qputenv("QT_QPA_PLATFORM", "xcb");
    static int argc = 1;
    static char arg0[] = "huevane-tests";
    static char *argv[] = {arg0, nullptr};
    // Kept to the end, as the other X tests keep theirs: deleting it frees less than
    // it allocated and the leak checker would report Qt's own remains.
    return new QApplication(argc, argv);
  }();
  return app;
}

constexpr std::uint8_t kCapsLock = 66;

// Sets `layout`; with several, Caps Lock switches among them as a user's would.
bool SetLayout(const char *layout) {
  const int status = QProcess::execute(QStringLiteral("setxkbmap"),
                                       {QStringLiteral("-layout"), QLatin1String(layout), QStringLiteral("-option"),
                                        QString(), QStringLiteral("-option"), QStringLiteral("grp:caps_toggle")});
  test::ProcessEventsFor(100);  // the mapping notices reach Qt and the sampler
  return status == 0;
}

class HotKeyLayouts : public ::testing::TestWithParam<TLayout> {
protected:
  void SetUp() override {
    ASSERT_NE(EnsureWidgetApp(), nullptr) << "no X display could be started";
    LanguageTable().SetLanguage("English");
    client = std::make_unique<test::TXClient>();
    ASSERT_TRUE(client->Ok());
    ASSERT_TRUE(SetLayout(GetParam().Name)) << "setxkbmap (package x11-xkb-utils) failed";
    for (int group = 0; group < GetParam().Group; ++group) client->Tap({kCapsLock});
    test::ProcessEventsFor(100);
    QString error;
    sampler = CreateColorSampler(&error);
    ASSERT_TRUE(sampler) << error.toStdString();
    x11 = dynamic_cast<TColorSamplerX11 *>(sampler.get());
    ASSERT_NE(x11, nullptr);
  }

  void TearDown() override {
    sampler.reset();
    SetLayout("us");
  }

  static std::vector<std::uint8_t> Chord(const std::vector<std::uint8_t> &modifiers, std::uint8_t key) {
    std::vector<std::uint8_t> chord = modifiers;
    chord.push_back(key);
    return chord;
  }

  // The dialog's value and text after each chord, pressed on the real keyboard.
  std::vector<std::pair<TShortCut, QString>> PressInDialog() {
    std::vector<std::pair<TShortCut, QString>> seen;
    TfmHotKey dialog;
    dialog.SetShortCut(0);
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) return seen;
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("lbCombination"));
    for (const TChord &chord : kChords) {
      const TShortCut before = dialog.ShortCut();
      dialog.SetShortCut(before == 0xFFFF ? 0 : 0xFFFF);  // an impossible value shows a change
      client->Tap(Chord(chord.Modifiers, chord.Key));
      test::WaitUntil([&] { return dialog.ShortCut() != 0xFFFF && dialog.ShortCut() != 0; }, 2000);
      seen.emplace_back(dialog.ShortCut(), label->text());
    }
    return seen;
  }

  // Taps each chord; the picks they caused.
  int PicksFrom(PickCounter &counter, const std::vector<std::vector<std::uint8_t>> &chords, int expected) {
    const int before = counter.Picks;
    for (const auto &chord : chords) client->Tap(chord);
    if (expected > 0) test::WaitUntil([&] { return counter.Picks - before >= expected; });
    test::ProcessEventsFor(200);
    return counter.Picks - before;
  }

  std::unique_ptr<test::TXClient> client;
  std::unique_ptr<TColorSampler> sampler;
  TColorSamplerX11 *x11 = nullptr;
};

TEST_P(HotKeyLayouts, TheKeyPressedInTheDialogIsTheKeyThatPicks) {
  const TLayout &layout = GetParam();
  const auto seen = PressInDialog();
  ASSERT_EQ(seen.size(), std::size(kChords)) << "the dialog never got the keyboard focus";
  PickCounter window;
  for (std::size_t i = 0; i < std::size(kChords); ++i) {
    const TChord &chord = kChords[i];
    SCOPED_TRACE(std::string(layout.Name) + ": " + chord.Name);
    EXPECT_EQ(seen[i].first, layout.Expected[i].Value);
    EXPECT_EQ(seen[i].second.toStdString(), layout.Expected[i].Text);

    ASSERT_EQ(sampler->SetHotKey(&window, seen[i].first).Kind, THotKeyStatus::Registered);
    std::string grabbed;
    for (std::uint8_t code : x11->GrabbedKeycodes()) grabbed += " " + std::to_string(code);
    std::printf("%-3s %-24s 0x%04X %-12s grabs key%s\n", layout.Name, chord.Name, seen[i].first,
                seen[i].second.isEmpty() ? "(no name)" : seen[i].second.toUtf8().constData(), grabbed.c_str());
    EXPECT_EQ(x11->GrabbedKeycodes(), std::vector<std::uint8_t>{chord.Key});

    EXPECT_EQ(PicksFrom(window, {Chord(chord.Modifiers, chord.Key)}, 1), 1);
    // Other keys never pick: the comma, bare digits, and the key without its modifiers.
    std::vector<std::vector<std::uint8_t>> others;
    if (chord.Key != kComma) others.push_back(Chord(chord.Modifiers, kComma));
    others.push_back({kComma});
    for (std::uint8_t digit = kNumberRow1; digit < kNumberRow1 + 10; ++digit) {
      if (digit != chord.Key || !chord.Modifiers.empty()) others.push_back({digit});
    }
    if (!chord.Modifiers.empty()) others.push_back({chord.Key});
    if (seen[i].first & 0x4000) others.push_back({kLeftAlt, chord.Key});  // Alt alone is not AltGr
    EXPECT_EQ(PicksFrom(window, others, 0), 0);
    // Windows reads AltGr as Ctrl+Alt: both work.
    if ((seen[i].first & 0xC000) == 0xC000) {
      EXPECT_EQ(PicksFrom(window, {{kLeftCtrl, kLeftAlt, chord.Key}}, 1), 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HotKeyLayouts, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<TLayout> &info) {
                           std::string name = info.param.Name;
                           std::replace(name.begin(), name.end(), ',', '_');
                           return name;
                         });

}  // namespace
}  // namespace huevane
