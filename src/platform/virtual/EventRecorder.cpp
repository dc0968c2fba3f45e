#include "platform/virtual/EventRecorder.h"

namespace sylvor {

std::string EventRecorder::Escape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (char c : field) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void EventRecorder::Record(std::initializer_list<std::string_view> fields) {
  std::string line = std::to_string(clock_());
  for (std::string_view field : fields) {
    line += '\t';
    line += Escape(field);
  }
  if (sink_) {
    sink_(line);
  } else {
    lines_.push_back(std::move(line));
  }
}

}  // namespace sylvor
