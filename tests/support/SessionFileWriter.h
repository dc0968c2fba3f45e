#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace sylvor::test {

// Writes session files from the reader's record table: each record gets its table type, with a
// value set here or 0 / an empty text.
class SessionFileWriter {
 public:
  explicit SessionFileWriter(std::string version) { Set(1, std::move(version)); }

  // A file with a value for every record the reader uses, each a valid value that differs from
  // the fresh configuration where it can.
  static SessionFileWriter Typical(std::string version);

  // An Integer, Long or Single record takes a number (a Single as a float), a String record a
  // text.
  SessionFileWriter& Set(int record, std::variant<int32_t, float, std::string> value);
  // The record's bytes exactly as given (for broken length fields).
  SessionFileWriter& SetRaw(int record, std::string bytes);

  // `records` records; the last one cut `cutLast` bytes short.
  std::string Bytes(int records, int cutLast = 0) const;

 private:
  std::map<int, std::variant<int32_t, float, std::string>> values_;
  std::map<int, std::string> raw_;
};

}  // namespace sylvor::test
