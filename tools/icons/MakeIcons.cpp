// Writes the program's icon as PNG files in the hicolor theme layout: DIR/NxN/apps/sylvor.png.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "shell/qt/Artwork.h"

int main(int argc, char** argv) {
  // Set before the application is made, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Checked after the application is made, since QGuiApplication takes its own options out of argv
  // and argc.
  if (argc != 2) {
    std::fprintf(stderr, "usage: sylvor-make-icons DIR\n");
    return 2;
  }
  const QIcon icon = sylvor::ProgramIcon();
  // Each size is written to DIR/NxN/apps; the first folder or file that cannot be written stops
  // the run with status 1.
  for (int size : {16, 22, 32, 48, 64, 128, 256}) {
    const QString folder = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
    if (!QDir().mkpath(folder) || !icon.pixmap(size, size).save(folder + "/sylvor.png")) {
      std::fprintf(stderr, "sylvor-make-icons: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
