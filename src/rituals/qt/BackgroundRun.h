#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "headless/RunBudget.h"

namespace sylvor {

// A headless run (a length estimate, a check) on a thread of its own, so that the windows stay
// responsive while it runs: `work` runs there within its budget, then `done` runs on the UI
// thread, unless `receiver` is gone by then. `work` must touch nothing the UI thread uses. As the
// application quits, every run still going is cancelled and waited for.
void StartBackgroundRun(QObject* receiver, std::shared_ptr<RunBudget> budget,
                        std::function<void()> work, std::function<void()> done);

// Cancels every run still going and waits for them to end (their budgets bound the wait).
void FinishBackgroundRuns();
// Waits for every run still going to end, then lets their answers run.
void WaitForBackgroundRuns();

}  // namespace sylvor
