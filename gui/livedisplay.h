#pragma once
// The top-left corner that follows the pointer: the tick that reads the screen, the
// swatch of the colour under the pointer with its place and text, and the magnified
// view around it. The main window owns it and tells it what to read through TSources.

#include "model/colormodel.h"
#include "platform/os.h"
#include "platform/pixelblock.h"

#include <QObject>
#include <QPoint>

#include <functional>

class QLabel;
class QPainter;
class QRect;
class QTimer;
class TPaintBox;
class TTickLabel;

class TLiveDisplay : public QObject {
  Q_OBJECT

public:
  struct TSources {
    std::function<huevane::TColorSampler *()> Sampler;  // null: nothing to read
    std::function<int()> ZoomFactor;                    // 0: no magnifier
    std::function<int()> SampleArea;                    // 0: none (black)
    std::function<QString(huevane::TColor)> Format;     // the colour's text
  };

  // Places its controls on `client`; the tick runs from Start on.
  TLiveDisplay(QWidget *client, TSources sources, QObject *owner);

  // The tick runs while the pointer moves, learning its place from the sampler's pointer
  // watch without a request. After this many still ticks it rests, and the watch wakes it
  // at the next move (a sampler that cannot watch leaves it ticking and asking); while the
  // window is minimised it neither ticks nor watches.
  static constexpr int kStillTicksBeforeRest = 10;

  void Start();
  void Stop();
  // One tick: reads the pointer and, when it moved, the screen round it.
  void Tick();

  QPoint CursorPos() const { return FCursorPos; }
  huevane::TColor CursorColor() const { return FCursorColor; }
  // The colour at CursorPos for the chosen sample area; black with none chosen.
  huevane::TColor SampleUnderCursor();
  // Reads the pointer's place and colour afresh and shows them, as a moved tick would.
  void Refresh();
  // Shows a colour picked without a place (the desktop's own picker).
  void ShowPickedColor(huevane::TColor color);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // Stops the timer until the pointer leaves `from`, when the sampler can tell.
  void Rest(QPoint from);
  // Runs a tick now and the timer again.
  void Wake();
  // The swatch, the two labels and the magnified view for FCursorPos and FCursorColor.
  void ShowCursorSample();
  static void SetLabelText(QLabel *label, const QString &text);
  // The colour's text beside the magnified view, never running into it.
  void ShowColorText(const QString &text);
  void PaintSwatch(QPainter &canvas);
  void PaintAreaLabel(QPainter &canvas, const QRect &client);
  void PaintMagnified(QPainter &canvas);

  TSources FSources;
  QWidget *FClient;
  TPaintBox *FSwatch;
  TPaintBox *FMagnifier;
  TTickLabel *FPositionLabel;
  TTickLabel *FColorLabel;
  QTimer *FTimer;
  QPoint FCursorPos{0, 0};
  int FStillTicks = 0;
  bool FStarted = false;
  huevane::TColor FCursorColor = 0;
  // What the swatch was last asked to show; the font and size repaint it by themselves.
  huevane::TColor FSwatchColor = huevane::kUnreadableColor;
  int FSwatchArea = -1;
  // The screen as the last moved tick read it; the magnified view's next paint shows
  // it instead of reading again, and every later paint reads afresh.
  huevane::TPixelBlock FTickBlock;
};
