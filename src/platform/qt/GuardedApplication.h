#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace sylvor {

// The program's application object: no exception leaves the event loop. One that escapes a slot,
// a timer or an event handler is reported (through the reporter set here, else on standard
// error) and the program goes on, with the user's unsaved work.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  void SetReporter(std::function<void(const std::string&)> report) { report_ = std::move(report); }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::function<void(const std::string&)> report_;
};

}  // namespace sylvor
