/*
 * Words skips empty parts, so no double blanks appear. Silent holds only when there is no
 * recording, no words and no positive pause.
 */
#include "platform/Narrator.h"

#include <algorithm>

namespace sylvor {

std::string Utterance::Words() const {
  std::string words;
  for (const SpeechPart& part : parts) {
    if (part.words.empty()) continue;
    if (!words.empty()) words += ' ';
    words += part.words;
  }
  return words;
}

bool Utterance::Silent() const {
  return recording.empty() && std::ranges::all_of(parts, [](const SpeechPart& part) {
           return part.words.empty() && part.pauseMs <= 0;
         });
}

}  // namespace sylvor
