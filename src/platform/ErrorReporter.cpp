#include "platform/ErrorReporter.h"

namespace sylvor {

std::string ErrorReporter::ComposeMessage(const ErrorInfo& error, std::string_view text) {
  // There is no separate platform error code here, so the optional "DLL Error" line never shows.
  std::string message(text);
  message += "\r\n\r\nError source: ";
  message += error.source;
  message += "\r\nError number: ";
  message += std::to_string(error.number);
  message += "\r\nDescription: ";
  message += ErrorMessageText(error.number);
  message += "\r\n";
  return message;
}

void ErrorReporter::ReportError(const ErrorInfo& error, std::string_view text, int style) {
  if (beforeReport_) beforeReport_();
  dialogs_.ShowMessage(ComposeMessage(error, text), style, "Sylvor");
}

}  // namespace sylvor
