#include "platform/osportal.h"

#include <QFile>
#include <QImage>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huevane {

namespace {

// The portal's picture, which some desktops write under a fixed name in /tmp: only a
// regular file of the user's, not a link, read as PNG. That same file is deleted
// after a good read, as it was made for this pick only.
QImage ReadOwnPicture(const QString &file) {
  if (file.isEmpty()) return {};
  const QByteArray name = QFile::encodeName(file);
  const int fd = open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat opened {};
  QImage image;
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid()) {
    QFile reader;
    if (reader.open(fd, QIODevice::ReadOnly)) image = QImage::fromData(reader.readAll(), "PNG");
  }
  close(fd);
  struct stat named {};
  if (!image.isNull() && lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    unlink(name.constData());
  }
  return image;
}

}  // namespace

TColorSamplerPortal::TColorSamplerPortal(std::unique_ptr<TDesktopPortal> portal) : FPortal(std::move(portal)) {
  if (FPortal && FPortal->HasGlobalShortcuts()) FPlace = THotKeyPlace::DesktopShortcuts;
}

// The portal goes first: its pending requests then never call back.
TColorSamplerPortal::~TColorSamplerPortal() { FPortal.reset(); }

QString TColorSamplerPortal::PortalTrigger(TShortCut value) {
  const QString text = HotKeyText(value & 0xFF);
  if (text.isEmpty()) return {};
  // The shortcuts portal's form: upper-case modifiers, LOGO for the Windows key.
  QString trigger;
  if (value & 0x4000) trigger += QStringLiteral("CTRL+");
  if (value & 0x8000) trigger += QStringLiteral("ALT+");
  if (value & 0x2000) trigger += QStringLiteral("SHIFT+");
  if (value & 0x1000) trigger += QStringLiteral("LOGO+");
  return trigger + text;
}

THotKeyStatus TColorSamplerPortal::ApplyHotKey() {
  if (FPlace != THotKeyPlace::DesktopShortcuts || FKey == 0) return {THotKeyStatus::NoHotKey, 0, {}};
  if (!FBound) {
    FBound = true;
    // The session token is stable, so the desktop keeps the user's own binding from
    // one run to the next; the preferred key counts only the first time.
    FPortal->BindShortcut(
        QStringLiteral("huevane"), QStringLiteral("pick-colour"), QStringLiteral("Pick a colour"),
        PortalTrigger(FShortCut), [this] { PostPickColor(); },
        [this](const TPortalAnswer &answer) {
          if (answer.Kind == TPortalAnswer::Success) return;
          // Offered but not working (a backend of another desktop): the
          // user binds the command instead.
          FPlace = THotKeyPlace::DesktopCommand;
          if (FPlaceChanged) FPlaceChanged();
        });
  }
  return {THotKeyStatus::Registered, 0, {}};
}

TColor TColorSamplerPortal::SampleColor(std::int32_t x, std::int32_t y, std::int32_t area) {
  return SampleFromScreen(FScreen, x, y, area);
}

void TColorSamplerPortal::DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) {
  DrawMagnifiedFromScreen(FScreen, source, dest, canvas);
}

void TColorSamplerPortal::SetCursorPos(QPoint pos) {
  const QImage &still = FScreen.Image();
  if (still.isNull()) return;
  FPoint = QPoint(std::clamp(pos.x(), 0, still.width() - 1), std::clamp(pos.y(), 0, still.height() - 1));
}

void TColorSamplerPortal::Freeze(QImage still, QPoint point) {
  FScreen = TImageScreen(std::move(still));
  FPoint = point;
}

TColor TColorSamplerPortal::ColorOfChannels(const std::array<double, 3> &rgb) {
  TColor color = 0;
  for (int i = 0; i < 3; ++i) {
    const double v = std::isfinite(rgb[i]) ? std::clamp(rgb[i], 0.0, 1.0) : 0.0;
    color |= static_cast<TColor>(std::lround(v * 255)) << (8 * i);
  }
  return color;
}

void TColorSamplerPortal::Capture(std::function<void(const TStillCapture &)> done) {
  if (FCapturing || !FPortal) return;
  FCapturing = true;
  auto finish = [this, done](const TStillCapture &capture) {
    FCapturing = false;
    if (done) done(capture);
  };
  FPortal->Screenshot([this, finish](const TPortalAnswer &shot) {
    QString problem;
    if (shot.Kind == TPortalAnswer::Success) {
      const QString file = QUrl(shot.Uri).toLocalFile();
      TStillCapture capture;
      capture.Still = ReadOwnPicture(file);
      if (!capture.Still.isNull()) {
        capture.Kind = TStillCapture::Picture;
        finish(capture);
        return;
      }
      problem = QStringLiteral("the screenshot %1 cannot be read").arg(shot.Uri);
    } else {
      problem = QStringLiteral("Screenshot: %1").arg(shot.Error);
    }
    // No still: the desktop's own picker, without the magnifier.
    FPortal->PickColor([finish, problem](const TPortalAnswer &pick) {
      TStillCapture capture;
      switch (pick.Kind) {
        case TPortalAnswer::Success:
          capture.Kind = TStillCapture::Color;
          capture.PickedColor = ColorOfChannels(pick.Rgb);
          break;
        case TPortalAnswer::Refused:
          // Cancelled by the user; some desktops answer 2 for that, not 1.
          capture.Kind = TStillCapture::Cancelled;
          break;
        case TPortalAnswer::Unavailable:
          capture.Kind = TStillCapture::Failed;
          capture.Problem = problem + QStringLiteral("; PickColor: ") + pick.Error;
          break;
      }
      finish(capture);
    });
  });
}

std::unique_ptr<TColorSampler> CreatePortalSampler() {
  return std::make_unique<TColorSamplerPortal>(CreateDesktopPortal());
}

}  // namespace huevane
