#pragma once
// The safety net for picked colours: while the list holds changes that were never
// saved, a copy of it (a colour list file, comments included) is kept a moment after
// each change. A normal end deletes it; a copy found at start means the last run was
// killed, crashed or lost its display, and the window offers to restore it.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class QLockFile;

namespace huevane {

class TBackgroundFileWriter;

class TRecoveryCopy : public QObject {
  Q_OBJECT

public:
  // The wait after a change before the copy is written, so a burst of picks is one write.
  static constexpr int kDelayMs = 500;

  // `path` "" keeps no copy. `listText` gives the list as a colour list file.
  // Another running picker that keeps a copy at `path` leaves this one inactive.
  TRecoveryCopy(QString path, std::function<std::string()> listText, QObject *parent = nullptr);
  // A normal end: no copy stays behind.
  ~TRecoveryCopy() override;

  // $XDG_STATE_HOME/Huevane (~/.local/state/Huevane) and a name for the display.
  static QString DefaultPath(const QString &displayKey);

  bool Active() const { return FWriter != nullptr; }
  QString Path() const { return FPath; }
  // A copy left by a run that did not end normally; false once settled.
  bool LeftOver() const { return FLeftOver; }
  // Once the left-over copy has been restored into the list or declined.
  void SettleLeftOver(bool restored);

  // The list changed: a copy is written a moment later (an empty list deletes it).
  void ListChanged();
  // The list is now what a file of the user's holds: no copy is needed.
  void ListSaved();
  // Writes a pending change now and waits until the file is up to date.
  void Flush();

private:
  void WriteNow();

  QString FPath;
  std::function<std::string()> FListText;
  std::unique_ptr<QLockFile> FLock;
  std::unique_ptr<TBackgroundFileWriter> FWriter;
  QTimer FDelay;
  bool FUnsaved = false;
  bool FLeftOver = false;
};

}  // namespace huevane
