#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/ErrorInfo.h"
#include "platform/Dialogs.h"

namespace sylvor {

// The program's one error box.
class ErrorReporter {
 public:
  explicit ErrorReporter(Dialogs& dialogs) : dialogs_(dialogs) {}

  // Shows `text` with the error's source, number and standard description, titled "Sylvor",
  // modally, with the given box style (16 critical, 48 warning).
  void ReportError(const ErrorInfo& error, std::string_view text, int style);

  // The message ReportError shows.
  static std::string ComposeMessage(const ErrorInfo& error, std::string_view text);

  // Runs before each report; the session sets it to close its screen cover so the box is seen.
  void SetBeforeReport(std::function<void()> beforeReport) {
    beforeReport_ = std::move(beforeReport);
  }

 private:
  Dialogs& dialogs_;
  std::function<void()> beforeReport_;
};

}  // namespace sylvor
