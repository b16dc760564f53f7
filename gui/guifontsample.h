#pragma once
// The text sample window: a header and a body text in one colour of the list on
// another, in a chosen font and size, with the two colours' WCAG contrast ratio
// under the sample.

#include "model/colorlist.h"
#include "model/colormodel.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;

namespace huevane {

// The main window's FormatColor: a colour's text in its current notation.
using TColorTextFormatter = std::function<QString(TColor)>;

// The installed font families, each once, in the platform's order.
QStringList FontFamilies();
// Where in `families` the system's sans-serif family is; 0 when it is not there, -1 when
// the list is empty.
int DefaultFamilyIndex(const QStringList &families);

// A top-level window that deletes itself when closed. It keeps its own copy of the
// colours; the comments and the formatter are borrowed, so their owner must destroy
// every open sample window (CloseAll, or delete through a QPointer) before it frees
// them. It never keeps the application running on its own.
class TfmFontSample : public QWidget {
  Q_OBJECT

public:
  TfmFontSample(std::vector<TColor> colors, const TComments &comments, TColorTextFormatter formatColor,
                QWidget *parent = nullptr);
  ~TfmFontSample() override;

  // Shows the window beside `owner`. A plain show() places it beside the window that
  // was active at the time.
  void ShowBeside(QWidget *owner);

  // Destroys every sample window still open, at once (not later from the event loop).
  static void CloseAll();

  const std::vector<TColor> &Colors() const { return FColors; }

  // The size the size box's text gives: a whole number 1..kLargestFontSize; 12 for
  // anything else, larger numbers are capped.
  static int FontSizeFromText(const QString &text);
  static constexpr int kLargestFontSize = 1000;

protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  // Esc closes the window.
  void keyPressEvent(QKeyEvent *event) override;

private:
  void BuildControls();
  void FormCreate();
  void FormShow();
  void InputChange();
  void ColorBoxColorGetColors(QComboBox *box);
  void UpdateSample();
  void UpdateContrast(TColor fore, TColor back);
  void ArrangeControls();
  int ContrastHeight(int width) const;

  std::vector<TColor> FColors;
  const TComments &FComments;
  TColorTextFormatter FColorFormatter;
  bool FShown = false;
  bool FPlaced = false;

  QWidget *pnMain = nullptr;
  QComboBox *cmbFont = nullptr;
  QComboBox *cmbFontSize = nullptr;
  QLabel *lbFore = nullptr;
  QComboBox *cmbForeColor = nullptr;
  QLabel *lbBack = nullptr;
  QComboBox *cmbBackColor = nullptr;
  QLabel *lbHeader = nullptr;
  QLabel *lbBody = nullptr;
  QWidget *pnContrast = nullptr;
  QLabel *lbContrast = nullptr;
  QLabel *lbContrastNormal = nullptr;
  QLabel *lbContrastLarge = nullptr;
};

}  // namespace huevane
