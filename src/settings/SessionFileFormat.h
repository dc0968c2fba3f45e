#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "settings/Configuration.h"

namespace sylvor {

// Session files (.syl): records of 128 bytes, record n at byte (n - 1) * 128, one value at the
// start of each, little-endian.
namespace session_file {

inline constexpr int kRecordLength = 128;
// A string's length field and its text fit one record.
inline constexpr int kMaxStringLength = 126;
// The newest format the reader knows, named in the old-format messages.
inline constexpr std::string_view kCurrentFormatVersion = "5.7";
inline constexpr int kLastRecord = 412;

enum class FieldType {
  kInteger,  // signed 16-bit
  kLong,     // signed 32-bit
  kSingle,   // IEEE single precision
  kString,   // unsigned 16-bit length n, then n bytes of 8-bit text
  kBytes4,   // four bytes read past
};

// What a record does to the configuration.
enum class Effect {
  kNone,               // read past
  kVersion,            // record 1
  kSelectFile,         // arg: the file kind, after the last "\" of the text
  kCharPosition,       // arg: SliderCharHoriz or SliderCharVert; old files hold pixels
  kValue,              // arg: the setting; arg + 1 for the next record of a run
  kVoiceSpeed,         // record 25
  kVoiceVolume,        // record 26
  kOption,             // arg: the first button of a group of `options`; 1 picks it
  kBinauralFrequency,  // record 40, checked only
  kResolution,         // record 65
  kText,               // arg: the TextSetting
  kColorText,          // arg: label * 2 (+ 1 for the back colour), decimal text
  kWindowed,           // record 107
  kStyleColor,         // arg: label * 2 (+ 1 for the back colour)
  kFontName,           // arg: the SampleLabel
  kFontSize,
  kFontBold,
  kFontItalic,
  kSapi5Mark,         // record 121
  kCustomVisualMode,  // record 122
  kTextFadeSpeed,     // record 357; a file with fewer records gets 4
};

// A run of records of one type, read when the file's version is at least `from` and, when
// `minRecords` is above 0, the file has at least that many records.
struct RecordRun {
  int16_t first;
  int16_t last;
  FieldType type;
  float from;
  int16_t minRecords;
  Effect effect;
  int32_t arg = 0;
  int32_t options = 0;
};

// Every record the reader reads, in file order. Records 102, 114 and 400 to 406 are not read.
std::span<const RecordRun> Records();

// The number at the start of a text: leading spaces skipped, then the longest decimal number
// (sign, digits, a full stop and digits); 0 when there is none.
double LeadingNumber(std::string_view text);

}  // namespace session_file
}  // namespace sylvor
