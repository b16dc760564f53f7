/*
 * Replaces the two toolbar extension icons with icons whose engine asks the base style for the
 * real icon only at the first paint, size or pixmap request, then caches it. Every other standard
 * icon goes straight to the proxied style.
 */
#include "gui/deferredicons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace huevane {

namespace {

// Asks the style for the icon at its first use.
class TDeferredIconEngine final : public QIconEngine {
public:
  TDeferredIconEngine(QStyle *style, QStyle::StandardPixmap which) : FStyle(style), FWhich(which) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QIconEngine *clone() const override { return new TDeferredIconEngine(*this); }
  QString key() const override { return QStringLiteral("huevane-deferred"); }

private:
  // Loads at most once per engine. If the style has been destroyed, the QPointer reads null and
  // the icon stays empty. A clone copies the flag and the icon, so a clone made after loading does
  // not load again.
  const QIcon &Icon() {
    if (!FLoaded) {
      FLoaded = true;
      if (FStyle) FIcon = FStyle->standardIcon(FWhich);
    }
    return FIcon;
  }

  QPointer<QStyle> FStyle;
  QStyle::StandardPixmap FWhich;
  bool FLoaded = false;
  QIcon FIcon;
};

}  // namespace

TDeferredIconStyle::TDeferredIconStyle() = default;

QIcon TDeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    // Passes the base style, not this proxy, so the engine's later standardIcon call does not come
    // back here and wrap itself again.
    return QIcon(new TDeferredIconEngine(baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace huevane
