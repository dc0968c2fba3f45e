#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/SessionFileReader.h"
#include "settings/SessionFileWriter.h"
#include "support/ConfigurationMap.h"
#include "support/SessionFileWriter.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

using test::ValuesOf;

// A fresh program whose folders hold the files the session files name.
struct Program {
  Program() {
    t.folder.Write("spells/evening.txt", "<chant> Blessed be\n");
    t.folder.Write("subliminals/defaultsub.txt", "calm\n");
    t.folder.Write("audio/22.mp3", "");
  }
  // Loads a file's bytes as "/load=" does; returns the events it caused.
  std::vector<std::string> Load(const std::string& bytes) {
    const size_t before = t.Events().size();
    SessionFileReader(t.program.config, t.program.reporter, t.program.dialogs, {})
        .Load(t.folder.Write("session.syl", bytes).string());
    std::vector<std::string> events = t.Events();
    events.erase(events.begin(), events.begin() + static_cast<long>(before));
    return events;
  }
  test::TestProgram t;
};

// Configurations that together give every record of the format a value of its own.
void FromTypicalFile(Program& p) {
  p.Load(test::SessionFileWriter::Typical("5.7").Bytes(412));
}
void ChangedByHand(Program& p) {
  Configuration& c = p.t.program.config;
  c.LoadDefaults(3, true);
  c.SetValue(Setting::optSessionBackground, 1);
  c.SetValue(Setting::optStartAtRandom, 1);
  c.SetValue(Setting::optFlashLow, 1);
  c.SetValue(Setting::opt640, 1);
  c.SetValue(Setting::chkEnableCustom, 1);
  c.SetValue(Setting::chkMonotone, 1);
  c.SetValue(Setting::chkEnableAudio, 0);
  c.SetValue(Setting::chkScroll, 1);  // after the session type, whose rule unchecks it
  for (Setting flash : {Setting::chkFlash2, Setting::chkFlash4}) c.SetValue(flash, 0);
  for (Setting flash : {Setting::chkFlash5, Setting::chkFlash7}) c.SetValue(flash, 1);
  c.SetText(TextSetting::txtCustomAudio, "/music/dusk and dawn.ogg");
  c.SetText(TextSetting::txtFlash8, "Ruhig – atme ein");  // kept as UTF-8
  c.SelectFile("evening.txt", 3);
  c.SelectFile("https://example.org/chant.mp3", 5);
  c.SelectFile("https://example.org/induction.txt", 1);
  c.SelectFile("https://example.org/deepener.txt", 2);
  c.SelectFile("https://example.org/wakener.txt", 4);
  c.SetValue(Setting::sliderVoiceVolume, 65535);
  c.SetValue(Setting::sliderVoiceSpeed, 250);
  c.SetValue(Setting::sliderTextSpeed, 20000);
  c.SetValue(Setting::sliderCycleTime, 0);
  c.SetValue(Setting::SliderCharHoriz, -100);
  c.Style(SampleLabel::lblTextOnlySample) = {0x123456, 0x654321, "DejaVu Sans", 30.5f, false, true};
  c.CustomVisualMode = 7;
}

TEST(SessionFileWriter, WhatItWritesLoadsBackWithEveryValueEqual) {
  for (auto* make : {&FromTypicalFile, &ChangedByHand}) {
    Program source;
    make(source);
    const std::optional<std::string> bytes = SessionFileBytes(source.t.program.config, nullptr);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 412u * 128u);

    Program copy;
    // The newest format: no old-format box, no warning, nothing reported.
    EXPECT_EQ(copy.Load(*bytes), std::vector<std::string>{});
    EXPECT_EQ(ValuesOf(copy.t.program.config), ValuesOf(source.t.program.config));
  }
}

TEST(SessionFileWriter, TheRoundTripCarriesEveryValueTheFormatHolds) {
  // Each configuration value the format carries differs from a fresh program's in one of the
  // two configurations above, so the round trip checks every record that holds a value.
  Program fresh;
  Program typical;
  FromTypicalFile(typical);
  Program byHand;
  ChangedByHand(byHand);
  const test::ValueMap initial = ValuesOf(fresh.t.program.config);
  const test::ValueMap a = ValuesOf(typical.t.program.config);
  const test::ValueMap b = ValuesOf(byHand.t.program.config);
  // What no session file holds (the program's own values and the ones nothing changes), and
  // the further choices of option groups whose record is exercised with other choices.
  const std::vector<std::string> notCarried = {
      "chkExitMessage", "chkEnable3D", "chkEnableBinaural", "CustomSpeedSlider",
      "opt1024",        "opt320",      "optFlashAutoLow",   "optSessionSubliminal"};
  for (const auto& [name, value] : initial) {
    if (std::find(notCarried.begin(), notCarried.end(), name) != notCarried.end()) continue;
    EXPECT_TRUE(a.at(name) != value || b.at(name) != value) << name << " is never exercised";
  }
}

TEST(SessionFileWriter, ATextLongerThanARecordIsRefusedByName) {
  Program p;
  p.t.program.config.SetText(TextSetting::txtFlash3, std::string(127, 'x'));
  std::string tooLong;
  EXPECT_FALSE(SessionFileBytes(p.t.program.config, &tooLong));
  EXPECT_EQ(tooLong, "txtFlash3");
  const std::optional<std::string> failure =
      SaveSessionFile(p.t.folder.Path() / "long.syl", p.t.program.config);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("txtFlash3"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(p.t.folder.Path() / "long.syl"));
}

TEST(SessionFileWriter, SavesAtomicallyOrSaysWhy) {
  Program p;
  const std::filesystem::path file = p.t.folder.Path() / "mine.syl";
  EXPECT_FALSE(SaveSessionFile(file, p.t.program.config));
  EXPECT_EQ(std::filesystem::file_size(file), 412u * 128u);
  EXPECT_TRUE(SaveSessionFile(p.t.folder.Path() / "missing" / "mine.syl", p.t.program.config));
}

}  // namespace
}  // namespace sylvor
