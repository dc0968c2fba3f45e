#pragma once

#include <QWidget>

namespace sylvor {

// A top-level window of a session (the session window, its text and popup windows, the screen
// cover): the program knows them by this type, where Escape belongs to the session.
class SessionSurface : public QWidget {
 public:
  using QWidget::QWidget;
};

}  // namespace sylvor
