#include "engine/CommandTable.h"

#include <array>
#include <vector>

#include "base/TextUtil.h"
#include "engine/Commands.h"

namespace sylvor {

namespace {

using namespace commands;

constexpr CommandEntry kCommands[] = {
    {"<chant>", Chant},
    {"<keybuffer>", KeyBuffer},
    {"<getkey>", GetKey},
    {"<watchkey>", WatchKey},
    {"<yesno>", YesNo},
    {"<voicebuffer>", VoiceBuffer},
    {"<goto>", Goto},
    {"<gotolabel>", GotoLabel},
    {"<gettext>", GetText},
    {"<end>", End},
    {"<stop>", Stop},
    {"<exit>", Exit},
    {"<store key>", StoreKey},
    {"<store yesno>", StoreYesNo},
    {"<store text>", StoreText},
    {"<store voice>", StoreVoice},
    {"<set", Set},
    {"<change", Change},
    {"<rand", Rand},
    {"<if", NestedIfCheck},
    {"<if>", If},
    {"<if keypressed=>", IfKeyPressed},
    {"<if speech=>", IfSpeech},
    {"<if speechrec=>", IfSpeechRec},
    {"<if", IfOldForm},  // the named old forms, then the variable form
    {"<calc", Calc},
    {"<charh>", CharH},
    {"<charv>", CharV},
    {"<charzoom>", CharZoom},
    {"<charcenter>", CharCenter},
    {"<vidzoom>", VidZoom},
    {"<viszoom>", VisZoom},
    {"<vidrate>", VidRate},
    {"<backrate>", BackRate},
    {"<audrate>", AudRate},
    {"<custrate>", CustRate},
    {"<sound>", Sound},
    {"<loadrun", LoadRun},
    {"<loadcall>", LoadCall},
    {"<load", Load},  // not "<loadvars"
    {"<run>", Run},
    {"<call>", Call},
    {"<pause>", Pause},
    {"<backvol>", BackVol},
    {"<backbal>", BackBal},
    {"<backfile>", BackFile},
    {"<backstat>", BackStat},
    {"<custvol>", CustVol},
    {"<custbal>", CustBal},
    {"<custfile>", CustFile},
    {"<custstat>", CustStat},
    {"<vidvol>", VidVol},
    {"<vidbal>", VidBal},
    {"<vidfile>", VidFile},
    {"<vidstat>", VidStat},
    {"<tonevol>", ToneVol},
    {"<maskvol>", MaskVol},
    {"<tonefreq", ToneFreq},
    {"<tonetype", ToneType},
    {"<loadvars>", LoadVars},
    {"<savevars>", SaveVars},
    {"<flashers>", Flashers},
    {"<showimage>", ShowImage},
    {"<beep>", Beep},
    {"<print>", Print},
    {"<abs", Abs},
    {"<subtime>", SubTime},
    {"<subcycles>", SubCycles},
    {"<subduration>", SubDuration},
    {"<flashershape>", FlasherShape},
    {"<subon>", SubOn},
    {"<suboff>", SubOff},
    {"<anim>", Anim},
    {"<format>", Format},
};

// The table's entries grouped by the (lower-cased) letter after "<", each group in table order,
// so a line is compared only with the names that can match it.
struct DispatchIndex {
  std::array<std::vector<const CommandEntry*>, 128> byLetter;
  DispatchIndex() {
    for (const CommandEntry& entry : kCommands) {
      byLetter[static_cast<unsigned char>(ToLowerAscii(entry.name[1]))].push_back(&entry);
    }
  }
};

}  // namespace

std::span<const CommandEntry> CommandTable() {
  return kCommands;
}

void DispatchCommand(Interpreter& interpreter, RunState& run, std::string_view text) {
  static const DispatchIndex index;
  if (text.size() >= 2 && text[0] == '<') {
    const auto letter = static_cast<unsigned char>(ToLowerAscii(text[1]));
    if (letter < 128) {
      for (const CommandEntry* entry : index.byLetter[letter]) {
        if (StartsWithIgnoreCase(text, entry->name) && entry->handler(interpreter, run, text)) {
          return;
        }
      }
    }
  }
  throw ErrorInfo{err::kSyntax, "Script Processor"};
}

}  // namespace sylvor
