/*
 * Two last guards share one way to name an exception: DeliverGuarded turns an escaped one into a
 * report and false, and RunGuarded turns it into a line on standard error and status 70.
 */
#include "platform/LastGuard.h"

#include <exception>
#include <iostream>

namespace sylvor {

std::string CurrentExceptionText() {
  try {
    // Rethrows the exception in flight so that its type can be matched.
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

bool DeliverGuarded(const std::function<bool()>& deliver,
                    const std::function<void(const std::string&)>& report) {
  try {
    return deliver();
  } catch (...) {
    const std::string text = CurrentExceptionText();
    // A report that throws must not escape the guard, so the text falls back to standard error.
    try {
      if (report) report(text);
    } catch (...) {
      std::cerr << "sylvor: an unexpected error: " << text << '\n';
    }
    return false;
  }
}

int RunGuarded(std::string_view program, const std::function<int()>& body) {
  try {
    return body();
  } catch (...) {
    std::cerr << program << ": an unexpected error stopped it: " << CurrentExceptionText() << '\n';
    return kUnexpectedErrorStatus;
  }
}

}  // namespace sylvor
