#include "session/Narration.h"

#include <algorithm>
#include <optional>

#include "base/ErrorInfo.h"
#include "base/Numbers.h"
#include "base/TextUtil.h"
#include "session/TextDisplay.h"

namespace sylvor {

namespace {

// Where a tag changes the voice, at an offset of the text without its tags.
struct VoiceMark {
  size_t at = 0;
  int32_t pauseMs = 0;
  VoiceValues voice;  // the voice from here on
};

// The text without its tags, and the marks its tags leave.
struct TaggedText {
  std::string words;
  std::vector<VoiceMark> marks;
};

bool TagAt(std::string_view text, size_t at, std::string_view tag) {
  return StartsWithIgnoreCase(text.substr(at), tag);
}

// The number from `from` up to the backslash at `close`; nothing when there is none.
std::optional<int32_t> Value(std::string_view text, size_t from, size_t close) {
  if (close == std::string_view::npos || from > close) return std::nullopt;
  return RoundToInt32(NumberOf(text.substr(from, close - from)));
}

// Follows the tags as the display's strip pass removes them; nothing for a text it would not
// show, or one whose tags are left half-removed.
std::optional<TaggedText> Follow(std::string_view text, VoiceValues start) {
  TaggedText out;
  VoiceValues voice = start;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '\\') {
      out.words += text[i++];
      continue;
    }
    const size_t close = text.find('\\', i + 1);
    VoiceMark mark{out.words.size(), 0, voice};
    if (TagAt(text, i, "\\pau=")) {
      const std::optional<int32_t> ms = Value(text, i + 5, close);
      if (!ms) return std::nullopt;
      mark.pauseMs = std::max(*ms, 0);
    } else if (TagAt(text, i, "\\pit=") || TagAt(text, i, "\\spd=") || TagAt(text, i, "\\vol")) {
      const std::optional<int32_t> value = Value(text, i + 5, close);
      if (!value) return std::nullopt;
      const bool pitch = TagAt(text, i, "\\pit=");
      const bool speed = TagAt(text, i, "\\spd=");
      if ((pitch || speed) && !(i + 5 < text.size() && text[i + 5] >= '0' && text[i + 5] <= '9')) {
        return std::nullopt;  // relative: the track pass has not run
      }
      int32_t& running = pitch ? voice.pitch : speed ? voice.speed : voice.volume;
      if (*value > 0) running = *value;
      mark.voice = voice;
    } else if (TagAt(text, i, "\\rst\\")) {
      voice = start;
      mark.voice = voice;
    } else if (!TagAt(text, i, "\\emp\\") && !TagAt(text, i, "\\lst\\") &&
               !TagAt(text, i, "\\ctx") && !TagAt(text, i, "\\chr")) {
      out.words += text[i++];
      continue;
    }
    if (close == std::string_view::npos) return std::nullopt;
    out.marks.push_back(mark);
    i = close + 1;
  }
  return out;
}

SpeechPart PartIn(VoiceValues voice, int32_t pauseMs) {
  SpeechPart part;
  part.pauseMs = pauseMs;
  part.rate = static_cast<double>(voice.speed) / kNormalVoice.speed;
  part.pitch = static_cast<double>(voice.pitch) / kNormalVoice.pitch;
  part.volume = std::clamp(static_cast<double>(voice.volume) / kNormalVoice.volume, 0.0, 1.0);
  return part;
}

// The utterances of the pieces of `words`, a new part starting where a mark changes the voice.
// A mark in the cut between two pieces counts from the start of the next; one at the very end
// of the text belongs to the last piece.
std::vector<Utterance> Pieces(const TaggedText& text, VoiceValues start) {
  std::vector<Utterance> pieces;
  const std::vector<PieceRange> ranges = PieceRanges(text.words);
  size_t nextMark = 0;
  VoiceValues voice = start;
  for (size_t r = 0; r < ranges.size(); ++r) {
    const PieceRange& range = ranges[r];
    const bool last = r + 1 == ranges.size();
    Utterance utterance;
    SpeechPart part = PartIn(voice, 0);
    size_t from = range.begin;
    // Ends the part at `to`; a part without words hands its silence on to the next.
    const auto finish = [&](size_t to) {
      part.words = std::string(TrimBlanks(std::string_view(text.words).substr(from, to - from)));
      from = to;
      if (part.words.empty()) return false;
      utterance.parts.push_back(part);
      return true;
    };
    for (; nextMark < text.marks.size() &&
           (text.marks[nextMark].at < range.end || (last && text.marks[nextMark].at == range.end));
         ++nextMark) {
      const VoiceMark& mark = text.marks[nextMark];
      const bool ended = finish(std::max(mark.at, range.begin));
      voice = mark.voice;
      part = PartIn(voice, (ended ? 0 : part.pauseMs) + mark.pauseMs);
    }
    if (!finish(range.end) && part.pauseMs > 0) utterance.parts.push_back(part);
    pieces.push_back(std::move(utterance));
  }
  return pieces;
}

}  // namespace

std::vector<Utterance> SpokenPieces(std::string_view text, VoiceValues start) {
  std::string shown;
  try {
    shown = ProcessSpeechTags(text, true, false, start);
  } catch (const ErrorInfo&) {
    return {};  // not shown, so not said
  }
  const std::optional<TaggedText> followed = Follow(text, start);
  if (followed && followed->words == shown) return Pieces(*followed, start);
  return Pieces(TaggedText{shown, {}}, start);
}

std::string RecordingName(std::string_view script, int32_t line, size_t piece) {
  const std::string name = PathFromName(script).stem().string();
  if (name.empty()) return {};
  return name + "-" + std::to_string(line) + "-" + std::to_string(piece) + ".wav";
}

}  // namespace sylvor
