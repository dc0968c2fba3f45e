/*
 * Turns each event into one line of virtual time followed by escaped, tab-separated fields, then
 * gives it to the sink or keeps it.
 */
#include "platform/virtual/EventRecorder.h"

#include "base/TextUtil.h"

namespace sylvor {

void EventRecorder::Record(std::initializer_list<std::string_view> fields) {
  std::string line = std::to_string(clock_());
  for (std::string_view field : fields) {
    line += '\t';
    line += EscapeField(field);
  }
  if (sink_) {
    sink_(line);
  } else {
    lines_.push_back(std::move(line));
  }
}

}  // namespace sylvor
