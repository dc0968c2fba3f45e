#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/Narrator.h"
#include "platform/Views.h"
#include "settings/Configuration.h"
#include "settings/TextFade.h"

namespace sylvor {

// The pieces a display text is shown in: cut after "... ", else ". ", and ", ", each piece
// keeping its punctuation; a text without such a cut is one piece.
std::vector<std::string> CutPieces(std::string_view text);
// Where CutPieces' pieces lie in the text: [begin, end).
struct PieceRange {
  size_t begin;
  size_t end;
};
std::vector<PieceRange> PieceRanges(std::string_view text);

// Shows the ritual's text piece by piece, fading in and out, in the text window over the
// session window. A text keeps its schedule on the loop's clock: each piece starts when the one
// before it ends, and each fade level, hold and piece ends at its own time counted from the
// start of the text, so a late step is followed by the level due at that moment (those in
// between are never shown) and load on the machine never makes a text last longer.
class TextDisplay {
 public:
  TextDisplay(LabelWindowView& textForm, const View& sessionWindow, const Configuration& config,
              EventLoop& loop, const bool& stopRequested)
      : textForm_(textForm),
        sessionWindow_(sessionWindow),
        config_(config),
        loop_(loop),
        stopRequested_(stopRequested) {}

  // Reads each piece aloud as it appears, from now on (none: silent). Paced by the voice, a
  // piece stays, once faded in, until it has been said, then a breath, then it fades out.
  void SetNarrator(Narrator* narrator, bool paceByVoice) {
    narrator_ = narrator;
    paceByVoice_ = paceByVoice;
  }
  // Shows a display text (speech tags already removed), saying `spoken[i]` with the i-th piece
  // when there is a narrator; returns when it has been shown or the session is stopping.
  void ShowText(std::string_view text, const std::vector<Utterance>& spoken = {});
  // Centres the text window over the session window.
  void Center();
  // Shows the last piece again, dimmed, while the script waits for the user, so that what it
  // waits for stays readable; nothing when no piece has been shown yet.
  void KeepLastPiece();
  // Hides a piece kept by KeepLastPiece.
  void ReleaseLastPiece();

 private:
  // Shows one piece from `start`, fades it in, holds it and fades it out; returns when it
  // ends on schedule, or -1 when the session is stopping.
  int64_t ShowPiece(std::string_view piece, int64_t start, const Utterance* spoken);
  // Fades from `start` through `levels` levels, `from` and `step` apart: each frame shows the
  // level due at that moment. False when the session is stopping.
  bool Fade(int64_t start, int32_t levels, int32_t from, int32_t step);
  void SetGray(int32_t level);
  // Puts `caption` in the label and sizes and centres the window around it.
  void Place(const std::string& caption);

  LabelWindowView& textForm_;
  const View& sessionWindow_;
  const Configuration& config_;
  EventLoop& loop_;
  const bool& stopRequested_;
  Narrator* narrator_ = nullptr;
  bool paceByVoice_ = false;
  std::string lastPiece_;  // the last piece with words in it
  bool kept_ = false;
};

}  // namespace sylvor
