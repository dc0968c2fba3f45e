/*
 * Runs each job on a detached thread, while one process-wide record guarded by a mutex counts the
 * threads still running and keeps weak references to their budgets. StartBackgroundRun registers
 * the run and, the first time an application exists, connects FinishBackgroundRuns to its quit
 * signal. It then starts the thread, which posts done to the application's thread as a queued call
 * and only afterwards lowers the count and wakes waiters. FinishBackgroundRuns cancels each live
 * budget before waiting for the count to reach zero. WaitForBackgroundRuns only waits, then
 * processes pending events so the queued answers run.
 */
#include "rituals/qt/BackgroundRun.h"

#include <QCoreApplication>
#include <QPointer>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace sylvor {

namespace {

struct Runs {
  std::mutex mutex;
  std::condition_variable ended;
  std::vector<std::weak_ptr<RunBudget>> budgets;
  int running = 0;
  bool hooked = false;
};

Runs& AllRuns() {
  static Runs* runs = new Runs;  // never destroyed: a run may end after static destruction began
  return *runs;
}

}  // namespace

void StartBackgroundRun(QObject* receiver, std::shared_ptr<RunBudget> budget,
                        std::function<void()> work, std::function<void()> done) {
  Runs& runs = AllRuns();
  {
    const std::lock_guard<std::mutex> lock(runs.mutex);
    ++runs.running;
    // Dropping expired budgets here keeps the list from growing by one entry for every finished
    // run.
    std::erase_if(runs.budgets, [](const std::weak_ptr<RunBudget>& b) { return b.expired(); });
    runs.budgets.push_back(budget);
    if (!runs.hooked && QCoreApplication::instance() != nullptr) {
      runs.hooked = true;
      QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                       &FinishBackgroundRuns);
    }
  }
  QPointer<QObject> target(receiver);
  std::thread([&runs, budget, work = std::move(work), done = std::move(done), target] {
    work();
    // The answer goes to the UI thread, which drops it when the receiver is gone.
    if (QCoreApplication* app = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(
          app,
          [done, target] {
            if (target) done();
          },
          Qt::QueuedConnection);
    }
    // The count drops only after done is queued, so a waiter woken at zero finds every answer
    // already posted for processEvents to run.
    const std::lock_guard<std::mutex> lock(runs.mutex);
    --runs.running;
    runs.ended.notify_all();
  }).detach();
}

void FinishBackgroundRuns() {
  Runs& runs = AllRuns();
  std::unique_lock<std::mutex> lock(runs.mutex);
  for (const std::weak_ptr<RunBudget>& weak : runs.budgets) {
    if (const std::shared_ptr<RunBudget> budget = weak.lock()) budget->Cancel();
  }
  runs.budgets.clear();
  runs.ended.wait(lock, [&runs] { return runs.running == 0; });
}

void WaitForBackgroundRuns() {
  Runs& runs = AllRuns();
  {
    std::unique_lock<std::mutex> lock(runs.mutex);
    runs.ended.wait(lock, [&runs] { return runs.running == 0; });
  }
  QCoreApplication::processEvents();
}

}  // namespace sylvor
