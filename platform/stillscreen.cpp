/*
 * Presents a fixed QImage as a screen source: the constructor converts it to 32-bit RGB once, and
 * ReadInside copies any rectangle of it into packed colours.
 */
#include "platform/stillscreen.h"

namespace huevane {

TImageScreen::TImageScreen(QImage image) : FImage(std::move(image)) {
  // Conversion lets ReadInside index each scanline as 4-byte QRgb values; a null image is left as
  // it is.
  if (!FImage.isNull() && FImage.format() != QImage::Format_RGB32) {
    FImage = FImage.convertToFormat(QImage::Format_RGB32);
  }
}

TRect TImageScreen::Bounds() { return TRect{0, 0, FImage.width(), FImage.height()}; }

bool TImageScreen::ReadInside(const TRect &rect, TColor *out) {
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(FImage.constScanLine(y));
    for (int x = rect.Left; x < rect.Right; ++x) {
      // Red goes in the low byte, green next, blue third, so pure red becomes 0xFF.
      const QRgb p = line[x];
      *out++ =
          static_cast<TColor>(qRed(p)) | (static_cast<TColor>(qGreen(p)) << 8) | (static_cast<TColor>(qBlue(p)) << 16);
    }
  }
  return true;
}

}  // namespace huevane
