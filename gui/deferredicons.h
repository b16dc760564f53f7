#pragma once
// The application style with the menu bar's extension icons loaded only when first
// painted. A menu bar asks for them as it is made; reading them there makes Qt load and
// ask every image-format plugin, for a button that shows only when the menu overflows.

#include <QProxyStyle>

namespace huevane {

class TDeferredIconStyle : public QProxyStyle {
public:
  // Wraps the style the application would use anyway.
  TDeferredIconStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                     const QWidget *widget = nullptr) const override;
};

}  // namespace huevane
