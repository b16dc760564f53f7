/*
 * Shared fixture for the main-window tests. SetUp and TearDown reset the prepared dialog answers
 * and the language. Create writes the optional settings and builds a 640x480 fake screen from
 * PatternColor. It hands the window a fake sampler and the fixture's file paths, then stops the
 * window's timer so that tests drive updates through Tick and MoveTo. PatternColor and PixelAt
 * both put red in the low byte, green next and blue above.
 */
#include "tests/gui/mainwindowfixture.h"

#include "gui/livedisplay.h"
#include "lang/guilang.h"
#include "tests/support/files.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace huevane::test {

// Red is x mod 256, green y mod 256, blue (x+y) mod 256; for example (321, 240) gives red 65,
// green 240, blue 49.
TColor PatternColor(int x, int y) {
  return static_cast<TColor>((x & 0xFF) | ((y & 0xFF) << 8) | (((x + y) & 0xFF) << 16));
}

// The 10 ms poll stops and is scheduled for deletion before act runs, so act runs at most once.
void OnNextModal(std::function<void(QDialog *)> act) {
  auto *poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      act(dialog);
    }
  });
  poll->start();
}

void MainWindowTest::SetUp() {
  ASSERT_TRUE(tmp.isValid());
  TUserDialogs::Reset();
  LanguageTable().SetLanguage("English");
}

void MainWindowTest::TearDown() {
  Destroy();
  EXPECT_EQ(TUserDialogs::Unanswered(), 0) << "a dialog opened that the test did not expect";
  TUserDialogs::Reset();
  LanguageTable().SetLanguage("English");
}

void MainWindowTest::Create(const QByteArray &settings) {
  if (!settings.isEmpty()) {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
  }
  QImage screen(640, 480, QImage::Format_RGB32);
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const TColor c = PatternColor(x, y);
      screen.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  }
  TPickerEnvironment environment;
  // The raw sampler pointer is set when the window asks for a sampler, and prepareSampler can
  // adjust the fake before the window takes ownership.
  environment.CreateSampler = [this, screen] {
    auto fake = std::make_unique<TFakeSampler>(screen);
    sampler = fake.get();
    if (prepareSampler) prepareSampler(*fake);
    return fake;
  };
  environment.SettingsPath = [this] { return SettingsPath(); };
  environment.StartupListPath = ListPath();
  environment.RememberedAnswersPath = AnswersPath();
  environment.RecoveryPath = RecoveryPath();
  environment.WindowPlacePath = PlacePath();
  window = std::make_unique<TfmColorPicker>(std::move(environment));
  // With the timer stopped, the live display changes only when a test calls Tick.
  Control<QTimer>("Timer")->stop();
}

void MainWindowTest::Tick() { Named<TLiveDisplay>(window.get(), "LiveDisplay")->Tick(); }

void MainWindowTest::MoveTo(int x, int y) {
  sampler->SetCursorPos(QPoint(x, y));
  Tick();
}

QImage MainWindowTest::Grab(QWidget *control) {
  return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TColor MainWindowTest::PixelAt(const QImage &image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return static_cast<TColor>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

}  // namespace huevane::test
