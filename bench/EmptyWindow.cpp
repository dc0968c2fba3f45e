// An empty Qt window titled like the program's main window: what start-up costs with nothing
// of the program in it, for bench/startup.sh to measure side by side with the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Sylvor");
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}
