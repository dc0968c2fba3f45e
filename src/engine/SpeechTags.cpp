#include "engine/SpeechTags.h"

#include <limits>

#include "base/ErrorInfo.h"
#include "base/Numbers.h"
#include "base/TextUtil.h"

namespace sylvor {

namespace {

constexpr std::string_view kSource = "Script Processor";
constexpr size_t kValueOffset = 5;  // the value starts after "\pit=", "\spd=", "\vol="

[[noreturn]] void RaiseMissingBackslash() {
  throw ErrorInfo{err::kInvalidArgument, std::string(kSource)};
}

size_t ClosingBackslash(const std::string& text, size_t from) {
  const size_t close = from < text.size() ? text.find('\\', from) : std::string::npos;
  if (close == std::string::npos) RaiseMissingBackslash();
  return close;
}

int32_t TagValue(const std::string& text, size_t from, size_t close) {
  return RoundToInt32(NumberOf(std::string_view(text).substr(from, close - from)));
}

// Pitch, speed or volume: absolute tags set the running value (above 0 only) and, when
// stripping, are removed; relative tags are rewritten as absolute ones.
void ValueTags(std::string& text, std::string_view find, std::string_view rewriteAs,
               int32_t& running, bool removeAbsolute) {
  size_t from = 0;
  for (size_t pos; (pos = FindIgnoreCase(text, find, from)) != std::string::npos;) {
    const size_t valueAt = pos + kValueOffset;
    if (valueAt < text.size() && text[valueAt] >= '0' && text[valueAt] <= '9') {
      const size_t close = ClosingBackslash(text, valueAt);
      const int32_t n = TagValue(text, valueAt, close);
      if (n > 0) running = n;
      if (removeAbsolute) {
        text.erase(pos, close + 1 - pos);
      } else {
        from = close;
      }
      continue;
    }
    const size_t close = ClosingBackslash(text, valueAt + 1);
    const int64_t m = TagValue(text, valueAt + 1, close);
    const int64_t next = text[valueAt] == '+' ? running + m : running - m;
    if (next < std::numeric_limits<int32_t>::min() || next > std::numeric_limits<int32_t>::max()) {
      throw ErrorInfo{err::kOverflow, std::string(kSource)};
    }
    running = static_cast<int32_t>(next);
    text.replace(pos, close - pos, std::string(rewriteAs) + std::to_string(running));
    from = close;  // where the closing backslash was before the rewrite
  }
}

// Removes each tag from its backslash up to and including the next backslash after
// `endFrom` characters. A tag with no backslash after it stays, with the rest of the text.
void RemoveTags(std::string& text, std::string_view find, size_t endFrom, bool requireEnd) {
  for (size_t pos; (pos = FindIgnoreCase(text, find)) != std::string::npos;) {
    const size_t close =
        pos + endFrom < text.size() ? text.find('\\', pos + endFrom) : std::string::npos;
    if (close == std::string::npos) {
      if (requireEnd) RaiseMissingBackslash();
      return;
    }
    text.erase(pos, close + 1 - pos);
  }
}

void TrackPass(std::string& text, VoiceValues voice) {
  ValueTags(text, "\\pit=", "\\pit=", voice.pitch, false);
  ValueTags(text, "\\spd=", "\\spd=", voice.speed, false);
  ValueTags(text, "\\vol", "\\vol=", voice.volume, false);
}

// ORDER: pause, pitch, speed, emphasis, context, list, reset, character, volume.
void StripPass(std::string& text, VoiceValues voice) {
  RemoveTags(text, "\\pau=", kValueOffset, true);
  ValueTags(text, "\\pit=", "\\pit=", voice.pitch, true);
  ValueTags(text, "\\spd=", "\\spd=", voice.speed, true);
  RemoveTags(text, "\\emp\\", 1, false);
  RemoveTags(text, "\\ctx", 1, false);
  RemoveTags(text, "\\lst\\", 1, false);
  RemoveTags(text, "\\rst\\", 1, false);
  RemoveTags(text, "\\chr", 1, false);
  RemoveTags(text, "\\vol", 1, false);
}

}  // namespace

std::string ProcessSpeechTags(std::string_view text, bool strip, bool track, VoiceValues voice) {
  std::string out(text);
  if (out.find('\\') == std::string::npos) return out;
  if (track) TrackPass(out, voice);
  if (strip) StripPass(out, voice);
  return out;
}

}  // namespace sylvor
