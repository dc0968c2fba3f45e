#pragma once

#include <QCloseEvent>
#include <QWidget>
#include <functional>

namespace sylvor {

// While a delayed start waits on a desktop without a notification area, this small window
// offers what the icon's menu would: "Start now", "Cancel" and "Quit". Closing it cancels.
class StartWaitWindow : public QWidget {
 public:
  StartWaitWindow(std::function<void()> startNow, std::function<void()> cancel,
                  std::function<void()> quit);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> cancel_;
};

}  // namespace sylvor
