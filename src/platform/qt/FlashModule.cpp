/*
 * Finds and loads the web Flash player module at run time. PrepareFlashPlayer must run first: it
 * sets the shared OpenGL attribute and the flag that LoadWebFlashPlayer checks. Module paths are
 * tried in ProgramModulePaths order, and the first one that exports the creator function builds
 * the player.
 */
#include "platform/qt/FlashModule.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "platform/qt/ProgramModules.h"

namespace sylvor {

namespace {
using CreatePlayer = FlashPlayer* (*)(QWidget*, const char*);
bool prepared = false;

QStringList ModuleNames() {
  return ProgramModulePaths("libsylvor-flash.so");
}

}  // namespace

bool HasFlashAnimations(const std::filesystem::path& videosFolder) {
  std::error_code ec;
  // A folder that cannot be read sets ec and yields no entries, so the answer is false.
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

bool FlashPlayerBuilt() {
  for (const QString& name : ModuleNames()) {
    if (QFileInfo::exists(name)) return true;
  }
  return false;
}

std::unique_ptr<FlashPlayer> LoadWebFlashPlayer(QWidget* sessionWindow,
                                                const std::filesystem::path& playerFolder) {
  if (!prepared) return nullptr;
  for (const QString& name : ModuleNames()) {
    QLibrary module(name);
    // A module that fails to load, or lacks the entry point, is passed over for the next path.
    if (!module.load()) continue;
    if (auto create =
            reinterpret_cast<CreatePlayer>(module.resolve("sylvor_create_flash_player"))) {
      return std::unique_ptr<FlashPlayer>(create(sessionWindow, playerFolder.c_str()));
    }
  }
  return nullptr;
}

}  // namespace sylvor
