#pragma once

#include <deque>

#include "platform/Dialogs.h"
#include "platform/virtual/EventRecorder.h"

namespace sylvor {

// Records every message box as `message<TAB>style<TAB>text` and answers it at once: with the
// next queued answer, else OK (or Yes for a question with Yes and No).
class RecordingDialogs : public Dialogs {
 public:
  explicit RecordingDialogs(EventRecorder& recorder) : recorder_(recorder) {}

  int ShowMessage(std::string_view text, int style, std::string_view title) override;
  void QueueAnswer(int answer) { answers_.push_back(answer); }

 private:
  EventRecorder& recorder_;
  std::deque<int> answers_;
};

}  // namespace sylvor
