#include "session/qt/FlashModule.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLibrary>

namespace sylvor {

namespace {
using CreatePlayer = FlashPlayer* (*)(QWidget*, const char*);
bool prepared = false;
}  // namespace

bool HasFlashAnimations(const std::filesystem::path& videosFolder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(videosFolder, ec)) {
    if (entry.path().filename().string().ends_with("swf")) return true;
  }
  return false;
}

void PrepareFlashPlayer(bool animationsPresent) {
  if (!animationsPresent) return;
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The engine's sandbox cannot run for the superuser; the player's page is ours and reaches
  // no network.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  prepared = true;
}

std::unique_ptr<FlashPlayer> LoadWebFlashPlayer(QWidget* sessionWindow,
                                                const std::filesystem::path& playerFolder) {
  if (!prepared) return nullptr;
  const QString programDir = QCoreApplication::applicationDirPath();
  // Beside the program in a build, in its library folder once installed.
  for (const QString& name : {programDir + "/sylvor-flash", programDir + "/../lib/sylvor/sylvor-flash"}) {
    QLibrary module(name);
    if (!module.load()) continue;
    if (auto create = reinterpret_cast<CreatePlayer>(module.resolve("sylvor_create_flash_player"))) {
      return std::unique_ptr<FlashPlayer>(create(sessionWindow, playerFolder.c_str()));
    }
  }
  return nullptr;
}

}  // namespace sylvor
