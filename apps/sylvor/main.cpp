// The desktop program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <clocale>
#include <filesystem>

#include "platform/ProgramFolder.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "shell/Program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Sylvor");
  // Numbers in files and media options are read with "." as decimal point.
  std::setlocale(LC_NUMERIC, "C");

  const std::filesystem::path executableDir =
      QCoreApplication::applicationDirPath().toStdString();
  sylvor::QtEventLoop loop;
  sylvor::QtDialogs dialogs;
  sylvor::Program program(sylvor::ProgramFolder::Locate(executableDir), loop, dialogs);
  program.ReadStartupSettings();

  QMainWindow window;
  window.setWindowTitle("Sylvor");
  window.setCentralWidget(new QLabel("Sylvor - Wiccan's assistant", &window));
  window.resize(885, 482);
  dialogs.SetParent(&window);
  window.show();
  return QApplication::exec();
}
