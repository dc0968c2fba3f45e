#pragma once

#include "platform/Views.h"

namespace sylvor {

// What start-up and Start Ritual ask of the main window and its notification-area icon.
class ShellView : public MainWindowControl {
 public:
  virtual void HideMainWindow() = 0;
  // Adds the notification-area icon (the main window's icon, its caption as tooltip).
  virtual void AddTrayIcon() = 0;
  // While a delayed start waits, the icon offers to start now or to cancel.
  virtual void SetStartPending(bool pending) = 0;
  // While a subliminals-only session runs, the icon offers to stop it.
  virtual void SetSubliminalsRunning(bool running) = 0;
};

}  // namespace sylvor
