// Session files: any bytes load without a crash or undefined behaviour, and the relations the
// configuration rules keep still hold afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "FuzzChecks.h"
#include "FuzzScratch.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReporter.h"
#include "settings/Configuration.h"
#include "settings/SessionFileReader.h"

namespace {

using sylvor::fuzz::Require;

using sylvor::Setting;

// Stands in for every message box by answering OK at once, so a load that reports a problem goes
// on as if the user had agreed and never waits for input.
class SilentDialogs : public sylvor::Dialogs {
 public:
  int ShowMessage(std::string_view, int, std::string_view) override {
    return sylvor::box::kAnswerOk;
  }
};

// Built on the first call and shared by every later run in the process, so the scratch folder is
// looked up only once.
const sylvor::ProgramFolder& Folder() {
  static const sylvor::ProgramFolder folder(sylvor::fuzz::ScratchFolder());
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentDialogs dialogs;
  sylvor::ErrorReporter reporter(dialogs);
  sylvor::Configuration config(Folder(), reporter);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  // The whole input is read as one stream of the given size; problems go through the reporter and
  // the silent dialogs, so the load returns without asking anyone.
  sylvor::SessionFileReader(config, reporter, dialogs, {1024, 768}).Load(in, size, "fuzz.syl");

  // After any load, the custom script and each of these four scripts are never both checked.
  for (Setting script : {Setting::chkEnableInduction, Setting::chkEnableDeepener,
                         Setting::chkEnableSuggestions, Setting::chkEnableWakener}) {
    Require(!(config.Checked(Setting::chkEnableCustom) && config.Checked(script)));
  }
  // Whatever value the file held, the binaural setting reads back as 0.
  Require(config.Value(Setting::chkEnableBinaural) == 0);
  Require(!(config.Checked(Setting::chkTextOnly) && config.Checked(Setting::chkEnableChar)));
  Require(!(config.Checked(Setting::chkMonotone) && config.Checked(Setting::chkWhisper)));
  // Walks every setting by index up to kCount and requires its loaded value to lie within its
  // spec's min and max, whatever the file held.
  for (int i = 0; i < static_cast<int>(Setting::kCount); ++i) {
    const auto setting = static_cast<Setting>(i);
    const sylvor::SettingSpec& spec = sylvor::Configuration::Spec(setting);
    Require(config.Value(setting) >= spec.min && config.Value(setting) <= spec.max);
  }
  return 0;
}
