#include "rituals/qt/RitualLoading.h"

#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <memory>
#include <optional>

#include "headless/PreviewSession.h"
#include "headless/RitualLength.h"
#include "rituals/LoadRitualSession.h"
#include "rituals/qt/BackgroundRun.h"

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
  // A copy of the context's function, not the context: an estimate runs it on a thread of its
  // own, which may outlive the context.
  return [apply = context.applyPreferences, ritual](Configuration& config) {
    LoadRitualSession(config, ritual.script, ritual.video, ritual.subliminals);
    if (apply) apply(config);
  };
}

// What an estimate needs, copied on the UI thread so that its own thread shares nothing with it.
struct EstimateJob {
  std::filesystem::path root;
  std::string user;
  std::function<void(Configuration&)> prepare;
  std::shared_ptr<RunBudget> budget;
  int32_t minutes = 0;

  void Run() {
    const std::optional<int64_t> length = RitualLengthWithin(root, prepare, user, *budget);
    minutes = length ? AboutMinutes(*length) : 0;
  }
};

std::shared_ptr<EstimateJob> MakeEstimateJob(RitualsContext& context, const RitualChoice& ritual) {
  auto job = std::make_shared<EstimateJob>();
  job->budget = std::make_shared<RunBudget>(context.estimateBudget);
  job->root = context.folder.Root();
  job->user = context.user != nullptr ? context.user->name : std::string("User");
  if (context.preferences != nullptr) {
    job->prepare = [ritual, preferences = *context.preferences](Configuration& config) {
      LoadRitualSession(config, ritual.script, ritual.video, ritual.subliminals);
      ApplyPreferences(config, preferences);
    };
  } else {
    job->prepare = Preparation(context, ritual);
  }
  return job;
}

// Counts the loads, so that an estimate that ends after another load says nothing.
int loads = 0;

}  // namespace

QString AboutText(int32_t minutes) {
  return minutes > 0 ? QString("about %1 min").arg(minutes) : QString("length unknown");
}

int32_t EstimateMinutes(RitualsContext& context, const RitualChoice& ritual) {
  const std::shared_ptr<EstimateJob> job = MakeEstimateJob(context, ritual);
  job->Run();
  return job->minutes;
}

void EstimateMinutesLater(RitualsContext& context, const RitualChoice& ritual, QObject* receiver,
                          std::function<void(int32_t minutes)> done) {
  const std::shared_ptr<EstimateJob> job = MakeEstimateJob(context, ritual);
  StartBackgroundRun(
      receiver, job->budget, [job] { job->Run(); },
      [job, done = std::move(done)] {
        if (done) done(job->minutes);
      });
}

void LoadRitual(RitualsContext& context, const RitualChoice& ritual, QObject* receiver,
                std::function<void(int32_t minutes)> done) {
  Preparation(context, ritual)(context.config);
  const int load = ++loads;
  EstimateMinutesLater(
      context, ritual, receiver,
      [&context, name = ritual.name, load, done = std::move(done)](int32_t minutes) {
        if (load != loads) return;
        if (context.ritualLoaded) context.ritualLoaded(name, minutes);
        if (done) done(minutes);
      });
}

void PreviewRitual(RitualsContext& context, const std::vector<std::string>& rows, QWidget* owner) {
  if (context.loop == nullptr || !context.players) return;
  PreviewOwner control(owner);
  QtSessionViewFactory views(owner, control, context.players);
  views.SetScreenChooser(context.sessionScreen);
  views.SetOwnedByMainWindow(true);  // the editor is modal: the preview must still get Escape
  // Read aloud as a session would be, in the user's voice.
  const Preferences preferences =
      context.preferences != nullptr ? *context.preferences : Preferences{};
  views.SetVoiceChooser([voice = preferences.Voice()] { return voice; },
                        [on = preferences.ReadAloud()] { return on; });
  if (context.narrators) views.SetNarratorMaker(context.narrators);
  const QScreen* screen = views.SessionScreen();
  const QSize size = screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
  UserValues user;
  user.name = "User";
  if (context.user != nullptr) user = *context.user;
  // The ritual as the Book of Shadows loads one: the space video and the default word list.
  const RitualChoice ritual{"", "", "space.avi", "defaultsub.txt"};
  RunPreview(context.folder.Root(), *context.loop, context.dialogs, user, size.width(),
             size.height(), Preparation(context, ritual), preferences, rows, views);
}

}  // namespace sylvor
