/*
 * Records each message box, then answers it with the next queued answer, or, when none is queued,
 * with Yes for a yes/no box and OK otherwise.
 */
#include "platform/virtual/RecordingDialogs.h"

#include <string>

namespace sylvor {

int RecordingDialogs::ShowMessage(std::string_view text, int style, std::string_view /*title*/) {
  recorder_.Record({"message", std::to_string(style), text});
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  return (style & 7) == box::kYesNo ? box::kAnswerYes : box::kAnswerOk;
}

}  // namespace sylvor
