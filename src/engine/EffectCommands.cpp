// The character, subliminal, flasher, picture, beep, print and brainwave commands.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/Numbers.h"
#include "base/TextUtil.h"
#include "engine/CommandArgs.h"
#include "engine/Commands.h"
#include "engine/MediaArgs.h"
#include "platform/MediaAddress.h"
#include "platform/TempFile.h"

namespace sylvor::commands {

namespace {

// No character is ever loaded: with the character enabled the commands fail on it, without it
// they are refused.
void RequireCharacter(Interpreter& in, std::string_view source) {
  // RequireCharacter never returns normally, so the character commands only ever raise one of
  // these two errors.
  if (!in.Context().config.Checked(Setting::chkEnableChar)) {
    throw ErrorInfo{err::kCharacterDisabled, std::string(source)};
  }
  throw ErrorInfo{err::kObjectNotSet, std::string(source)};
}

// The brainwave generator is never enabled in this program.
bool RequireBrainwaves(Interpreter& in, std::string_view source) {
  // With the option on it returns true and the four tone commands succeed without doing anything.
  if (!in.Context().config.Checked(Setting::chkEnableBinaural)) {
    throw ErrorInfo{err::kBrainwavesDisabled, std::string(source)};
  }
  return true;
}

// "+v" adds, "-v" subtracts, "v" sets; the value starts one character after the name.
bool ChangeTiming(const CommandCall& line, int32_t& value) {
  // Example: with value 100, "+50" gives 150, "-50" gives 50 and "50" gives 50.
  const std::string_view argument = args::After(line.argument, 1);
  const bool add = !argument.empty() && argument[0] == '+';
  const bool subtract = !argument.empty() && argument[0] == '-';
  const int32_t v = RoundToInt32(NumberOf((add || subtract) ? argument.substr(1) : argument));
  // The sum is taken in 64 bits so a result past the int32_t range can be caught; value is left
  // unchanged when kOverflow is raised.
  int64_t result = v;
  if (add) result = int64_t{value} + v;
  if (subtract) result = int64_t{value} - v;
  if (result < std::numeric_limits<int32_t>::min() ||
      result > std::numeric_limits<int32_t>::max()) {
    throw ErrorInfo{err::kOverflow, std::string(line.source)};
  }
  value = static_cast<int32_t>(result);
  return true;
}

// The popup subliminals (1) or the phrase flashers (2) on or off.
bool SwitchSubliminals(Interpreter& in, const CommandCall& line, bool on) {
  // A text that is not a number counts as 0 and raises kSyntax. The floor makes 1.7 pick the
  // popups and 2.9 the phrases, while -0.5 floors to -1 and is refused.
  const std::optional<double> n = NumericValue(TrimBlanks(line.argument));
  const double whole = n ? std::floor(*n) : 0;
  if (whole != 1 && whole != 2) throw ErrorInfo{err::kSyntax, std::string(line.source)};
  in.Context().host.ShowSubliminals(whole == 1 ? SubliminalKind::kPopups : SubliminalKind::kPhrases,
                                    on);
  return true;
}

// Shows the picture of <showimage>: a file of the images folder, or an address fetched into a
// private temporary file that is removed once the picture is shown.
void ShowPicture(Interpreter& in, std::string_view name, int32_t milliseconds, int32_t x, int32_t y,
                 std::string_view source) {
  ScriptHost& host = in.Context().host;
  // Built in advance because a non-web address, an invalid temporary file and a failed download
  // all raise the same file-not-found error.
  const ErrorInfo missing{err::kFileNotFound, std::string(source)};
  bool shown = false;
  // A name without "://" is looked up in the images folder through media::FileOrAddress.
  if (name.find("://") == std::string_view::npos) {
    shown = host.ShowPicture(media::FileOrAddress(in, "images", name, source), milliseconds, x, y);
  } else {
    // Only a web address is ever fetched; that takes the user's leave to use the network.
    if (KindOfMediaName(name) != MediaAddressKind::kWeb) throw missing;
    // The network permission is checked only once the name is known to be a web address.
    if (!in.Context().config.NetworkAllowed) {
      throw ErrorInfo{err::kPermissionDenied, std::string(source)};
    }
    TempFile file;
    if (!file.Valid() || !host.Download(std::string(name), file.Path())) throw missing;
    shown = host.ShowPicture(file.Path().string(), milliseconds, x, y);
  }
  // The host's refusal to show the file raises kInvalidPicture, which is kept apart from a file
  // that was never found.
  if (!shown) throw ErrorInfo{err::kInvalidPicture, std::string(source)};
}

}  // namespace

bool CharH(Interpreter& in, RunState&, const CommandCall& line) {
  RequireCharacter(in, line.source);
  return true;
}
bool CharV(Interpreter& in, RunState&, const CommandCall& line) {
  RequireCharacter(in, line.source);
  return true;
}
bool CharZoom(Interpreter& in, RunState&, const CommandCall& line) {
  RequireCharacter(in, line.source);
  return true;
}
bool CharCenter(Interpreter& in, RunState&, const CommandCall& line) {
  RequireCharacter(in, line.source);
  return true;
}
// Anim raises kObjectNotSet whatever the character option says, unlike the Char commands.
bool Anim(Interpreter&, RunState&, const CommandCall& line) {
  throw ErrorInfo{err::kObjectNotSet, std::string(line.source)};
}

bool SubOn(Interpreter& in, RunState&, const CommandCall& line) {
  return SwitchSubliminals(in, line, true);
}
bool SubOff(Interpreter& in, RunState&, const CommandCall& line) {
  return SwitchSubliminals(in, line, false);
}
// Timing() yields an lvalue whose field binds to ChangeTiming's reference, so the host's own
// timing value is changed in place.
bool SubTime(Interpreter& in, RunState&, const CommandCall& line) {
  return ChangeTiming(line, in.Context().host.Timing().cycleTime);
}
bool SubCycles(Interpreter& in, RunState&, const CommandCall& line) {
  return ChangeTiming(line, in.Context().host.Timing().cyclesPerMessage);
}
bool SubDuration(Interpreter& in, RunState&, const CommandCall& line) {
  return ChangeTiming(line, in.Context().host.Timing().showTime);
}

bool Flashers(Interpreter& in, RunState&, const CommandCall& line) {
  ScriptHost& host = in.Context().host;
  // The word is trimmed and lower-cased. "on" shows only bar 0, while "off" hides both bars, and
  // any other word is accepted with no effect.
  const std::string word = ToLower(TrimBlanks(line.argument));
  if (word == "on") {
    host.FlasherBar(0).SetVisible(true);
  } else if (word == "off") {
    host.FlasherBar(0).SetVisible(false);
    host.FlasherBar(1).SetVisible(false);
  }
  return true;
}

bool FlasherShape(Interpreter& in, RunState&, const CommandCall& line) {
  // The value is rounded before the 0 to 5 range check, so 5.4 gives shape 5 and 5.6 raises
  // kSyntax.
  const int32_t shape = RoundToInt16(NumberOf(line.argument));
  if (shape < 0 || shape > 5) throw ErrorInfo{err::kSyntax, std::string(line.source)};
  ScriptHost& host = in.Context().host;
  host.FlasherBar(0).SetShape(shape);
  host.FlasherBar(1).SetShape(shape);
  return true;
}

bool ShowImage(Interpreter& in, RunState&, const CommandCall& line) {
  const std::string_view argument = line.argument;
  const size_t first = argument.find(',');
  // Each search starts after the previous comma, and a missing comma carries npos forward. For
  // "a,1,2,3" the commas sit at 1, 3 and 5.
  const size_t second = first == std::string_view::npos ? first : argument.find(',', first + 1);
  const size_t third = second == std::string_view::npos ? second : argument.find(',', second + 1);
  // Fewer than three commas raise kSyntax before any number is read.
  if (third == std::string_view::npos) throw ErrorInfo{err::kSyntax, std::string(line.source)};
  const std::string_view name = TrimBlanks(argument.substr(0, first));
  const int32_t milliseconds = RoundToInt32(NumberOf(argument.substr(first + 1)));
  // The position is rounded to a 16-bit range, while the duration uses the 32-bit range.
  const int32_t x = RoundToInt16(NumberOf(argument.substr(second + 1)));
  const int32_t y = RoundToInt16(NumberOf(argument.substr(third + 1)));

  ShowPicture(in, name, milliseconds, x, y, line.source);
  return true;
}

bool Beep(Interpreter& in, RunState&, const CommandCall& line) {
  const std::string_view argument = line.argument;
  const size_t comma = argument.find(',');
  // Frequency and duration must be separated by a comma; without one, kSyntax is raised before any
  // sound plays.
  if (comma == std::string_view::npos) throw ErrorInfo{err::kSyntax, std::string(line.source)};
  const int32_t frequency = RoundToInt32(NumberOf(argument.substr(0, comma)));
  const int32_t milliseconds = RoundToInt32(NumberOf(argument.substr(comma + 1)));
  ScriptContext& ctx = in.Context();
  TonePlayer& tone = ctx.host.Tone();
  tone.PlayTone(frequency, milliseconds);
  // The run stays here until the tone stops sounding or a stop or quit is requested.
  while (tone.Sounding() && !ctx.state.stopRequested) {
    ctx.loop.WaitForEvents(EventLoop::kNoDeadline);
  }
  return true;
}

// Print accepts any argument and does nothing.
bool Print(Interpreter&, RunState&, const CommandCall&) {
  return true;
}

bool ToneVol(Interpreter& in, RunState&, const CommandCall& line) {
  return RequireBrainwaves(in, line.source);
}
bool MaskVol(Interpreter& in, RunState&, const CommandCall& line) {
  return RequireBrainwaves(in, line.source);
}
bool ToneFreq(Interpreter& in, RunState&, const CommandCall& line) {
  return RequireBrainwaves(in, line.source);
}
bool ToneType(Interpreter& in, RunState&, const CommandCall& line) {
  return RequireBrainwaves(in, line.source);
}

}  // namespace sylvor::commands
