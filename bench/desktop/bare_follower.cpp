// The floor under the program's figures while the pointer moves: the plainest Qt Widgets
// window that does the same visible work. Every 100 ms it asks the server where the
// pointer is and, when it moved, reads the 33 × 33 pixels round it, shows them three
// times enlarged in a 101-pixel box and the place as text; nothing else.
// scripts/bench-peers.sh starts it beside the programs it measures.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSide = 33, kZoom = 3;

class TMagnified : public QWidget {
public:
  using QWidget::QWidget;
  QImage Pixels;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.drawImage(QPoint(1, 1), Pixels.scaled(kSide * kZoom, kSide * kZoom));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  xcb_connection_t *screen = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(screen)) return 1;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(screen)).data->root;

  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
  auto *client = new QWidget;
  auto *view = new TMagnified(client);
  view->setGeometry(94, 6, kSide * kZoom + 2, kSide * kZoom + 2);
  auto *place = new QLabel(QStringLiteral("Position"), client);
  place->move(8, 67);
  window.setCentralWidget(client);
  window.resize(392, 145);

  int lastX = -1, lastY = -1;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    xcb_query_pointer_reply_t *pointer = xcb_query_pointer_reply(screen, xcb_query_pointer(screen, root), nullptr);
    if (pointer == nullptr) return;
    const int x = pointer->root_x, y = pointer->root_y;
    std::free(pointer);
    if (x == lastX && y == lastY) return;
    lastX = x;
    lastY = y;
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        screen, xcb_get_image(screen, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x - kSide / 2, y - kSide / 2, kSide, kSide, ~0U),
        nullptr);
    if (image == nullptr) return;
    QImage pixels(kSide, kSide, QImage::Format_RGB32);
    if (xcb_get_image_data_length(image) >= kSide * kSide * 4)
      std::memcpy(pixels.bits(), xcb_get_image_data(image), kSide * kSide * 4);
    std::free(image);
    view->Pixels = pixels;
    view->update();
    place->setText(QStringLiteral("[%1, %2]").arg(x).arg(y));
    place->adjustSize();
  });
  tick.start(100);
  window.show();
  const int result = QApplication::exec();
  xcb_disconnect(screen);
  return result;
}
