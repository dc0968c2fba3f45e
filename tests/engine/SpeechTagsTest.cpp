/*
 * Checks ProcessSpeechTags in its two passes: tracking, then stripping. Tracking rewrites a signed
 * pitch, speed or volume value as an absolute one, from a running value that starts at the voice's
 * own value. Stripping removes the tags from the text. A value tag without its closing backslash
 * throws ErrorInfo with kInvalidArgument, and a value past 32 bits throws kOverflow. In a running
 * script, such a chant line is reported as an error and the run goes on.
 */
#include <gtest/gtest.h>

#include "base/ErrorInfo.h"
#include "engine/SpeechTags.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

// Pitch 75, speed 100 and volume 32767 as the starting values: "\spd=+20" becomes 120 and
// "\PIT=+5" becomes 80.
constexpr VoiceValues kVoice{75, 100, 32767};

struct TagCase {
  const char* text;
  const char* tracked;
  const char* stripped;  // of the tracked text
};

class SpeechTagPasses : public ::testing::TestWithParam<TagCase> {};

TEST_P(SpeechTagPasses, TrackThenStrip) {
  const TagCase& c = GetParam();
  // The second and third arguments turn on stripping and tracking. Here the text is tracked only,
  // then the result is stripped only.
  const std::string tracked = ProcessSpeechTags(c.text, false, true, kVoice);
  EXPECT_EQ(tracked, c.tracked);
  EXPECT_EQ(ProcessSpeechTags(tracked, true, false, kVoice), c.stripped);
}

// "\pit=-5" twice gives 70 and then 65, because each signed tag moves the running value. Tag names
// match in any letter case, but only rewritten tags come out in lower case; "\EMP" and "\PAU=300"
// keep theirs. An absolute 0 is written back unchanged but does not become the running value.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeechTagPasses,
    ::testing::Values(
        TagCase{"no tags at all", "no tags at all", "no tags at all"},
        TagCase{"\\pit=120\\Blessed \\emp\\be", "\\pit=120\\Blessed \\emp\\be", "Blessed be"},
        TagCase{"\\spd=+20\\Slowly", "\\spd=120\\Slowly", "Slowly"},
        TagCase{"\\pit=-5\\a \\pit=-5\\b", "\\pit=70\\a \\pit=65\\b", "a b"},
        // An absolute value above 0 becomes the running value; 0 does not.
        TagCase{"\\pit=90\\a\\pit=+10\\b\\pit=0\\c\\pit=+1\\",
                "\\pit=90\\a\\pit=100\\b\\pit=0\\c\\pit=101\\", "abc"},
        TagCase{"\\PIT=+5\\Up \\EMP\\high \\PAU=300\\", "\\pit=80\\Up \\EMP\\high \\PAU=300\\",
                "Up high "},
        // Any sign other than "+" subtracts.
        TagCase{"\\vol=x100\\quiet", "\\vol=32667\\quiet", "quiet"},
        TagCase{"\\ctx=\"email\"\\\\chr=\"whisper\"\\\\lst\\\\rst\\text",
                "\\ctx=\"email\"\\\\chr=\"whisper\"\\\\lst\\\\rst\\text", "text"},
        // Context and character tags with no end stay, with the rest of the text.
        TagCase{"say \\ctx unfinished", "say \\ctx unfinished", "say \\ctx unfinished"}));

TEST(SpeechTags, StripAloneRewritesRelativeTagsWithoutRemovingThem) {
  // Stripping alone turns the signed tag into an absolute one and leaves it in the text.
  EXPECT_EQ(ProcessSpeechTags("\\spd=+20\\go", true, false, kVoice), "\\spd=120\\go");
}

TEST(SpeechTags, UnterminatedValueTagsRaiseInvalidArgument) {
  // Each text lacks the closing backslash after a value; the strip pass rejects "\pau=500" too.
  for (const char* text : {"\\pit=100 no end", "\\spd=+5", "\\vol=", "end \\pit="}) {
    try {
      ProcessSpeechTags(text, false, true, kVoice);
      ADD_FAILURE() << text;
    } catch (const ErrorInfo& e) {
      EXPECT_EQ(e.number, err::kInvalidArgument) << text;
    }
  }
  EXPECT_THROW(ProcessSpeechTags("\\pau=500", true, false, kVoice), ErrorInfo);
}

TEST(SpeechTags, ValuesBeyond32BitsOverflow) {
  try {
    // 75 plus 2147483647 passes the 32-bit maximum, so the pass throws kOverflow.
    ProcessSpeechTags("\\pit=+2147483647\\", false, true, kVoice);
    FAIL();
  } catch (const ErrorInfo& e) {
    EXPECT_EQ(e.number, err::kOverflow);
  }
}

TEST(SpeechTags, ChantLinesAreTrackedAndShownWithoutTags) {
  test::TestProgram t;
  t.program.config.SetValue(Setting::chkEnableChar, 0);
  const auto events = t.RunScript(
      "<chant> \\Pit=+10\\Hail \\emp\\moon\n"
      "<chant> \\pit=80\\broken \\pit=\n"
      "<chant> after\n");
  EXPECT_EQ(events, (std::vector<std::string>{"show\t Hail moon",
                                              "error\t1\t2\t5\tScript Processor", "show\t after"}));
}

}  // namespace
}  // namespace sylvor
