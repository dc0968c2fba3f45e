#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace sylvor {

// Escape closes the program's small windows that are not dialogs (the ritual pages, the profile,
// the manual), as it closes every dialog, so that each window can be left with the keyboard. The
// main window keeps running, and the windows of a session keep Escape for the session.
// Installed on the application.
class EscapeCloses : public QObject {
 public:
  explicit EscapeCloses(QWidget* mainWindow, QObject* parent = nullptr)
      : QObject(parent), mainWindow_(mainWindow) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> mainWindow_;
};

}  // namespace sylvor
