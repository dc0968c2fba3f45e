#include "session/TextDisplay.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "platform/Wait.h"

namespace sylvor {

namespace {

// The levels of a fade in steps of `step` (1 to 255), from 1 up or from 255 down.
int32_t FadeLevels(int32_t step) {
  return 254 / step + 1;
}

}  // namespace

std::vector<std::string> CutPieces(std::string_view text) {
  std::vector<std::string> pieces;
  size_t p = 0;
  while (true) {
    constexpr size_t npos = std::string_view::npos;
    const size_t ellipsis = text.find("... ", p);
    // While a "... " lies ahead, ". " is no cut point.
    const size_t stop = ellipsis == npos ? text.find(". ", p) : npos;
    const size_t comma = text.find(", ", p);
    size_t cut = std::min({ellipsis == npos ? npos : ellipsis + 3, stop == npos ? npos : stop + 1,
                           comma == npos ? npos : comma + 1});
    if (cut == npos) {
      pieces.emplace_back(text.substr(p));
      return pieces;
    }
    pieces.emplace_back(text.substr(p, cut - p));
    p = cut + 1;
    if (cut == text.size() - 1) return pieces;
  }
}

void TextDisplay::Center() {
  const Bounds session = sessionWindow_.Geometry();
  Bounds text = textForm_.Geometry();
  text.left = session.left + (session.width - text.width) / 2;
  text.top = session.top + (session.height - text.height) / 2;
  textForm_.SetGeometry(text);
}

void TextDisplay::SetGray(int32_t level) {
  // From black up to the text colour; white gives the grey levels themselves.
  const int32_t color = config_.SessionTextColor;
  const auto channel = [level, color](int shift) {
    return ((color >> shift) & 0xFF) * level / 255;
  };
  textForm_.Label().SetForeColor(channel(0) + 256 * channel(8) + 65536 * channel(16));
}

void TextDisplay::ShowText(std::string_view text) {
  int64_t start = loop_.TickCount();
  for (const std::string& piece : CutPieces(text)) {
    if (stopRequested_) break;
    start = ShowPiece(piece, start);
    if (start < 0) break;
  }
  textForm_.SetVisible(false);
}

int64_t TextDisplay::ShowPiece(std::string_view piece, int64_t start) {
  const int32_t step = config_.Value(Setting::sliderTextFadeSpeed);
  const std::string caption(TrimBlanks(piece));
  LabelView& label = textForm_.Label();
  label.SetCaption(caption);
  SetGray(0);
  label.Move(100, 50);
  const Bounds labelBounds = label.Geometry();
  Bounds window = textForm_.Geometry();
  window.width = labelBounds.width + 200;
  window.height = labelBounds.height + 100;
  textForm_.SetGeometry(window);
  Center();
  if (caption.empty()) {
    textForm_.SetVisible(false);
  } else {
    textForm_.ShowOnTop();
  }

  const int32_t levels = FadeLevels(step);
  const int64_t fadeMs = int64_t{levels} * kFadeStepMs;
  const int64_t holdMs =
      config_.Value(Setting::chkTextOnly) == 1 ? config_.Value(Setting::sliderTextSpeed) : 0;
  const int64_t fadeOutStart = start + fadeMs + holdMs;
  if (!Fade(start, levels, 1, step) || !WaitUntil(loop_, stopRequested_, fadeOutStart) ||
      !Fade(fadeOutStart, levels, 255, -step)) {
    return -1;
  }
  return fadeOutStart + fadeMs;
}

bool TextDisplay::Fade(int64_t start, int32_t levels, int32_t from, int32_t step) {
  while (!stopRequested_) {
    const int64_t due = std::max<int64_t>(loop_.TickCount() - start, 0) / kFadeStepMs;
    if (due >= levels) return true;
    SetGray(from + static_cast<int32_t>(due) * step);
    WaitUntil(loop_, stopRequested_, start + (due + 1) * kFadeStepMs);
  }
  return false;
}

}  // namespace sylvor
