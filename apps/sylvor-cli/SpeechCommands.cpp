/*
 * Holds the speech commands. voices lists the built-in voices, then those of a system speech
 * service loaded at run time; say renders one text with a built-in voice into a WAV file;
 * narration lists every chant piece of a script with its recording name. Say and narration pass
 * text through Tracked, which runs the speech-tag processing the display uses, then split it with
 * SpokenPieces. BuiltInVoiceLengths gives the run command a cached length measure for read-aloud
 * sessions.
 */
#include "SpeechCommands.h"

#include <dlfcn.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "RunCommand.h"
#include "base/ErrorInfo.h"
#include "base/TextCodec.h"
#include "base/TextUtil.h"
#include "engine/Sections.h"
#include "platform/FileIo.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemVoices.h"
#include "platform/voice/BuiltInVoice.h"
#include "session/Narration.h"
#include "session/TextDisplay.h"

namespace sylvor::cli {

namespace {

// Always returns false; callers join it with a status through the comma operator, as in return
// Fail(...), kUsageError.
bool Fail(std::string_view command, std::string_view message) {
  std::cerr << "sylvor-cli " << command << ": " << message << "\n";
  return false;
}

// Whole decimal numbers only, inclusive at both ends: 100 in 50 to 200 passes, 49 does not.
std::optional<int> Percent(std::string_view value, int low, int high) {
  int n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (ec != std::errc() || end != value.data() + value.size() || n < low || n > high) {
    return std::nullopt;
  }
  return n;
}

// A text with its relative tags made absolute, as the interpreter hands it to the display;
// nothing when the display would not show it.
std::optional<std::string> Tracked(std::string_view text) {
  try {
    // The first pass makes relative tags absolute; the second runs on its result only for whether
    // it throws, and its output is dropped.
    std::string tracked = ProcessSpeechTags(text, false, true, kNormalVoice);
    ProcessSpeechTags(tracked, true, false, kNormalVoice);
    return tracked;
  } catch (const ErrorInfo&) {
    return std::nullopt;
  }
}

// The speech service's voices, through the speech module beside the program (or installed with
// it); none when the module is missing or the service does not answer. The module stays loaded:
// the service's client may still run threads of its own.
std::vector<VoiceInfo> SystemVoices() {
  std::error_code error;
  // The program's own folder is found through /proc/self/exe; where that link cannot be read, the
  // error gives an empty list.
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  if (error) return {};
  for (const std::filesystem::path& module :
       {folder / "libsylvor-speech.so", folder / ".." / "lib" / "sylvor" / "libsylvor-speech.so"}) {
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) continue;
    // A module that loads without the entry is left loaded, and the next one is tried.
    if (auto entry = reinterpret_cast<SystemVoicesEntry>(dlsym(handle, kSystemVoicesEntry))) {
      std::vector<VoiceInfo> voices;
      entry(voices);
      return voices;
    }
  }
  return {};
}

}  // namespace

int VoicesCommand(std::span<const std::string_view> args) {
  if (!args.empty()) {
    Fail("voices", "takes no arguments");
    return kUsageError;
  }
  std::vector<VoiceInfo> voices = BuiltInVoice::Voices();
  for (VoiceInfo& voice : SystemVoices()) voices.push_back(std::move(voice));
  for (const VoiceInfo& voice : voices) {
    std::cout << voice.engine << '\t' << voice.name << '\t' << voice.language << '\n';
  }
  return 0;
}

int SayCommand(std::span<const std::string_view> args) {
  std::string voiceName;
  VoiceSettings settings;
  std::string out;
  std::string text;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--voice" || arg == "--rate" || arg == "--pitch" || arg == "--volume" ||
        arg == "--out") {
      if (i + 1 >= args.size())
        return Fail("say", std::string(arg) + " needs a value"), kUsageError;
      const std::string_view value = args[++i];
      std::optional<int> n;
      if (arg == "--voice") {
        voiceName = value;
      } else if (arg == "--out") {
        out = value;
      } else if (arg == "--volume") {
        if (!(n = Percent(value, 0, 100)))
          return Fail("say", "--volume needs 0 to 100"), kUsageError;
        settings.volume = *n;
      } else {
        // Rate and pitch share the 50 to 200 range and differ only in the field set.
        if (!(n = Percent(value, 50, 200))) {
          return Fail("say", std::string(arg) + " needs 50 to 200 (100 is the voice's normal)"),
                 kUsageError;
        }
        (arg == "--rate" ? settings.rate : settings.pitch) = *n;
      }
    } else if (arg.starts_with("--")) {
      return Fail("say", "unknown option " + std::string(arg)), kUsageError;
    } else if (text.empty()) {
      text = arg;
    } else {
      return Fail("say", "only one TEXT may be given"), kUsageError;
    }
  }
  if (out.empty() || text.empty()) return Fail("say", "needs --out FILE.wav and TEXT"), kUsageError;
  std::unique_ptr<BuiltInVoice> voice = BuiltInVoice::Open(voiceName);
  if (!voice)
    return Fail("say", "no voice named " + voiceName + " (see sylvor-cli voices)"), kUsageError;
  const std::optional<std::string> tracked = Tracked(text);
  if (!tracked) return Fail("say", "a speech tag has no closing backslash"), kUsageError;
  // The pieces' samples are joined end to end; each piece sets the sample rate, so the last
  // piece's rate is written.
  Sound sound;
  for (const Utterance& piece : SpokenPieces(*tracked, kNormalVoice)) {
    const Sound said = voice->Synthesize(piece, settings);
    sound.sampleRate = said.sampleRate;
    sound.samples.insert(sound.samples.end(), said.samples.begin(), said.samples.end());
  }
  if (!WriteWav(PathFromName(out), sound)) {
    std::cerr << "sylvor-cli say: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

int NarrationCommand(std::span<const std::string_view> args) {
  if (args.size() != 1) return Fail("narration", "needs one SCRIPT"), kUsageError;
  const std::string script(args[0]);
  const std::optional<std::string> bytes = ReadFileBytes(PathFromName(script));
  if (!bytes) {
    std::cerr << "sylvor-cli narration: " << script << ": cannot be read\n";
    return 1;
  }
  int32_t number = 0;
  const std::string text = DecodeText(*bytes);
  for (std::string_view line : SplitLines(text)) {
    // Counts every line from 1, chant or not, so the number matches the script's line.
    ++number;
    const std::string_view trimmed = TrimBlanks(line);
    if (!StartsWithIgnoreCase(trimmed, "<chant>")) continue;
    // Drops the 7 characters of "<chant>", which is matched case-insensitively after blanks are
    // trimmed.
    const std::optional<std::string> tracked = Tracked(trimmed.substr(7));
    if (!tracked) continue;  // the line fails and shows nothing
    const std::vector<Utterance> pieces = SpokenPieces(*tracked, kNormalVoice);
    // Pieces are numbered from 1 by position, so a skipped empty piece still uses up its number.
    for (size_t i = 0; i < pieces.size(); ++i) {
      const std::string words = pieces[i].Words();
      if (words.empty()) continue;
      std::cout << RecordingName(script, number, i + 1) << '\t' << EscapeField(words) << '\n';
    }
  }
  return 0;
}

UtteranceLength BuiltInVoiceLengths() {
  // Shared pointers let every copy of the returned function share one voice and one cache.
  auto voice = std::shared_ptr<BuiltInVoice>(BuiltInVoice::Open(""));
  auto lengths = std::make_shared<std::map<std::string, int64_t>>();
  return [voice, lengths](const Utterance& utterance) -> int64_t {
    // Without a built-in voice, each length is 0.
    if (!voice) return 0;
    // Pieces with a recording are measured each time and not cached.
    if (!utterance.recording.empty()) return voice->LengthMs(utterance);
    // The key joins every field of every part, such as "300/100/100/100/Hello\n" for one part, so
    // equal speech shares one entry.
    std::string key;
    for (const SpeechPart& part : utterance.parts) {
      key += std::to_string(part.pauseMs) + '/' + std::to_string(part.rate) + '/' +
             std::to_string(part.pitch) + '/' + std::to_string(part.volume) + '/' + part.words +
             '\n';
    }
    // try_emplace inserts 0 only for a new key, which is then measured once.
    const auto [known, added] = lengths->try_emplace(key, 0);
    if (added) known->second = voice->LengthMs(utterance);
    return known->second;
  };
}

}  // namespace sylvor::cli
