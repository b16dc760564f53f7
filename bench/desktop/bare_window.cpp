// The floor under the program's start-up and memory: a bare Qt Widgets main window with
// a menu bar and one line of text, nothing else; scripts/bench-peers.sh starts it beside
// the programs it measures.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
  window.setCentralWidget(new QLabel(QStringLiteral("[960, 540]")));
  window.show();
  return QApplication::exec();
}
