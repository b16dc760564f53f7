// A picture full screen without a frame: the known screen content of the desktop checks
// where the desktop itself has no wallpaper setting to use.
//   showpicture FILE.png
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

class TPicture : public QWidget {
public:
  explicit TPicture(QImage image) : FImage(std::move(image)) { setWindowFlag(Qt::FramelessWindowHint); }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.drawImage(rect(), FImage);
  }

private:
  QImage FImage;
};

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  TPicture picture{QImage(QString::fromLocal8Bit(argv[1]))};
  picture.setWindowTitle(QStringLiteral("picture"));
  picture.showFullScreen();
  return app.exec();
}
