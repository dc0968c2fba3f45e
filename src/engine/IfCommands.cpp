#include <array>
#include <string>

#include "base/Numbers.h"
#include "base/TextUtil.h"
#include "engine/Commands.h"
#include "engine/Expressions.h"

namespace sylvor::commands {

namespace {

// An IF governs the two lines below it: when it holds, the first runs and the second is
// skipped (the interpreter's IF bookkeeping); otherwise the first is skipped.
void Decide(RunState& run, bool holds) {
  if (holds) {
    run.ifAnchor = run.line;
  } else {
    run.line += 1;
  }
}

// "true" or "false" after a flag form's "=>"; nothing for any other argument.
bool DecideOnFlag(RunState& run, const CommandCall& line, bool flag) {
  const std::string argument = ToLower(TrimBlanks(line.argument));
  if (argument != "true" && argument != "false") return false;
  Decide(run, flag == (argument == "true"));
  return true;
}

// Old forms compare texts by character code.
bool CompareTexts(char op, std::string_view stored, std::string_view value, bool& holds) {
  switch (op) {
    case '=':
      holds = stored == value;
      return true;
    case '!':
      holds = stored != value;
      return true;
    case '<':
      holds = stored < value;
      return true;
    case '>':
      holds = stored > value;
      return true;
    default:
      return false;
  }
}

enum class Stored {
  kLastKey,
  kYesNo,
  kText,
  kVoice,
  kName,
  kAge,
  kGender,
  kTrigger,
  kBackDuration,
  kBackPosition,
  kCustDuration,
  kCustPosition,
  kVidDuration,
  kVidPosition,
};

// A named old form: "<if" and its name, e.g. "<if key".
struct NamedForm {
  std::string_view name;  // after "<if"
  Stored stored;
};

constexpr std::array<NamedForm, 14> kNamedForms = {{
    {" key", Stored::kLastKey},
    {" yesno", Stored::kYesNo},
    {" text", Stored::kText},
    {" voice", Stored::kVoice},
    {" name", Stored::kName},
    {" age", Stored::kAge},
    {" gender", Stored::kGender},
    {" trigger", Stored::kTrigger},
    {" backduration", Stored::kBackDuration},
    {" backposition", Stored::kBackPosition},
    {" custduration", Stored::kCustDuration},
    {" custposition", Stored::kCustPosition},
    {" vidduration", Stored::kVidDuration},
    {" vidposition", Stored::kVidPosition},
}};

// The seconds of a media player, when its component is enabled.
std::string MediaSeconds(Interpreter& in, Stored stored) {
  struct MediaForm {
    Stored stored;
    MediaPlayerId player;
    bool position;
    Setting enabled;
    int32_t error;
    std::string_view source;
  };
  static constexpr MediaForm kMediaForms[] = {
      {Stored::kBackDuration, MediaPlayerId::kBackground, false, Setting::chkEnableAudio,
       err::kBackgroundAudioDisabled, "Script Processor - If BackDuration"},
      {Stored::kBackPosition, MediaPlayerId::kBackground, true, Setting::chkEnableAudio,
       err::kBackgroundAudioDisabled, "Script Processor - If BackPosition"},
      {Stored::kCustDuration, MediaPlayerId::kCustom, false, Setting::chkEnableCustom,
       err::kCustomAudioDisabled, "Script Processor - If CustDuration"},
      {Stored::kCustPosition, MediaPlayerId::kCustom, true, Setting::chkEnableCustom,
       err::kCustomAudioDisabled, "Script Processor - If CustPosition"},
      {Stored::kVidDuration, MediaPlayerId::kVideo, false, Setting::chkEnableVideo,
       err::kVideoDisabled, "Script Processor - If VidDuration"},
      {Stored::kVidPosition, MediaPlayerId::kVideo, true, Setting::chkEnableVideo,
       err::kVideoDisabled, "Script Processor - If VidPosition"},
  };
  for (const MediaForm& form : kMediaForms) {
    if (form.stored != stored) continue;
    ScriptContext& ctx = in.Context();
    if (!ctx.config.Checked(form.enabled)) throw ErrorInfo{form.error, std::string(form.source)};
    const double seconds = form.position ? ctx.host.Player(form.player).CurrentPosition()
                                         : ctx.host.Player(form.player).Duration();
    return TrimmedTextOfNumber(seconds);
  }
  return {};
}

std::string StoredText(Interpreter& in, Stored stored) {
  EngineState& state = in.Context().state;
  switch (stored) {
    case Stored::kLastKey:
      if (!in.Context().host.SessionWindowVisible()) {
        throw ErrorInfo{err::kSessionInBackground, "Script Processor - If Key"};
      }
      return state.keys.lastKey;
    case Stored::kYesNo:
      return state.yesNoAnswer;
    case Stored::kText:
      return state.textAnswer;
    case Stored::kVoice:
      return state.voiceAnswer;
    case Stored::kName:
      return state.user.name;
    case Stored::kAge:
      return std::to_string(state.user.age);
    case Stored::kGender:
      return state.user.gender;
    case Stored::kTrigger:
      return state.user.trigger;
    default:
      return MediaSeconds(in, stored);
  }
}

// "<if name op> value": the operator right after the name, the value from the fourth
// character after the name on. `text` is what follows "<if".
bool NamedOldForm(Interpreter& in, RunState& run, std::string_view text, const NamedForm& form) {
  const std::string stored = FoldCase(StoredText(in, form.stored));
  const size_t n = form.name.size();
  const char op = n < text.size() ? text[n] : '\0';
  const std::string value = FoldCase(n + 3 < text.size() ? text.substr(n + 3) : std::string_view());
  bool holds = false;
  if (!CompareTexts(op, stored, value, holds)) return false;
  Decide(run, holds);
  return true;
}

// "<if N op> value"; a ">>" closes the command with its second ">". `text` is what follows "<if".
bool VariableOldForm(Interpreter& in, RunState& run, std::string_view text,
                     std::string_view source) {
  const size_t doubled = text.find(">>");
  const size_t close = doubled != std::string_view::npos ? doubled + 1 : text.find('>');
  const size_t blank = text.find(' ');
  if (close == std::string_view::npos || close < 1 || blank == std::string_view::npos ||
      blank > close - 1) {
    throw ErrorInfo{err::kSyntax, std::string(source)};
  }
  const char op = text[close - 1];
  const std::optional<double> number = NumericValue(text.substr(blank, close - 1 - blank));
  if (!number) throw ErrorInfo{err::kSyntax, std::string(source)};
  if (!(*number >= -0.5 && *number < 255.5)) {
    throw ErrorInfo{err::kInvalidVariable, std::string(source)};
  }
  const std::string_view variable = in.Context().state.variables[RoundToInt32(*number)];
  // The variable's text without its leading blanks, compared with letter case folded; its
  // number does not depend on letter case.
  const std::string_view held =
      variable.substr(std::min(variable.find_first_not_of(' '), variable.size()));
  const std::string_view value = text.substr(close + 1);
  bool holds;
  switch (op) {
    case '=':
      holds = EqualsCaseFolded(TrimBlanks(value), held);
      break;
    case '!':
      holds = !EqualsCaseFolded(TrimBlanks(value), held);
      break;
    case '<':
    case '>':
      if (const std::optional<double> given = NumericValue(value)) {
        const double heldNumber = NumberOf(held);
        holds = op == '<' ? *given > heldNumber : *given < heldNumber;
      } else {
        const std::string stored = FoldCase(held);
        holds = op == '<' ? stored < value : stored > value;
      }
      break;
    default:
      return false;
  }
  Decide(run, holds);
  return true;
}

}  // namespace

bool NestedIfCheck(Interpreter& /*in*/, RunState& run, const CommandCall& line) {
  if (run.ifAnchor > 0) throw ErrorInfo{err::kNestedIf, std::string(line.source)};
  return false;
}

bool If(Interpreter& in, RunState& run, const CommandCall& line) {
  const std::string result = EvaluateExpression(FoldCase(line.argument), true, in.Context().state);
  if (result != "true" && result != "false") {
    throw ErrorInfo{err::kSyntax, std::string(line.source)};
  }
  Decide(run, result == "true");
  return true;
}

bool IfKeyPressed(Interpreter& in, RunState& run, const CommandCall& line) {
  if (!in.Context().host.SessionWindowVisible()) {
    throw ErrorInfo{err::kSessionInBackground, std::string(line.source)};
  }
  KeyboardState& keys = in.Context().state.keys;
  if (!DecideOnFlag(run, line, keys.watchedKeyDown)) return false;
  // A script that polls for a key that is still up is waiting for the user.
  keys.pollingWatchedKey = !keys.watchedKeyDown;
  if (keys.watchedKeyDown) in.Context().host.AwaitUser(false);
  return true;
}

bool IfSpeech(Interpreter& in, RunState& run, const CommandCall& line) {
  return DecideOnFlag(run, line, in.Context().config.SpeechAvailable);
}

bool IfSpeechRec(Interpreter& /*in*/, RunState& run, const CommandCall& line) {
  constexpr bool kSpeechRecognitionAvailable = false;
  return DecideOnFlag(run, line, kSpeechRecognitionAvailable);
}

bool IfOldForm(Interpreter& in, RunState& run, const CommandCall& line) {
  // Every named form is a blank and a word; "<if 3>> 5" is none of them.
  const std::string_view argument = line.argument;
  const bool word = argument.size() > 1 && argument[0] == ' ' && ToLowerAscii(argument[1]) >= 'a' &&
                    ToLowerAscii(argument[1]) <= 'z';
  for (const NamedForm& form : kNamedForms) {
    if (word && StartsWithIgnoreCase(argument, form.name)) {
      return NamedOldForm(in, run, argument, form);
    }
  }
  return VariableOldForm(in, run, line.argument, line.source);
}

}  // namespace sylvor::commands
