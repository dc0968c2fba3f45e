#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/Views.h"
#include "settings/Configuration.h"

namespace sylvor {

// How long one step of a fade is held: one display frame, so that a fade is seen.
inline constexpr int32_t kFadeStepMs = 16;

// The pieces a display text is shown in: cut after "... ", else ". ", and ", ", each piece
// keeping its punctuation; a text without such a cut is one piece.
std::vector<std::string> CutPieces(std::string_view text);

// Shows the ritual's text piece by piece, fading in and out, in the text window over the
// session window.
class TextDisplay {
 public:
  TextDisplay(LabelWindowView& textForm, const View& sessionWindow, const Configuration& config,
              EventLoop& loop, const bool& stopRequested)
      : textForm_(textForm),
        sessionWindow_(sessionWindow),
        config_(config),
        loop_(loop),
        stopRequested_(stopRequested) {}

  // Shows a display text (speech tags already removed); returns when it has been shown or the
  // session is stopping.
  void ShowText(std::string_view text);
  // Centres the text window over the session window.
  void Center();

 private:
  // Shows one piece and fades it in, holds it and fades it out; false when stopped.
  bool ShowPiece(std::string_view piece);
  void SetGray(int32_t level);

  LabelWindowView& textForm_;
  const View& sessionWindow_;
  const Configuration& config_;
  EventLoop& loop_;
  const bool& stopRequested_;
};

}  // namespace sylvor
