// The character, subliminal, flasher, picture, beep, print and brainwave commands.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/Numbers.h"
#include "base/TextUtil.h"
#include "engine/Commands.h"
#include "engine/MediaArgs.h"
#include "platform/TempFile.h"

namespace sylvor::commands {

namespace {

// No character is ever loaded: with the character enabled the commands fail on it, without it
// they are refused.
void RequireCharacter(Interpreter& in, std::string_view source) {
  if (!in.Context().config.Checked(Setting::chkEnableChar)) {
    throw ErrorInfo{err::kCharacterDisabled, std::string(source)};
  }
  throw ErrorInfo{err::kObjectNotSet, std::string(source)};
}

// The brainwave generator is never enabled in this program.
bool RequireBrainwaves(Interpreter& in, std::string_view source) {
  if (!in.Context().config.Checked(Setting::chkEnableBinaural)) {
    throw ErrorInfo{err::kBrainwavesDisabled, std::string(source)};
  }
  return true;
}

// "+v" adds, "-v" subtracts, "v" sets; the argument starts one character after the name.
bool ChangeTiming(std::string_view text, size_t nameLength, int32_t& value) {
  const std::string_view argument = media::After(text, nameLength + 1);
  const bool add = !argument.empty() && argument[0] == '+';
  const bool subtract = !argument.empty() && argument[0] == '-';
  const int32_t v = RoundToInt32(NumberOf((add || subtract) ? argument.substr(1) : argument));
  int64_t result = v;
  if (add) result = int64_t{value} + v;
  if (subtract) result = int64_t{value} - v;
  if (result < std::numeric_limits<int32_t>::min() ||
      result > std::numeric_limits<int32_t>::max()) {
    throw ErrorInfo{err::kOverflow, "Script Processor"};
  }
  value = static_cast<int32_t>(result);
  return true;
}

// The popup subliminals (1) or the phrase flashers (2) on or off.
bool SwitchSubliminals(Interpreter& in, std::string_view text, size_t nameLength, bool on,
                       std::string_view source) {
  const std::string_view argument = TrimBlanks(media::After(text, nameLength));
  const std::optional<double> n = NumericValue(argument);
  const double whole = n ? std::floor(*n) : 0;
  if (whole != 1 && whole != 2) throw ErrorInfo{err::kSyntax, std::string(source)};
  in.Context().host.ShowSubliminals(whole == 1 ? SubliminalKind::kPopups : SubliminalKind::kPhrases,
                                    on);
  return true;
}

// Shows the picture of <showimage>: a file of the images folder, or an address fetched into a
// private temporary file that is removed once the picture is shown.
void ShowPicture(Interpreter& in, std::string_view name, int32_t milliseconds, int32_t x, int32_t y,
                 std::string_view source) {
  ScriptHost& host = in.Context().host;
  const ErrorInfo missing{err::kFileNotFound, std::string(source)};
  bool shown = false;
  if (name.find("://") == std::string_view::npos) {
    shown = host.ShowPicture(media::FileOrAddress(in, "images", name, source), milliseconds, x, y);
  } else {
    const bool web =
        StartsWithIgnoreCase(name, "http://") || StartsWithIgnoreCase(name, "https://");
    if (!web) throw missing;
    TempFile file;
    if (!file.Valid() || !host.Download(std::string(name), file.Path())) throw missing;
    shown = host.ShowPicture(file.Path().string(), milliseconds, x, y);
  }
  if (!shown) throw ErrorInfo{err::kInvalidPicture, std::string(source)};
}

}  // namespace

bool CharH(Interpreter& in, RunState&, std::string_view) {
  RequireCharacter(in, "Script Processor - CharH");
  return true;
}
bool CharV(Interpreter& in, RunState&, std::string_view) {
  RequireCharacter(in, "Script Processor - CharV");
  return true;
}
bool CharZoom(Interpreter& in, RunState&, std::string_view) {
  RequireCharacter(in, "Script Processor - CharZoom");
  return true;
}
bool CharCenter(Interpreter& in, RunState&, std::string_view) {
  RequireCharacter(in, "Script Processor - CharCenter");
  return true;
}
bool Anim(Interpreter&, RunState&, std::string_view) {
  throw ErrorInfo{err::kObjectNotSet, "Script Processor - Anim"};
}

bool SubOn(Interpreter& in, RunState&, std::string_view text) {
  return SwitchSubliminals(in, text, 7, true, "Script Processor - SubOn");
}
bool SubOff(Interpreter& in, RunState&, std::string_view text) {
  return SwitchSubliminals(in, text, 8, false, "Script Processor - SubOff");
}
bool SubTime(Interpreter& in, RunState&, std::string_view text) {
  return ChangeTiming(text, 9, in.Context().host.Timing().cycleTime);
}
bool SubCycles(Interpreter& in, RunState&, std::string_view text) {
  return ChangeTiming(text, 11, in.Context().host.Timing().cyclesPerMessage);
}
bool SubDuration(Interpreter& in, RunState&, std::string_view text) {
  return ChangeTiming(text, 13, in.Context().host.Timing().showTime);
}

bool Flashers(Interpreter& in, RunState&, std::string_view text) {
  ScriptHost& host = in.Context().host;
  const std::string word = ToLower(TrimBlanks(media::After(text, 10)));
  if (word == "on") {
    host.FlasherBar(0).SetVisible(true);
  } else if (word == "off") {
    host.FlasherBar(0).SetVisible(false);
    host.FlasherBar(1).SetVisible(false);
  }
  return true;
}

bool FlasherShape(Interpreter& in, RunState&, std::string_view text) {
  const int32_t shape = RoundToInt16(NumberOf(media::After(text, 14)));
  if (shape < 0 || shape > 5) throw ErrorInfo{err::kSyntax, "Script Processor - FlasherShape"};
  ScriptHost& host = in.Context().host;
  host.FlasherBar(0).SetShape(shape);
  host.FlasherBar(1).SetShape(shape);
  return true;
}

bool ShowImage(Interpreter& in, RunState&, std::string_view text) {
  constexpr std::string_view kSource = "Script Processor - ShowImage";
  const std::string_view argument = media::After(text, 11);
  const size_t first = argument.find(',');
  const size_t second = first == std::string_view::npos ? first : argument.find(',', first + 1);
  const size_t third = second == std::string_view::npos ? second : argument.find(',', second + 1);
  if (third == std::string_view::npos) throw ErrorInfo{err::kSyntax, std::string(kSource)};
  const std::string_view name = TrimBlanks(argument.substr(0, first));
  const int32_t milliseconds = RoundToInt32(NumberOf(argument.substr(first + 1)));
  const int32_t x = RoundToInt16(NumberOf(argument.substr(second + 1)));
  const int32_t y = RoundToInt16(NumberOf(argument.substr(third + 1)));

  ShowPicture(in, name, milliseconds, x, y, kSource);
  return true;
}

bool Beep(Interpreter& in, RunState&, std::string_view text) {
  const std::string_view argument = media::After(text, 6);
  const size_t comma = argument.find(',');
  if (comma == std::string_view::npos) throw ErrorInfo{err::kSyntax, "Script Processor - Beep"};
  const int32_t frequency = RoundToInt32(NumberOf(argument.substr(0, comma)));
  const int32_t milliseconds = RoundToInt32(NumberOf(argument.substr(comma + 1)));
  ScriptContext& ctx = in.Context();
  TonePlayer& tone = ctx.host.Tone();
  tone.PlayTone(frequency, milliseconds);
  while (tone.Sounding() && !ctx.state.stopRequested) {
    ctx.loop.WaitForEvents(EventLoop::kNoDeadline);
  }
  return true;
}

bool Print(Interpreter&, RunState&, std::string_view) {
  return true;
}

bool ToneVol(Interpreter& in, RunState&, std::string_view) {
  return RequireBrainwaves(in, "Script Processor - ToneVol");
}
bool MaskVol(Interpreter& in, RunState&, std::string_view) {
  return RequireBrainwaves(in, "Script Processor - MaskVol");
}
bool ToneFreq(Interpreter& in, RunState&, std::string_view) {
  return RequireBrainwaves(in, "Script Processor - ToneFreq");
}
bool ToneType(Interpreter& in, RunState&, std::string_view) {
  return RequireBrainwaves(in, "Script Processor - ToneType");
}

}  // namespace sylvor::commands
