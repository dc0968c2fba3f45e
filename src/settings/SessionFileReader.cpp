/*
 * Loads a .syl session file into the configuration record by record, reporting each failing step
 * and carrying on. Load opens and checks the file, or takes a stream. LoadRecords reads the
 * version, shows any old-format notice and calls ReadAll, which walks the format table and hands
 * each field to Apply. Finish then runs the configuration's defaults for that version and its
 * component rules. Guarded wraps every step so that an ErrorInfo names the file and lastRecord_,
 * and Stored carries values that only make sense after later records are read.
 */
#include "settings/SessionFileReader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "base/ErrorInfo.h"
#include "base/TextCodec.h"
#include "base/TextUtil.h"
#include "platform/ProgramFolder.h"

namespace sylvor {

namespace {

using session_file::Effect;
using session_file::FieldType;
using session_file::RecordRun;

// ErrorInfo numbers thrown by this reader, which Guarded reports together with the record reached.
constexpr int32_t kOverflow = 6;
constexpr int32_t kDeviceIo = 57;
constexpr int32_t kBadRecordLength = 59;
constexpr int32_t kPermissionDenied = 70;
constexpr int32_t kPathFileAccess = 75;

// Below 117 records, voice speed and volume are set as they are read. Otherwise they wait for the
// SAPI 5 mark of record 121.
constexpr int32_t kPlainVoiceRecords = 117;  // files with fewer records store plain voice values
constexpr int32_t kPercentPositionRecords = 357;  // files with fewer records store pixels
// The record 121 value that marks the voice values as being on the SAPI 5 scale.
constexpr int16_t kSapi5Scale = -1;

// A number taken to the nearest whole number, halves to even, as a 16-bit or 32-bit integer.
template <typename Int>
Int RoundTo(double value) {
  // nearbyint follows the current rounding mode, which by default is nearest with halves to even:
  // 2.5 gives 2 and 37.5 gives 38. A NaN fails both comparisons and throws an overflow, as 32768
  // does for int16_t.
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) {
    throw ErrorInfo{kOverflow, ""};
  }
  return static_cast<Int>(rounded);
}

// The whole text, blanks around it allowed, as a whole number: a colour stored as text.
int32_t ConvertToLong(std::string_view text) {
  // The text's shape is checked first: "  255 " and "1.5" pass, while "12abc", "+" and "" throw a
  // type mismatch. The value then comes from LeadingNumber and is rounded, so "1.5" gives 2.
  text = TrimBlanks(text);
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0 || i != text.size()) throw ErrorInfo{err::kTypeMismatch, ""};
  return RoundTo<int32_t>(session_file::LeadingNumber(text));
}

std::string_view NameWithoutFolder(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Random access to the records of an open file; bytes past its end read as absent.
class SessionFileReader::Records {
 public:
  Records(std::istream& in, uint64_t size) : in_(in), size_(size) {}

  // Every record, a shorter last one included.
  uint64_t Count() const {
    return (size_ + session_file::kRecordLength - 1) / session_file::kRecordLength;
  }

  // Up to `length` bytes from the start of the record; fewer where the file ends.
  std::string Bytes(int32_t record, size_t length) {
    const uint64_t offset = static_cast<uint64_t>(record - 1) * session_file::kRecordLength;
    // A record wholly past the end reads as no bytes, which Number turns into 0 and String into an
    // empty text.
    if (offset >= size_) return {};
    const size_t available = static_cast<size_t>(std::min<uint64_t>(length, size_ - offset));
    std::string bytes(available, '\0');
    // Clearing is needed because an earlier short read leaves eofbit and failbit set, and these
    // would make seekg and read do nothing.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(bytes.data(), static_cast<std::streamsize>(available));
    // Stopping at the end of the file is allowed. Only a bad stream, or a failure without eof,
    // counts as a device error, and gcount then trims the buffer to what arrived.
    if (in_.bad() || (in_.fail() && !in_.eof())) throw ErrorInfo{kDeviceIo, ""};
    bytes.resize(static_cast<size_t>(in_.gcount()));
    return bytes;
  }

  // A little-endian number of `width` bytes; missing bytes read as 0.
  uint32_t Number(int32_t record, size_t width) {
    const std::string bytes = Bytes(record, width);
    uint32_t value = 0;
    // Bytes are folded from last to first: {0x34, 0x12} gives 0x1234, and a single byte left at
    // the end gives just that byte.
    for (size_t i = bytes.size(); i-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[i]);
    return value;
  }

  // A length field and its text; the text the file holds when it ends inside it.
  std::string String(int32_t record) {
    const uint32_t length = Number(record, 2);
    // A length above 126 cannot fit beside its two-byte field in one record, so it is rejected
    // before any text is read.
    if (length > session_file::kMaxStringLength) throw ErrorInfo{kBadRecordLength, ""};
    std::string bytes = Bytes(record, 2 + length);
    // A record holding only the length field, or cut off inside it, gives an empty text.
    return DecodeText(bytes.size() > 2 ? bytes.substr(2) : std::string());
  }

 private:
  std::istream& in_;
  uint64_t size_;
};

struct SessionFileReader::Field {
  int32_t number = 0;  // Integer, Long
  float single = 0;
  std::string text;
};

// Values kept across records: the voice values arrive at records 25 and 26, but their scale is
// known only at record 121.
struct SessionFileReader::Stored {
  float version = 0;
  std::string versionText;
  int16_t voiceSpeed = 0;
  int32_t voiceVolume = 0;
  int16_t sapi5Mark = 0;
};

template <typename Step>
void SessionFileReader::Guarded(Step&& step) {
  try {
    step();
  } catch (ErrorInfo& error) {
    // The source is written into the caught error itself before the report. Exception types other
    // than ErrorInfo are not caught.
    error.source =
        "Session Loader - File \"" + fileName_ + "\", Record " + std::to_string(lastRecord_);
    reporter_.ReportError(error, "An error occurred while loading the file.  Continuing anyway...",
                          box::kExclamation);
  }
}

void SessionFileReader::Load(std::string_view path) {
  config_.LoadFromCommandLine = false;
  fileName_ = std::string(NameWithoutFolder(path));
  lastRecord_ = 0;
  const std::filesystem::path file = PathFromName(path);
  std::error_code ec;
  // The user opened it: its scripts may read beside it.
  config_.SessionFileFolder = std::filesystem::absolute(file, ec).parent_path();
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  std::ifstream in;
  uint64_t size = 0;
  Guarded([&] {
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) {
      throw ErrorInfo{err::kFileNotFound, ""};
    }
    // Only a regular file is opened: a device or a pipe could block or never end.
    if (!std::filesystem::is_regular_file(status)) throw ErrorInfo{kPathFileAccess, ""};
    in.open(file, std::ios::binary);
    if (!in) throw ErrorInfo{kPermissionDenied, ""};
    size = std::filesystem::file_size(file, ec);
    if (ec) throw ErrorInfo{kDeviceIo, ""};
  });
  float version = 0;
  if (in.is_open()) {
    Records records(in, size);
    version = LoadRecords(records);
    in.close();
  } else {
    // A file that cannot be read loads as an empty one.
    std::istringstream empty;
    Records records(empty, 0);
    version = LoadRecords(records);
  }
  Finish(version);
}

// Reads from a stream the caller has already opened, with its size given, and leaves
// SessionFileFolder as it was.
void SessionFileReader::Load(std::istream& in, uint64_t size, std::string_view fileName) {
  config_.LoadFromCommandLine = false;
  fileName_ = std::string(fileName);
  lastRecord_ = 0;
  Records records(in, size);
  Finish(LoadRecords(records));
}

float SessionFileReader::LoadRecords(Records& records) {
  // The seven enable boxes start off, so a file that ends before their records leaves them off
  // instead of as the previous ritual had them.
  for (Setting box :
       {Setting::chkEnableBinaural, Setting::chkEnableSubliminals, Setting::chkEnableInduction,
        Setting::chkEnableDeepener, Setting::chkEnableSuggestions, Setting::chkEnableWakener,
        Setting::chkEnableAudio}) {
    Guarded([&] { config_.SetValue(box, 0); });
  }
  Stored stored;
  Guarded([&] {
    lastRecord_ = 1;
    // Record 1's text gives the version: LeadingNumber reads "5.3 beta" as 5.3 and an empty text
    // as 0. The check below leaves 0 for anything a float cannot hold.
    stored.versionText = records.String(1);
  });
  Guarded([&] {
    const double version = session_file::LeadingNumber(stored.versionText);
    if (!(std::fabs(version) <= std::numeric_limits<float>::max())) throw ErrorInfo{kOverflow, ""};
    stored.version = static_cast<float>(version);
  });

  const uint64_t count = records.Count();
  const std::string upgrade = ". Saving will upgrade file to version " +
                              std::string(session_file::kCurrentFormatVersion) + " format";
  // A file of 103 to 116 records is taken as the 5.0 beta whatever its version text says. Its
  // version becomes 4.99, so no run from 5.0 on is read.
  if (count > 102 && count < 117) {
    dialogs_.ShowMessage("Older file format found (version 5.0 Beta)" + upgrade, box::kInformation,
                         "Sylvor");
    stored.versionText = "4.99";
    stored.version = 4.99f;
  } else if (stored.version < 5.7f) {
    dialogs_.ShowMessage("Older file format found (version " + stored.versionText + ")" + upgrade,
                         box::kInformation, "Sylvor");
  }

  // ReadAll returns false when it stopped at a run newer than the file, and then the voice values
  // are not set here. Files under 117 records have already set them in Apply.
  if (ReadAll(records, stored)) {
    // The voice values, on the SAPI 5 scale in files that say so.
    Guarded([&] {
      int64_t volume = stored.voiceVolume;
      // The multiplication happens in 64 bits, so RoundTo range-checks the product instead of
      // letting it wrap.
      if (stored.sapi5Mark == kSapi5Scale) volume *= 655;
      config_.SetValue(Setting::sliderVoiceVolume, RoundTo<int32_t>(static_cast<double>(volume)));
    });
    Guarded([&] {
      int32_t speed = stored.voiceSpeed;
      // Example: a stored -3 becomes (-3 + 10) * 10 = 70.
      if (stored.sapi5Mark == kSapi5Scale) speed = RoundTo<int16_t>((speed + 10) * 10.0);
      config_.SetValue(Setting::sliderVoiceSpeed, speed);
    });
  }
  return stored.version;
}

void SessionFileReader::Finish(float version) {
  Guarded([&] { config_.LoadDefaults(version, false); });
  Guarded([&] { config_.RunComponentRules(); });
}

bool SessionFileReader::ReadAll(Records& records, Stored& stored) {
  const uint64_t count = records.Count();
  for (const RecordRun& run : session_file::Records()) {
    if (run.effect == Effect::kVersion) continue;
    // Reading stops for good at the first run newer than the file; at version 4.41 that is the run
    // starting at record 89.
    if (run.from > 0 && run.from > stored.version) return false;
    // Too few records also ends reading, but counts as success. Only the fade-speed run fills in
    // 4, so a 120-record file stops at run 122 and leaves the fade speed to the defaults.
    if (run.minRecords > 0 && count < static_cast<uint64_t>(run.minRecords)) {
      if (run.effect == Effect::kTextFadeSpeed) {
        Guarded([&] { config_.SetValue(Setting::sliderTextFadeSpeed, 4); });
      }
      return true;
    }
    for (int32_t record = run.first; record <= run.last; ++record) {
      // Each record is guarded on its own, so a bad record is reported with its number and the
      // rest still load.
      Guarded([&] {
        lastRecord_ = record;
        Field field;
        switch (run.type) {
          case FieldType::kInteger:
            // The 16-bit value is sign-extended: bytes FF FF give -1. A single is the four bytes
            // reinterpreted, not converted.
            field.number = static_cast<int16_t>(records.Number(record, 2));
            break;
          case FieldType::kLong:
            field.number = static_cast<int32_t>(records.Number(record, 4));
            break;
          case FieldType::kSingle:
            field.single = std::bit_cast<float>(records.Number(record, 4));
            break;
          case FieldType::kString:
            field.text = records.String(record);
            break;
          case FieldType::kBytes4:
            break;
        }
        Apply(run, record, field, count, stored);
      });
    }
  }
  return true;
}

void SessionFileReader::Apply(const RecordRun& run, int32_t record, const Field& field,
                              uint64_t recordCount, Stored& stored) {
  // arg advances with the record's place in its run: record 78 in the run that starts at 76 with
  // chkFlash1 gives chkFlash1 + 2.
  const int32_t arg = run.arg + (record - run.first);
  const auto setting = [arg] { return static_cast<Setting>(arg); };
  const int32_t value = field.number;
  switch (run.effect) {
    case Effect::kNone:
    case Effect::kVersion:
      break;
    case Effect::kSelectFile: {
      // Only a backslash is cut here, and the unadjusted run.arg is the file kind.
      const size_t backslash = field.text.rfind('\\');
      config_.SelectFile(backslash == std::string::npos
                             ? std::string_view(field.text)
                             : std::string_view(field.text).substr(backslash + 1),
                         static_cast<int16_t>(run.arg));
      break;
    }
    case Effect::kCharPosition:
      // Example: a width of 800 and a stored -100 give (400 - 100) / 800 * 100 = 37.5, which
      // rounds to 38.
      if (recordCount < kPercentPositionRecords) {
        // Old files: pixels from the centre of the screen.
        const double extent =
            setting() == Setting::SliderCharHoriz ? screen_.width : screen_.height;
        if (extent <= 0) throw ErrorInfo{err::kDivisionByZero, ""};
        config_.SetValue(setting(), RoundTo<int16_t>((extent / 2 + value) / extent * 100));
      } else {
        config_.SetValue(setting(), value);
      }
      break;
    case Effect::kValue:
    case Effect::kTextFadeSpeed:
      config_.SetValue(run.effect == Effect::kValue ? setting() : Setting::sliderTextFadeSpeed,
                       value);
      break;
    case Effect::kVoiceSpeed:
      stored.voiceSpeed = static_cast<int16_t>(value);
      if (recordCount < kPlainVoiceRecords) config_.SetValue(Setting::sliderVoiceSpeed, value);
      break;
    case Effect::kVoiceVolume:
      stored.voiceVolume = value;
      if (recordCount < kPlainVoiceRecords) config_.SetValue(Setting::sliderVoiceVolume, value);
      break;
    case Effect::kOption:
      // A value from 1 to options picks button arg + value - 1. A 0, or anything outside that
      // range, leaves the group as it was.
      if (value >= 1 && value <= run.options)
        config_.SetValue(static_cast<Setting>(arg + value - 1), 1);
      break;
    case Effect::kResolution:
      if (value >= 1 && value <= run.options) {
        config_.SetValue(static_cast<Setting>(arg + value - 1), 1);
        config_.ResolutionChoice = static_cast<int16_t>(value);
      }
      break;
    case Effect::kBinauralFrequency:
      // The text is only checked: a frequency that rounds to 0 brings a warning, and one too large
      // throws an overflow through RoundTo.
      if (RoundTo<int16_t>(session_file::LeadingNumber(field.text)) == 0) {
        dialogs_.ShowMessage("Corrupted binaural frequencies found. Using defaults.",
                             box::kExclamation, "Sylvor");
      }
      break;
    case Effect::kText:
      config_.SetText(static_cast<TextSetting>(arg), field.text);
      break;
    case Effect::kColorText:
    case Effect::kStyleColor: {
      // Text colours are parsed by ConvertToLong and long colours are taken as read. arg / 2 picks
      // the label, and an odd arg picks the back colour.
      const int32_t color = run.effect == Effect::kColorText ? ConvertToLong(field.text) : value;
      TextStyle& style = config_.Style(static_cast<SampleLabel>(arg / 2));
      (arg % 2 == 0 ? style.foreColor : style.backColor) = color;
      break;
    }
    case Effect::kWindowed:
      config_.SetValue(value != 0 ? Setting::optWindowed : Setting::optFullScreen, 1);
      break;
    case Effect::kFontName:
      config_.Style(static_cast<SampleLabel>(arg)).fontName = field.text;
      break;
    case Effect::kFontSize:
      // A label takes a font size above 0 and up to 2160 points.
      if (!(field.single > 0 && field.single <= 2160)) {
        throw ErrorInfo{err::kInvalidPropertyValue, ""};
      }
      config_.Style(static_cast<SampleLabel>(arg)).fontSize = field.single;
      break;
    case Effect::kFontBold:
      config_.Style(static_cast<SampleLabel>(arg)).fontBold = value != 0;
      break;
    case Effect::kFontItalic:
      config_.Style(static_cast<SampleLabel>(arg)).fontItalic = value != 0;
      break;
    case Effect::kSapi5Mark:
      stored.sapi5Mark = static_cast<int16_t>(value);
      break;
    case Effect::kCustomVisualMode:
      config_.CustomVisualMode = static_cast<int16_t>(value);
      break;
  }
}

}  // namespace sylvor
