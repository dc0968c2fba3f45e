/*
 * Each event delivery runs inside DeliverGuarded. The handler given to it writes the text to
 * standard error and, when a reporter is set, passes the text on as well.
 */
#include "platform/qt/GuardedApplication.h"

#include <iostream>

#include "platform/LastGuard.h"

namespace sylvor {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); },
                        [this](const std::string& text) {
                          std::cerr << "sylvor: an unexpected error: " << text << '\n';
                          if (report_) report_(text);
                        });
}

}  // namespace sylvor
