#include "engine/CommandTable.h"

#include <array>
#include <vector>

#include "engine/Commands.h"
#include "engine/TextUtil.h"

namespace sylvor {

namespace {

using namespace commands;

// Names whose handler is not built yet fall through to the later names (and end in 1000).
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
    {"<charh>", nullptr},
    {"<charv>", nullptr},
    {"<charzoom>", nullptr},
    {"<charcenter>", nullptr},
    {"<vidzoom>", nullptr},
    {"<viszoom>", nullptr},
    {"<vidrate>", nullptr},
    {"<backrate>", nullptr},
    {"<audrate>", nullptr},
    {"<custrate>", nullptr},
    {"<sound>", nullptr},
    {"<loadrun", LoadRun},
    {"<loadcall>", LoadCall},
    {"<load", Load},  // not "<loadvars"
    {"<run>", Run},
    {"<call>", Call},
    {"<pause>", Pause},
    {"<backvol>", nullptr},
    {"<backbal>", nullptr},
    {"<backfile>", nullptr},
    {"<backstat>", nullptr},
    {"<custvol>", nullptr},
    {"<custbal>", nullptr},
    {"<custfile>", nullptr},
    {"<custstat>", nullptr},
    {"<vidvol>", nullptr},
    {"<vidbal>", nullptr},
    {"<vidfile>", nullptr},
    {"<vidstat>", nullptr},
    {"<tonevol>", nullptr},
    {"<maskvol>", nullptr},
    {"<tonefreq", nullptr},
    {"<tonetype", nullptr},
    {"<loadvars>", LoadVars},
    {"<savevars>", SaveVars},
    {"<flashers>", nullptr},
    {"<showimage>", nullptr},
    {"<beep>", nullptr},
    {"<print>", nullptr},
    {"<abs", Abs},
    {"<subtime>", nullptr},
    {"<subcycles>", nullptr},
    {"<subduration>", nullptr},
    {"<flashershape>", nullptr},
    {"<subon>", nullptr},
    {"<suboff>", nullptr},
    {"<anim>", nullptr},
    {"<format>", Format},
};

// The table's entries grouped by the (lower-cased) letter after "<", each group in table order,
// so a line is compared only with the names that can match it.
struct DispatchIndex {
  std::array<std::vector<const CommandEntry*>, 128> byLetter;
  DispatchIndex() {
    for (const CommandEntry& entry : kCommands) {
      if (entry.handler == nullptr) continue;
      byLetter[static_cast<unsigned char>(ToLowerAscii(entry.name[1]))].push_back(&entry);
    }
  }
};

}  // namespace

std::span<const CommandEntry> CommandTable() { return kCommands; }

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
