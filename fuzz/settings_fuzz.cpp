// Any bytes as the settings file, loaded the way the program loads it: every option
// ends up within its range, and saving what was loaded and loading it again gives the
// same options.

#include "lang/guilang.h"
#include "storage/settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> folder;

bool InRange(const huevane::TSettings &s) {
  using namespace huevane;
  const bool colours = s.numberOfColours == 0 || IsWheelColourCount(s.numberOfColours);
  return colours && s.colorChart >= -1 && s.colorChart < kNotationCount &&
         (s.zoomState == 0 || ZoomFactorOf(s.zoomState) != 0) && s.mixMode >= -1 && s.mixMode <= 2 &&
         (s.pickingArea == -1 || SampleAreaOf(s.pickingArea) != 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huevane;
  // In memory, where the shared memory file system keeps the disk out of it.
  if (!folder) folder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/huevane-fuzz-XXXXXX"));
  const QString path = folder->filePath(QStringLiteral("Huevane.cfg"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
  }
  const TSettings loaded = LoadSettings(path);
  if (!InRange(loaded)) std::abort();

  QString error;
  if (!SaveSettings(loaded, path, &error)) std::abort();
  if (!(LoadSettings(path) == loaded)) std::abort();

  TLanguage table(std::string_view("[English]\nColour List = Colour List\n[German]\nColour List = Farbliste\n"));
  (void)ChooseStartLanguage(table, loaded.language);
  return 0;
}
