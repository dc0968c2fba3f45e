/*
 * Lists every record run of a .syl session file, in file order, and parses the number at the start
 * of a text. Each run gives its field type, the oldest version and record count it needs, and what
 * it does to the configuration. The reader walks Records() from the top and stops at the first run
 * newer than the file's version or needing more records than the file has. Runs must therefore
 * stay in ascending record order with versions that never decrease. The A and Color helpers turn
 * enumerators into the arg field, and LeadingNumber serves the version text, the binaural check
 * and the text colours.
 */
#include "settings/SessionFileFormat.h"

#include <charconv>
#include <cmath>

namespace sylvor::session_file {

namespace {

using E = Effect;
using F = FieldType;
using S = Setting;
using T = TextSetting;

// Turns a Setting into the arg that a kValue, kCharPosition or kOption run carries. The reader
// casts it back, adding the record's offset within its run.
constexpr int32_t A(S s) {
  return static_cast<int32_t>(s);
}
constexpr int32_t A(T t) {
  return static_cast<int32_t>(t);
}
constexpr int32_t A(SampleLabel l) {
  return static_cast<int32_t>(l);
}
// Packs a label and a side: the reader takes arg / 2 as the label and an odd arg as the back
// colour, so Color(kPopup, true) is the popup label times 2 plus 1.
constexpr int32_t Color(SampleLabel l, bool back) {
  return A(l) * 2 + (back ? 1 : 0);
}

constexpr SampleLabel kText = SampleLabel::lblTextOnlySample;
constexpr SampleLabel kPopup = SampleLabel::lblPopupSample;
constexpr SampleLabel kFlasher = SampleLabel::lblFlasherSample;

// A from of 0 means the run is read whatever version the file claims, because the reader only
// checks a from above 0.
constexpr float kAll = 0.0f;

// Run 76 to 83 from chkFlash1 sets chkFlash1 and the seven settings after it, and 68 to 75 does
// the same from txtFlash1, so those enumerators must stay consecutive. A kSelectFile arg is the
// file kind, not the record's position: record 9 selects kind 5. A minRecords value cuts short
// files: a 300-record file of version 5.3 reads up to record 356, then run 357 finds too few
// records, sets the fade speed to 4 and ends reading.
constexpr RecordRun kRecords[] = {
    {1, 1, F::kString, kAll, 0, E::kVersion},
    {2, 2, F::kString, kAll, 0, E::kSelectFile, 1},
    {3, 3, F::kString, kAll, 0, E::kSelectFile, 2},
    {4, 4, F::kString, kAll, 0, E::kSelectFile, 3},
    {5, 5, F::kString, kAll, 0, E::kSelectFile, 4},
    {6, 6, F::kString, kAll, 0, E::kSelectFile, 6},
    {7, 7, F::kString, kAll, 0, E::kSelectFile, 7},
    {8, 8, F::kString, kAll, 0, E::kSelectFile, 8},
    {9, 9, F::kString, kAll, 0, E::kSelectFile, 5},
    {10, 11, F::kString, kAll, 0, E::kNone},
    {12, 12, F::kInteger, kAll, 0, E::kCharPosition, A(S::SliderCharHoriz)},
    {13, 13, F::kInteger, kAll, 0, E::kCharPosition, A(S::SliderCharVert)},
    {14, 14, F::kInteger, kAll, 0, E::kValue, A(S::chkEnableSubliminals)},
    {15, 15, F::kInteger, kAll, 0, E::kValue, A(S::chkMonotone)},
    {16, 16, F::kInteger, kAll, 0, E::kValue, A(S::chkWhisper)},
    {17, 17, F::kInteger, kAll, 0, E::kValue, A(S::chkEnableVideo)},
    {18, 18, F::kInteger, kAll, 0, E::kValue, A(S::chkEnableChar)},
    {19, 19, F::kInteger, kAll, 0, E::kValue, A(S::chkEnableInduction)},
    {20, 20, F::kInteger, kAll, 0, E::kValue, A(S::chkEnableDeepener)},
    {21, 21, F::kInteger, kAll, 0, E::kValue, A(S::chkEnableSuggestions)},
    {22, 22, F::kInteger, kAll, 0, E::kValue, A(S::chkEnableWakener)},
    {23, 23, F::kInteger, kAll, 0, E::kValue, A(S::chkEnableAudio)},
    {24, 24, F::kInteger, kAll, 0, E::kValue, A(S::sliderVoicePitch)},
    {25, 25, F::kInteger, kAll, 0, E::kVoiceSpeed},
    {26, 26, F::kLong, kAll, 0, E::kVoiceVolume},
    {27, 27, F::kInteger, kAll, 0, E::kNone},  // character zoom
    {28, 28, F::kInteger, kAll, 0, E::kValue, A(S::SliderVideoZoom)},
    {29, 29, F::kInteger, kAll, 0, E::kOption, A(S::optSessionStandard), 4},
    {30, 30, F::kInteger, kAll, 0, E::kOption, A(S::optStartInTime), 2},
    {31, 31, F::kInteger, kAll, 0, E::kValue, A(S::UpDownHours)},
    {32, 32, F::kInteger, kAll, 0, E::kValue, A(S::UpDownMinutes)},
    {33, 33, F::kInteger, kAll, 0, E::kOption, A(S::optFlashLow), 4},
    {34, 34, F::kInteger, 3.1f, 0, E::kValue, A(S::sliderCycleTime)},
    {35, 35, F::kInteger, 3.1f, 0, E::kValue, A(S::sliderCyclesPerMessage)},
    {36, 36, F::kInteger, 3.1f, 0, E::kNone},
    {37, 37, F::kString, 3.2f, 0, E::kSelectFile, 9},
    {38, 38, F::kInteger, 4.0f, 0, E::kValue, A(S::chkEnableBinaural)},
    {39, 39, F::kInteger, 4.0f, 0, E::kNone},  // flashers switch
    // The brainwave block, present in files from every Windows but NT 4 and older.
    {40, 40, F::kString, 4.0f, 0, E::kBinauralFrequency},
    {41, 41, F::kString, 4.0f, 0, E::kNone},
    {42, 44, F::kInteger, 4.0f, 0, E::kNone},
    {45, 48, F::kString, 4.0f, 0, E::kNone},
    {49, 49, F::kInteger, 4.0f, 0, E::kNone},
    {50, 50, F::kInteger, 4.0f, 0, E::kValue, A(S::chkScroll)},
    {51, 54, F::kString, 4.0f, 0, E::kNone},  // name, author, comments, date
    {55, 55, F::kInteger, 4.2f, 0, E::kValue, A(S::SliderCustomZoom)},
    {56, 58, F::kInteger, 4.2f, 0, E::kNone},
    {59, 59, F::kBytes4, 4.2f, 0, E::kNone},
    {60, 64, F::kInteger, 4.2f, 0, E::kNone},
    {65, 65, F::kInteger, 4.2f, 0, E::kResolution, A(S::optNoChange), 5},
    {66, 66, F::kInteger, 4.3f, 0, E::kValue, A(S::VidSpeedSlider)},
    {67, 67, F::kInteger, 4.3f, 0, E::kValue, A(S::AudioSpeedSlider)},
    {68, 75, F::kString, 4.41f, 0, E::kText, A(T::txtFlash1)},
    {76, 83, F::kInteger, 4.41f, 0, E::kValue, A(S::chkFlash1)},
    {84, 84, F::kInteger, 4.41f, 0, E::kValue, A(S::sliderMessageSpeed)},
    {85, 85, F::kString, 4.41f, 0, E::kColorText, Color(kPopup, false)},
    {86, 86, F::kString, 4.41f, 0, E::kColorText, Color(kPopup, true)},
    {87, 87, F::kString, 4.41f, 0, E::kColorText, Color(kFlasher, false)},
    {88, 88, F::kString, 4.41f, 0, E::kColorText, Color(kFlasher, true)},
    {89, 93, F::kInteger, 4.5f, 0, E::kNone},
    {94, 95, F::kString, 4.5f, 0, E::kNone},
    {96, 101, F::kInteger, 4.5f, 0, E::kNone},
    {103, 103, F::kString, 5.0f, 0, E::kText, A(T::txtCustomAudio)},
    {104, 104, F::kInteger, 5.0f, 0, E::kValue, A(S::volBackground)},
    {105, 105, F::kInteger, 5.0f, 0, E::kValue, A(S::volCustom)},
    {106, 106, F::kInteger, 5.0f, 0, E::kValue, A(S::volVideo)},
    {107, 107, F::kInteger, 5.0f, 0, E::kWindowed},
    {108, 109, F::kString, 5.0f, 0, E::kNone},  // window width and height
    {110, 110, F::kInteger, 5.0f, 0, E::kValue, A(S::chkTextOnly)},
    {111, 111, F::kLong, 5.0f, 0, E::kStyleColor, Color(kText, false)},
    {112, 112, F::kLong, 5.0f, 0, E::kStyleColor, Color(kText, true)},
    {113, 113, F::kString, 5.0f, 0, E::kFontName, A(kText)},
    {115, 115, F::kInteger, 5.0f, 0, E::kFontBold, A(kText)},
    {116, 116, F::kInteger, 5.0f, 0, E::kFontItalic, A(kText)},
    {117, 117, F::kInteger, 5.0f, 0, E::kValue, A(S::sliderDuration)},
    {118, 119, F::kInteger, 5.0f, 0, E::kNone},
    {120, 120, F::kString, 5.0f, 0, E::kNone},  // SAPI 5 voice format
    {121, 121, F::kInteger, 5.0f, 0, E::kSapi5Mark},
    {122, 122, F::kInteger, 5.0f, 122, E::kCustomVisualMode},
    {123, 132, F::kString, 5.0f, 122, E::kNone},
    // The custom visual tables: 22 blocks of 10.
    {133, 162, F::kInteger, 5.0f, 122, E::kNone},
    {163, 172, F::kLong, 5.0f, 122, E::kNone},
    {173, 182, F::kInteger, 5.0f, 122, E::kNone},
    {183, 192, F::kLong, 5.0f, 122, E::kNone},
    {193, 202, F::kInteger, 5.0f, 122, E::kNone},
    {203, 212, F::kLong, 5.0f, 122, E::kNone},
    {213, 332, F::kInteger, 5.0f, 122, E::kNone},
    {333, 342, F::kLong, 5.0f, 122, E::kNone},
    {343, 352, F::kInteger, 5.0f, 122, E::kNone},
    {353, 353, F::kInteger, 5.2f, 0, E::kValue, A(S::sliderTextSpeed)},
    {354, 354, F::kInteger, 5.2f, 0, E::kValue, A(S::balBackground)},
    {355, 355, F::kInteger, 5.2f, 0, E::kValue, A(S::balCustom)},
    {356, 356, F::kInteger, 5.2f, 0, E::kValue, A(S::balVideo)},
    {357, 357, F::kInteger, 5.2f, 357, E::kTextFadeSpeed},
    {358, 358, F::kString, 5.3f, 0, E::kFontName, A(kPopup)},
    {359, 359, F::kSingle, 5.3f, 0, E::kFontSize, A(kPopup)},
    {360, 360, F::kInteger, 5.3f, 0, E::kFontBold, A(kPopup)},
    {361, 361, F::kInteger, 5.3f, 0, E::kFontItalic, A(kPopup)},
    {362, 362, F::kString, 5.3f, 0, E::kFontName, A(kFlasher)},
    {363, 363, F::kSingle, 5.3f, 0, E::kFontSize, A(kFlasher)},
    {364, 364, F::kInteger, 5.3f, 0, E::kFontBold, A(kFlasher)},
    {365, 365, F::kInteger, 5.3f, 0, E::kFontItalic, A(kFlasher)},
    {366, 366, F::kSingle, 5.3f, 0, E::kFontSize, A(kText)},
    {367, 369, F::kLong, 5.3f, 367, E::kNone},
    {370, 370, F::kString, 5.3f, 367, E::kNone},
    {371, 377, F::kInteger, 5.3f, 367, E::kNone},
    {378, 378, F::kString, 5.3f, 367, E::kNone},
    {379, 379, F::kSingle, 5.3f, 367, E::kNone},
    {380, 381, F::kInteger, 5.3f, 367, E::kNone},
    {382, 386, F::kLong, 5.3f, 367, E::kNone},
    {387, 387, F::kInteger, 5.3f, 367, E::kNone},
    {388, 398, F::kInteger, 5.3f, 388, E::kNone},
    {399, 399, F::kInteger, 5.3f, 399, E::kNone},
    {407, 408, F::kInteger, 5.61f, 399, E::kNone},
    {409, 409, F::kInteger, 5.7f, 399, E::kValue, A(S::chkEnableCustom)},
    {410, 412, F::kInteger, 5.7f, 399, E::kNone},  // brainwave tone types
};

}  // namespace

// The reader applies the runs in this span's order.
std::span<const RecordRun> Records() {
  return kRecords;
}

double LeadingNumber(std::string_view text) {
  // Only spaces are skipped, not tabs, before an optional sign.
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // The sign is remembered and stepped over, and from_chars starts after it because it would
  // refuse a plus sign. So "-2.5" parses as 2.5 and is negated at the end.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t start = i;
  const size_t digitsStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  const size_t wholeEnd = i;
  size_t digits = i - digitsStart;
  // One full stop and the digits after it join the number. No exponent is read, so "1e5" gives 1
  // and "3.25.7" gives 3.25.
  if (i < text.size() && text[i] == '.') {
    const size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    digits += i - fraction;
  }
  // A text with no digit, such as "", "-" or ".", gives 0.
  if (digits == 0) return 0.0;
  // from_chars reads a full stop whatever the locale.
  double value = 0.0;
  // The range is exactly the scanned digits and full stop, so from_chars cannot read past them.
  const auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, value);
  // With no exponent, an overflow needs a whole part with a non-zero digit, for example 400 nines,
  // and gives HUGE_VAL. A whole part made only of zeros, or one that is absent, can only underflow
  // and gives 0.
  if (ec == std::errc::result_out_of_range) {
    // Too large, or so small that it underflows: which one the whole part tells.
    const std::string_view whole = text.substr(digitsStart, wholeEnd - digitsStart);
    value = whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
  }
  // The sign applies to an infinity as well, so a very long negative number gives -HUGE_VAL.
  return negative ? -value : value;
}

}  // namespace sylvor::session_file
