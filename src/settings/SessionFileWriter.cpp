/*
 * Builds the bytes of a session file from the configuration and writes them to disk.
 * SessionFileBytes walks every run of records that session_file::Records() lists and asks ValueOf
 * for each record's value according to the run's effect. It then encodes that value by the run's
 * field type, least significant byte first, into that record's fixed-length slot of a zero-filled
 * buffer. SaveSessionFile turns a text that does not fit into a sentence naming its field, and
 * otherwise hands the buffer to WriteFileAtomically.
 */
#include "settings/SessionFileWriter.h"

#include <bit>

#include "platform/FileIo.h"
#include "settings/SessionFileFormat.h"

namespace sylvor {

namespace {

using session_file::Effect;
using session_file::FieldType;
using session_file::RecordRun;

// The first brainwave frequency must read as a number, or loading warns of corrupted ones.
constexpr std::string_view kBrainwaveFrequency = "10";

// One record's value, in the record's type.
struct Value {
  // The run's FieldType decides which member is encoded: number for integer, long and four-byte
  // records, single for single records, text for string records.
  int32_t number = 0;
  float single = 0;
  std::string text;
};

// The name a text record's field goes by, for the message that it does not fit.
std::string FieldName(const RecordRun& run, int32_t record) {
  constexpr const char* kFileNames[] = {"InductionFile", "DeepenerFile",   "SpellFile",
                                        "WakenerFile",   "AudioFile",      "VideoFile",
                                        "CharacterFile", "SubliminalsFile"};
  // The record's offset within its run moves the argument along: a run with arg 3 and first record
  // 100 gives arg 5 at record 102.
  const int32_t arg = run.arg + (record - run.first);
  switch (run.effect) {
    case Effect::kSelectFile:
      // A file record's kind comes from the run's own arg, numbered 1 to 8 in the order of
      // kFileNames; for example, arg 3 names SpellFile.
      return run.arg >= 1 && run.arg <= 8 ? kFileNames[run.arg - 1] : "a file name";
    case Effect::kText:
      return std::string(Configuration::Name(static_cast<TextSetting>(arg)));
    case Effect::kFontName:
      return std::string(Configuration::Name(static_cast<SampleLabel>(arg))) + ".FontName";
    default:
      return "record " + std::to_string(record);
  }
}

// Uses the same numbering as kFileNames; any kind without a case gives the empty kNone.
const std::string& FileOfKind(const Configuration& config, int32_t kind) {
  // Static, so the returned reference outlives the call.
  static const std::string kNone;
  switch (kind) {
    case 1:
      return config.InductionFile;
    case 2:
      return config.DeepenerFile;
    case 3:
      return config.SpellFile;
    case 4:
      return config.WakenerFile;
    case 5:
      return config.AudioFile;
    case 6:
      return config.VideoFile;
    case 8:
      return config.SubliminalsFile;
    default:
      return kNone;  // no character and no voice are ever chosen
  }
}

// The position of the selected button in its group, from 1.
int32_t OptionNumber(const Configuration& config, Setting first, int32_t options) {
  // Steps through the setting numbers that follow `first`, so the group's buttons must be
  // consecutive there; the first checked button decides.
  for (int32_t i = 0; i < options; ++i) {
    if (config.Checked(static_cast<Setting>(static_cast<int>(first) + i))) return i + 1;
  }
  // 0 when no button of the group is checked.
  return 0;
}

Value ValueOf(const Configuration& config, const RecordRun& run, int32_t record) {
  const int32_t arg = run.arg + (record - run.first);
  const auto style = [&](int32_t label) -> const TextStyle& {
    return config.Style(static_cast<SampleLabel>(label));
  };
  const auto color = [&] {
    // Colour records come in pairs for each label: an even arg reads the foreground and the odd
    // one after it the background of label arg / 2, so arg 7 reads label 3's backColor.
    const TextStyle& s = style(arg / 2);
    return arg % 2 == 0 ? s.foreColor : s.backColor;
  };
  Value v;
  switch (run.effect) {
    case Effect::kNone:
      break;
    case Effect::kVersion:
      v.text = session_file::kCurrentFormatVersion;
      break;
    case Effect::kSelectFile:
      v.text = FileOfKind(config, run.arg);
      break;
    case Effect::kCharPosition:
    case Effect::kValue:
      v.number = config.Value(static_cast<Setting>(arg));
      break;
    case Effect::kTextFadeSpeed:
      v.number = config.Value(Setting::sliderTextFadeSpeed);
      break;
    case Effect::kVoiceSpeed:
      v.number = config.Value(Setting::sliderVoiceSpeed);
      break;
    case Effect::kVoiceVolume:
      v.number = config.Value(Setting::sliderVoiceVolume);
      break;
    case Effect::kOption:
      // Here run.arg names the group's first button and run.options the group's size.
      v.number = OptionNumber(config, static_cast<Setting>(run.arg), run.options);
      break;
    case Effect::kResolution:
      v.number = config.ResolutionChoice;
      break;
    case Effect::kBinauralFrequency:
      v.text = kBrainwaveFrequency;
      break;
    case Effect::kText:
      v.text = config.Text(static_cast<TextSetting>(arg));
      break;
    case Effect::kColorText:
      v.text = std::to_string(color());
      break;
    case Effect::kStyleColor:
      v.number = color();
      break;
    case Effect::kWindowed:
      v.number = config.Checked(Setting::optWindowed) ? 1 : 0;
      break;
    case Effect::kFontName:
      v.text = style(arg).fontName;
      break;
    case Effect::kFontSize:
      v.single = style(arg).fontSize;
      break;
    case Effect::kFontBold:
      // True is stored as -1 and false as 0.
      v.number = style(arg).fontBold ? -1 : 0;
      break;
    case Effect::kFontItalic:
      v.number = style(arg).fontItalic ? -1 : 0;
      break;
    case Effect::kSapi5Mark:
      v.number = 0;  // the voice values are stored as they are
      break;
    case Effect::kCustomVisualMode:
      v.number = config.CustomVisualMode;
      break;
  }
  return v;
}

// Appends the low `width` bytes of value, least significant first: 0x1234 with width 2 gives 0x34
// then 0x12.
void PutLittleEndian(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::optional<std::string> SessionFileBytes(const Configuration& config, std::string* tooLong) {
  // Zero-filled, so records no run names and the unused tail of each record stay zero bytes.
  std::string file(static_cast<size_t>(session_file::kLastRecord) * session_file::kRecordLength,
                   '\0');
  for (const RecordRun& run : session_file::Records()) {
    for (int32_t record = run.first; record <= run.last; ++record) {
      const Value v = ValueOf(config, run, record);
      std::string bytes;
      switch (run.type) {
        case FieldType::kInteger:
          // Only the low 16 bits are kept; a negative number keeps its two's-complement pattern,
          // so -600 is written as 0xA8 0xFD.
          PutLittleEndian(bytes, static_cast<uint32_t>(v.number), 2);
          break;
        case FieldType::kLong:
        case FieldType::kBytes4:
          PutLittleEndian(bytes, static_cast<uint32_t>(v.number), 4);
          break;
        case FieldType::kSingle:
          // The float's raw bits, not a converted integer.
          PutLittleEndian(bytes, std::bit_cast<uint32_t>(v.single), 4);
          break;
        case FieldType::kString:
          if (v.text.size() > static_cast<size_t>(session_file::kMaxStringLength)) {
            if (tooLong != nullptr) *tooLong = FieldName(run, record);
            // One text that does not fit stops the whole file, so no partial file is returned.
            return std::nullopt;
          }
          // Texts are kept as UTF-8, which the reader takes back as it is.
          PutLittleEndian(bytes, static_cast<uint32_t>(v.text.size()), 2);
          bytes += v.text;
          break;
      }
      // Records count from 1, so record 1 starts at byte 0; replacing exactly bytes.size() bytes
      // keeps the buffer's length and leaves the rest of the slot zero.
      file.replace(static_cast<size_t>(record - 1) * session_file::kRecordLength, bytes.size(),
                   bytes);
    }
  }
  return file;
}

std::optional<std::string> SaveSessionFile(const std::filesystem::path& path,
                                           const Configuration& config) {
  std::string tooLong;
  const std::optional<std::string> bytes = SessionFileBytes(config, &tooLong);
  if (!bytes) {
    return "The session could not be saved: a text or file name is longer than a session file "
           "holds (126 bytes): " +
           tooLong + ".";
  }
  // The file is written only after every record has been encoded.
  if (!WriteFileAtomically(path, *bytes)) {
    return "The session could not be saved to \"" + path.filename().string() +
           "\" (the disk may be full or the folder read-only).";
  }
  return std::nullopt;
}

}  // namespace sylvor
