/*
 * Finds and runs the handler of a script command line. kCommands is grouped once into
 * DispatchIndex by the letter after "<". DispatchCommand tries a group's entries in table order,
 * calling the handler of each entry whose name starts the line (ASCII case ignored) until one
 * returns true, and raises a syntax error when none does. PlanDispatch lets a caller compare names
 * before substitution, for the part of the line that substitution leaves unchanged. The planned
 * DispatchCommand then rechecks only what the plan left open.
 */
#include "engine/CommandTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <vector>

#include "base/TextUtil.h"
#include "engine/Commands.h"

namespace sylvor {

namespace {

using namespace commands;

// Order matters: within a letter, the first entry whose handler returns true wins, and a shorter
// name also starts longer lines. "<loadvars>" begins with "<load", which comes earlier, so such a
// line reaches LoadVars only when Load returns false for it. Likewise, every "<if" line meets the
// NestedIfCheck entry first.
constexpr CommandEntry kCommands[] = {
    {"<chant>", Chant, "Script Processor - Chant"},
    {"<keybuffer>", KeyBuffer, "Script Processor - KeyBuffer"},
    {"<getkey>", GetKey, "Script Processor - GetKey"},
    {"<watchkey>", WatchKey, "Script Processor - WatchKey"},
    {"<yesno>", YesNo, "Script Processor - YesNo"},
    {"<voicebuffer>", VoiceBuffer, "Script Processor - VoiceBuffer"},
    {"<goto>", Goto, "Script Processor - Goto"},
    {"<gotolabel>", GotoLabel, "Script Processor - GotoLabel"},
    {"<gettext>", GetText, "Script Processor - GetText"},
    {"<end>", End, "Script Processor - End"},
    {"<stop>", Stop, "Script Processor - Stop"},
    {"<exit>", Exit, "Script Processor - Exit"},
    {"<store key>", StoreKey, "Script Processor"},
    {"<store yesno>", StoreYesNo, "Script Processor"},
    {"<store text>", StoreText, "Script Processor"},
    {"<store voice>", StoreVoice, "Script Processor"},
    {"<set", Set, "Script Processor - Set"},
    {"<change", Change, "Script Processor"},
    {"<rand", Rand, "Script Processor"},
    {"<if", NestedIfCheck, "Script Processor - If"},
    {"<if>", If, "Script Processor - If"},
    {"<if keypressed=>", IfKeyPressed, "Script Processor - If Keypressed"},
    {"<if speech=>", IfSpeech, "Script Processor - If Speech"},
    {"<if speechrec=>", IfSpeechRec, "Script Processor - If SpeechRec"},
    {"<if", IfOldForm, "Script Processor - If"},  // the named old forms, then the variable form
    {"<calc", Calc, "Script Processor"},
    {"<charh>", CharH, "Script Processor - CharH"},
    {"<charv>", CharV, "Script Processor - CharV"},
    {"<charzoom>", CharZoom, "Script Processor - CharZoom"},
    {"<charcenter>", CharCenter, "Script Processor - CharCenter"},
    {"<vidzoom>", VidZoom, "Script Processor - VidZoom"},
    {"<viszoom>", VisZoom, "Script Processor - VisZoom"},
    {"<vidrate>", VidRate, "Script Processor - VidRate"},
    {"<backrate>", BackRate, "Script Processor - BackRate"},
    {"<audrate>", AudRate, "Script Processor - AudRate"},
    {"<custrate>", CustRate, "Script Processor - CustRate"},
    {"<sound>", Sound, "Script Processor, Sound"},
    {"<loadrun", LoadRun, "Script Processor - LoadRun"},
    {"<loadcall>", LoadCall, "Script Processor - LoadCall"},
    {"<load", Load, "Script Processor - Load"},  // not "<loadvars"
    {"<run>", Run, "Script Processor - Run"},
    {"<call>", Call, "Script Processor - Call"},
    {"<pause>", Pause, "Script Processor - Pause"},
    {"<backvol>", BackVol, "Script Processor - BackVol"},
    {"<backbal>", BackBal, "Script Processor - BackBal"},
    {"<backfile>", BackFile, "Script Processor - BackFile"},
    {"<backstat>", BackStat, "Script Processor - BackStat"},
    {"<custvol>", CustVol, "Script Processor - CustVol"},
    {"<custbal>", CustBal, "Script Processor - CustBal"},
    {"<custfile>", CustFile, "Script Processor - CustFile"},
    {"<custstat>", CustStat, "Script Processor - CustStat"},
    {"<vidvol>", VidVol, "Script Processor - VidVol"},
    {"<vidbal>", VidBal, "Script Processor - VidBal"},
    {"<vidfile>", VidFile, "Script Processor - VidFile"},
    {"<vidstat>", VidStat, "Script Processor - VidStat"},
    {"<tonevol>", ToneVol, "Script Processor - ToneVol"},
    {"<maskvol>", MaskVol, "Script Processor - MaskVol"},
    {"<tonefreq", ToneFreq, "Script Processor - ToneFreq"},
    {"<tonetype", ToneType, "Script Processor - ToneType"},
    {"<loadvars>", LoadVars, "Script Processor - LoadVars"},
    {"<savevars>", SaveVars, "Script Processor - SaveVars"},
    {"<flashers>", Flashers, "Script Processor - Flashers"},
    {"<showimage>", ShowImage, "Script Processor - ShowImage"},
    {"<beep>", Beep, "Script Processor - Beep"},
    {"<print>", Print, "Script Processor - Print"},
    {"<abs", Abs, "Script Processor - Abs"},
    {"<subtime>", SubTime, "Script Processor"},
    {"<subcycles>", SubCycles, "Script Processor"},
    {"<subduration>", SubDuration, "Script Processor"},
    {"<flashershape>", FlasherShape, "Script Processor - FlasherShape"},
    {"<subon>", SubOn, "Script Processor - SubOn"},
    {"<suboff>", SubOff, "Script Processor - SubOff"},
    {"<anim>", Anim, "Script Processor - Anim"},
    {"<format>", Format, "Script Processor - Format"},
};

// The table's entries grouped by the (lower-cased) letter after "<", each group in table order,
// so a line is compared only with the names that can match it.
struct DispatchIndex {
  std::array<std::vector<const CommandEntry*>, 128> byLetter;
  DispatchIndex() {
    for (const CommandEntry& entry : kCommands) {
      // Every name starts with "<", so name[1] is its letter. The lower-case form of that letter
      // is the index, matching the lower-cased text[1] of a line.
      byLetter[static_cast<unsigned char>(ToLowerAscii(entry.name[1]))].push_back(&entry);
    }
    for (const auto& group : byLetter) {
      // A plan keeps a group's candidates as the bits of 32.
      if (group.size() > 32) throw std::logic_error("a letter has too many commands to plan");
    }
  }
};

const DispatchIndex& Index() {
  // Built once, on first use. The group vectors are not changed afterwards, so the group pointers
  // that plans keep stay valid.
  static const DispatchIndex index;
  return index;
}

bool Handles(Interpreter& interpreter, RunState& run, std::string_view text,
             const CommandEntry& entry) {
  // The handler gets the text after the name: for the entry "<set", the argument of "<set 3=4>" is
  // " 3=4>".
  return entry.handler(interpreter, run, {text.substr(entry.name.size()), entry.source});
}

bool Handled(Interpreter& interpreter, RunState& run, std::string_view text,
             const CommandEntry& entry) {
  return StartsWithIgnoreCase(text, entry.name) && Handles(interpreter, run, text, entry);
}

[[noreturn]] void NoCommand() {
  throw ErrorInfo{err::kSyntax, "Script Processor"};
}

}  // namespace

std::span<const CommandEntry> CommandTable() {
  return kCommands;
}

void DispatchCommand(Interpreter& interpreter, RunState& run, std::string_view text) {
  if (text.size() >= 2 && text[0] == '<') {
    const auto letter = static_cast<unsigned char>(ToLowerAscii(text[1]));
    // byLetter has 128 groups, so a byte of 128 or more after "<" matches no command.
    if (letter < 128) {
      for (const CommandEntry* entry : Index().byLetter[letter]) {
        if (Handled(interpreter, run, text, *entry)) return;
      }
    }
  }
  NoCommand();
}

DispatchPlan PlanDispatch(std::string_view text, size_t unchanged) {
  DispatchPlan plan;
  // The plan goes back with dynamic as DispatchPlan sets it; the lines below clear it once "<" and
  // the letter are fixed.
  if (unchanged < 2) return plan;  // "<" and the letter may still come from a substitution
  plan.dynamic = false;
  if (text[0] != '<') return plan;
  const auto letter = static_cast<unsigned char>(ToLowerAscii(text[1]));
  if (letter >= 128) return plan;
  // When substitution can change part of the line, the line can get longer, so a name longer than
  // the current text may still match.
  const bool canGrow = unchanged < text.size();
  const auto& group = Index().byLetter[letter];
  plan.group = group.data();
  for (size_t i = 0; i < group.size(); ++i) {
    const std::string_view name = group[i]->name;
    // Only the unchanged characters can be compared now. With unchanged 5 and a line starting
    // "<back", every b-name starting "<back" becomes a candidate, none of them decided, while
    // "<beep>" is dropped.
    const size_t compared = std::min(name.size(), unchanged);
    if (name.size() > text.size() && !canGrow) continue;
    if (StartsWithIgnoreCase(text.substr(0, compared), name.substr(0, compared))) {
      // Bit i stands for entry i of the group, which is the same index later read through
      // plan.group.
      plan.candidates |= uint32_t{1} << i;
      // Its whole name lies where no substitution reaches.
      if (name.size() <= unchanged) plan.decided |= uint32_t{1} << i;
    }
  }
  return plan;
}

void DispatchCommand(Interpreter& interpreter, RunState& run, std::string_view text,
                     const DispatchPlan& plan) {
  if (plan.dynamic) {
    DispatchCommand(interpreter, run, text);
    return;
  }
  // Taking the lowest bit first keeps table order, so the first-match rule of the unplanned
  // dispatch holds; bits &= bits - 1 clears the bit just tried.
  for (uint32_t bits = plan.candidates; bits != 0; bits &= bits - 1) {
    const int bit = std::countr_zero(bits);
    const CommandEntry& entry = *plan.group[bit];
    // A decided entry's name lies wholly in the unchanged part, so its prefix test has already
    // passed and only the handler is called. The other candidates are tested against the
    // substituted text.
    if ((plan.decided >> bit) & 1u ? Handles(interpreter, run, text, entry)
                                   : Handled(interpreter, run, text, entry)) {
      return;
    }
  }
  // Reached when no candidate's handler returns true.
  NoCommand();
}

}  // namespace sylvor
