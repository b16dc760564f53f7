#pragma once

#include <QMainWindow>

// The picker's main window. Its title is how a second start finds it.
class TfmColorPicker : public QMainWindow {
  Q_OBJECT

public:
  explicit TfmColorPicker(QWidget *parent = nullptr);
};
