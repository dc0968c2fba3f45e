#include "rituals/qt/RitualLoading.h"

#include <QGuiApplication>
#include <QScreen>

#include "headless/PreviewSession.h"
#include "headless/RitualLength.h"
#include "rituals/LoadRitualSession.h"

namespace sylvor {

namespace {

// The owner of a preview plays the main window's part for its session.
class PreviewOwner : public MainWindowControl {
 public:
  explicit PreviewOwner(QWidget* owner) : owner_(owner) {}
  void RequestClose() override {}
  void Restore() override {
    if (!owner_) return;
    owner_->raise();
    owner_->activateWindow();
  }
  void ExitProgram() override {}  // a preview never ends the program

 private:
  QPointer<QWidget> owner_;
};

std::function<void(Configuration&)> Preparation(RitualsContext& context,
                                                const RitualChoice& ritual) {
  return [&context, ritual](Configuration& config) {
    LoadRitualSession(config, ritual.script, ritual.video, ritual.subliminals);
    if (context.applyPreferences) context.applyPreferences(config);
  };
}

}  // namespace

QString AboutText(int32_t minutes) {
  return QString("about %1 min").arg(minutes);
}

int32_t EstimateMinutes(RitualsContext& context, const RitualChoice& ritual) {
  const std::string user = context.user != nullptr ? context.user->name : std::string("User");
  return AboutMinutes(RitualLengthMs(context.folder.Root(), Preparation(context, ritual), user));
}

int32_t LoadRitual(RitualsContext& context, const RitualChoice& ritual) {
  Preparation(context, ritual)(context.config);
  const int32_t minutes = EstimateMinutes(context, ritual);
  if (context.ritualLoaded) context.ritualLoaded(ritual.name, minutes);
  return minutes;
}

void PreviewRitual(RitualsContext& context, const std::vector<std::string>& rows, QWidget* owner) {
  if (context.loop == nullptr || !context.players) return;
  PreviewOwner control(owner);
  QtSessionViewFactory views(owner, control, context.players);
  views.SetScreenChooser(context.sessionScreen);
  views.SetOwnedByMainWindow(true);  // the editor is modal: the preview must still get Escape
  const QScreen* screen = views.SessionScreen();
  const QSize size = screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
  UserValues user;
  user.name = "User";
  if (context.user != nullptr) user = *context.user;
  // The ritual as the Book of Shadows loads one: the space video and the default word list.
  const RitualChoice ritual{"", "", "space.avi", "defaultsub.txt"};
  RunPreview(context.folder.Root(), *context.loop, context.dialogs, user, size.width(),
             size.height(), Preparation(context, ritual), rows, views);
}

}  // namespace sylvor
