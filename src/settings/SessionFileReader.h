#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "platform/Dialogs.h"
#include "platform/ErrorReporter.h"
#include "settings/Configuration.h"
#include "settings/SessionFileFormat.h"

namespace sylvor {

// The screen size in pixels, which old session files measure the character's position by.
struct ScreenPixels {
  int32_t width = 1024;
  int32_t height = 768;
};

// Loads session files (.syl) into the configuration, as the "/load=" command line option does.
// Every step is guarded: a failing step is reported as a warning and loading goes on, so a bad
// record costs only its own field. Only the records the format names are read.
class SessionFileReader {
 public:
  SessionFileReader(Configuration& config, ErrorReporter& reporter, Dialogs& dialogs,
                    ScreenPixels screen)
      : config_(config), reporter_(reporter), dialogs_(dialogs), screen_(screen) {}

  // Loads the file at `path` ("\" may separate its folders). A missing file is reported and
  // then loads as an empty file would.
  void Load(std::string_view path);
  // Loads `size` bytes from `in` as the file `fileName` (its name without folder).
  void Load(std::istream& in, uint64_t size, std::string_view fileName);

 private:
  class Records;
  struct Stored;
  struct Field;

  // Loading from the unchecked boxes to the voice values; returns the file's version.
  float LoadRecords(Records& records);
  // After the file is closed: the defaults of the file's version, then the rules.
  void Finish(float version);
  // Reads the records from 2 on; false when reading ended at a version condition.
  bool ReadAll(Records& records, Stored& stored);
  void Apply(const session_file::RecordRun& run, int32_t record, const Field& field,
             uint64_t recordCount, Stored& stored);
  // Runs one step; a failure is reported with the record read last, and loading goes on.
  template <typename Step>
  void Guarded(Step&& step);

  Configuration& config_;
  ErrorReporter& reporter_;
  Dialogs& dialogs_;
  ScreenPixels screen_;
  std::string fileName_;
  int32_t lastRecord_ = 0;
};

}  // namespace sylvor
