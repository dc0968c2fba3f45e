// Two screens side by side, "Left" 1024 x 768 at (0, 0) and "Right" 1280 x 1024 at (1024, 0),
// on the offscreen platform (test discovery runs this binary without the test environment).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const QString config = QDir::temp().filePath(
      QString("sylvor-screens-%1.json").arg(QString::number(QCoreApplication::applicationPid())));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  file.write(R"({"screens": [
    {"name": "Left", "x": 0, "y": 0, "width": 1024, "height": 768},
    {"name": "Right", "x": 1024, "y": 0, "width": 1280, "height": 1024}]})");
  file.close();
  const std::string platform = "offscreen:configfile=" + config.toStdString();
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  int status = 0;
  {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  QFile::remove(config);
  return status;
}
