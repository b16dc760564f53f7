#pragma once

#include <QMainWindow>

// The picker's main window. Its title is how a second start finds it.
class TfmColorPicker : public QMainWindow {
  Q_OBJECT

public:
  explicit TfmColorPicker(QWidget *parent = nullptr);

public slots:
  // Another start asked for us: un-minimise, show and come to the front.
  void RestoreAndRaise();
};
