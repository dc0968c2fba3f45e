/*
 * Checks that setting one configuration value also applies the rules that tie it to other
 * settings, inside the same SetValue call. Each case takes a fresh test program's configuration,
 * runs an optional before step, snapshots every value by name and overlays the values it expects
 * to change. It then applies the change and compares the whole map, so any value that moves beyond
 * the listed ones fails the case. An empty change list means the change must leave every value as
 * it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "settings/Configuration.h"
#include "support/ConfigurationMap.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

using Values = test::ValueMap;
using test::ValuesOf;
using S = Setting;

struct RuleCase {
  const char* name;
  // Runs before the snapshot, so what it sets counts as the starting state rather than as an
  // expected change.
  std::function<void(Configuration&)> before;  // not part of what is compared
  std::function<void(Configuration&)> change;
  // Names and values as strings, in the form ValuesOf reports them; any name not listed must keep
  // its snapshot value.
  Values changes;  // every value that differs afterwards
};

TEST(ConfigurationRules, ChangesRunTheirRulesInsideTheChange) {
  const std::vector<RuleCase> cases = {
      {"custom audio replaces the scripts",
       {},
       [](Configuration& c) { c.SetValue(S::chkEnableCustom, 1); },
       {{"chkEnableCustom", "1"},
        {"chkEnableInduction", "0"},
        {"chkEnableDeepener", "0"},
        {"chkEnableSuggestions", "0"},
        {"chkEnableWakener", "0"}}},
      {"a script replaces custom audio",
       [](Configuration& c) { c.SetValue(S::chkEnableCustom, 1); },
       [](Configuration& c) { c.SetValue(S::chkEnableInduction, 1); },
       {{"chkEnableCustom", "0"}, {"chkEnableInduction", "1"}}},
      {"text-only unchecks the character",
       {},
       [](Configuration& c) { c.SetValue(S::chkTextOnly, 2); },
       {{"chkTextOnly", "1"}, {"chkEnableChar", "0"}}},
      {"text-only stays on",
       [](Configuration& c) { c.SetValue(S::chkTextOnly, 1); },
       [](Configuration& c) {
         // Text-only is turned off and set again with 2, which is stored as 1, as the case above
         // shows; the character box is then turned on, yet the empty change list requires it to
         // end as it started, with text-only still on.
         c.SetValue(S::chkTextOnly, 0);
         c.SetValue(S::chkTextOnly, 2);
         c.SetValue(S::chkEnableChar, 1);
       },
       {}},
      {"the character on a fresh configuration",
       {},
       [](Configuration& c) {
         // The "text-only unchecks the character" case shows a fresh chkEnableChar is not 0, so
         // off and then on again ends where it began and must disturb nothing else.
         c.SetValue(S::chkEnableChar, 0);
         c.SetValue(S::chkEnableChar, 1);
       },
       {}},
      {"setting a box to its value runs nothing",
       {},
       [](Configuration& c) { c.SetValue(S::chkTextOnly, 0); },
       {}},
      {"no brainwaves",
       {},
       [](Configuration& c) {
         // Whether the box holds 1 or 2, it must end at its fresh value with no other setting
         // changed.
         c.SetValue(S::chkEnableBinaural, 1);
         c.SetValue(S::chkEnableBinaural, 2);
       },
       {}},
      {"monotone or whisper",
       [](Configuration& c) { c.SetValue(S::chkMonotone, 1); },
       [](Configuration& c) { c.SetValue(S::chkWhisper, 1); },
       {{"chkMonotone", "0"}, {"chkWhisper", "1"}}},
      {"whisper or monotone",
       [](Configuration& c) { c.SetValue(S::chkWhisper, 1); },
       [](Configuration& c) { c.SetValue(S::chkMonotone, 1); },
       {{"chkMonotone", "1"}, {"chkWhisper", "0"}}},
      {"windowed does not scroll",
       [](Configuration& c) { c.SetValue(S::chkScroll, 1); },
       [](Configuration& c) { c.SetValue(S::optWindowed, 1); },
       {{"optWindowed", "1"}, {"optFullScreen", "0"}, {"chkScroll", "0"}}},
      {"an option button is not deselected by itself",
       {},
       [](Configuration& c) { c.SetValue(S::optFullScreen, 0); },
       {}},
      {"background has no visuals",
       [](Configuration& c) { c.SetValue(S::chkScroll, 1); },
       [](Configuration& c) { c.SetValue(S::optSessionBackground, 1); },
       {{"optSessionBackground", "1"},
        {"optSessionStandard", "0"},
        {"chkEnableVideo", "0"},
        {"chkEnableChar", "0"},
        {"chkScroll", "0"}}},
      {"subliminals only",
       [](Configuration& c) {
         // After defaulting below version 5.0 text-only is on, which already unchecks the
         // character, so, unlike the fresh case below, chkEnableChar is not among the expected
         // changes.
         c.LoadDefaults(3, true);
         c.SetValue(S::chkScroll, 1);
         c.SetValue(S::chkMonotone, 1);
       },
       [](Configuration& c) { c.SetValue(S::optSessionSubliminal, 1); },
       {{"optSessionSubliminal", "1"},
        {"optSessionStandard", "0"},
        {"chkEnableInduction", "0"},
        {"chkEnableDeepener", "0"},
        {"chkEnableSuggestions", "0"},
        {"chkEnableWakener", "0"},
        {"chkEnableVideo", "0"},
        {"chkEnableAudio", "0"},
        {"chkScroll", "0"}}},
      // Text-only that is still off is not changed by unchecking it.
      {"subliminals only on a fresh configuration",
       {},
       [](Configuration& c) { c.SetValue(S::optSessionSubliminal, 1); },
       {{"optSessionSubliminal", "1"},
        {"optSessionStandard", "0"},
        {"chkEnableInduction", "0"},
        {"chkEnableDeepener", "0"},
        {"chkEnableSuggestions", "0"},
        {"chkEnableWakener", "0"},
        {"chkEnableVideo", "0"},
        {"chkEnableChar", "0"},
        {"chkEnableAudio", "0"}}},
      {"back to a standard session",
       [](Configuration& c) { c.SetValue(S::optSessionSubliminal, 1); },
       [](Configuration& c) { c.SetValue(S::optSessionStandard, 1); },
       {{"optSessionSubliminal", "0"}, {"optSessionStandard", "1"}}},
      {"a resolution writes its number",
       {},
       [](Configuration& c) { c.SetValue(S::opt640, 1); },
       {{"opt640", "1"}, {"optNoChange", "0"}, {"ResolutionChoice", "4"}}},
      {"no change is 1",
       [](Configuration& c) { c.SetValue(S::opt320, 1); },
       [](Configuration& c) { c.SetValue(S::optNoChange, 1); },
       {{"opt320", "0"}, {"optNoChange", "1"}, {"ResolutionChoice", "1"}}},
      {"the nine rules by name keep what holds",
       [](Configuration& c) { c.LoadDefaults(3, true); },
       [](Configuration& c) { c.RunComponentRules(); },
       {}},
  };
  // Each case builds its own TestProgram, so nothing set by one case carries into the next.
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Configuration& config = t.program.config;
    if (c.before) c.before(config);
    Values expected = ValuesOf(config);
    // Expected values come from the snapshot taken after the before step, with only the listed
    // names overwritten.
    for (const auto& [name, value] : c.changes) expected[name] = value;
    c.change(config);
    EXPECT_EQ(ValuesOf(config), expected);
  }
}

}  // namespace
}  // namespace sylvor
