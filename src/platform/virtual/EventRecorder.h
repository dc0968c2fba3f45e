#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sylvor {

// Everything the deterministic platform shows, one event a line: TIME<TAB>EVENT[<TAB>FIELD...],
// TIME in whole milliseconds of virtual time; fields escape backslash, tab, CR and LF.
class EventRecorder {
 public:
  using Sink = std::function<void(const std::string& line)>;

  explicit EventRecorder(std::function<int64_t()> clock) : clock_(std::move(clock)) {}

  void Record(std::initializer_list<std::string_view> fields);
  // Every line recorded so far (kept unless a sink takes them).
  const std::vector<std::string>& Lines() const { return lines_; }
  // Lines go to the sink as they happen instead of being kept.
  void SetSink(Sink sink) { sink_ = std::move(sink); }

 private:
  std::function<int64_t()> clock_;
  std::vector<std::string> lines_;
  Sink sink_;
};

}  // namespace sylvor
