#pragma once
// A desktop portal for tests: each request takes the next prepared answer, handed back
// from the event loop as the real portal's are.

#include "platform/desktopportal.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace huevane::test {

class TFakePortal final : public TDesktopPortal {
public:
  struct TLog {
    QStringList Requests;  // "Screenshot", "PickColor", "BindShortcut"
    QString BoundToken, BoundId, BoundTrigger;
    std::function<void()> Activate;  // presses the bound shortcut
  };

  explicit TFakePortal(std::shared_ptr<TLog> log, bool shortcuts = false)
      : FLog(std::move(log)), FShortcuts(shortcuts) {}

  std::deque<TPortalAnswer> Screenshots;
  std::deque<TPortalAnswer> Picks;
  TPortalAnswer BindAnswer{TPortalAnswer::Success, {}, {}, {}};

  void Screenshot(TPortalDone done) override { Answer(QStringLiteral("Screenshot"), Screenshots, std::move(done)); }
  void PickColor(TPortalDone done) override { Answer(QStringLiteral("PickColor"), Picks, std::move(done)); }
  bool HasGlobalShortcuts() override { return FShortcuts; }
  void BindShortcut(const QString &sessionToken, const QString &id, const QString &, const QString &preferredTrigger,
                    std::function<void()> activated, TPortalDone done) override {
    FLog->Requests << QStringLiteral("BindShortcut");
    FLog->BoundToken = sessionToken;
    FLog->BoundId = id;
    FLog->BoundTrigger = preferredTrigger;
    FLog->Activate = std::move(activated);
    QTimer::singleShot(0, &FContext, [done, answer = BindAnswer] { done(answer); });
  }

private:
  void Answer(const QString &what, std::deque<TPortalAnswer> &queue, TPortalDone done) {
    FLog->Requests << what;
    TPortalAnswer answer{TPortalAnswer::Unavailable, {}, {}, QStringLiteral("no answer prepared")};
    if (!queue.empty()) {
      answer = queue.front();
      queue.pop_front();
    }
    // Never after the portal is gone, as with the real one.
    QTimer::singleShot(0, &FContext, [done, answer] { done(answer); });
  }

  std::shared_ptr<TLog> FLog;
  bool FShortcuts;
  QObject FContext;
};

}  // namespace huevane::test
