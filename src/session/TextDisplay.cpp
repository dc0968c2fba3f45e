#include "session/TextDisplay.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "platform/Wait.h"

namespace sylvor {

namespace {

// How bright a kept piece is, of 255: plainly readable, yet quieter than a piece being shown.
constexpr int32_t kKeptLevel = 150;

// The breath after a piece said aloud before it fades, when the voice sets the pace.
constexpr int64_t kBreathMs = 400;

}  // namespace

std::vector<PieceRange> PieceRanges(std::string_view text) {
  std::vector<PieceRange> pieces;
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
      pieces.push_back({p, text.size()});
      return pieces;
    }
    pieces.push_back({p, cut});
    p = cut + 1;
    if (cut == text.size() - 1) return pieces;
  }
}

std::vector<std::string> CutPieces(std::string_view text) {
  std::vector<std::string> pieces;
  for (const PieceRange& range : PieceRanges(text)) {
    pieces.emplace_back(text.substr(range.begin, range.end - range.begin));
  }
  return pieces;
}

void TextDisplay::Center() {
  const Bounds session = sessionWindow_.Geometry();
  Bounds text = textForm_.Geometry();
  text.left = session.left + (session.width - text.width) / 2;
  text.top = session.top + (session.height - text.height) / 2;
  textForm_.SetGeometry(text);
}

void TextDisplay::SetGray(int32_t level) {
  textForm_.Label().SetForeColor(FadedColor(config_.SessionTextColor, level));
}

void TextDisplay::Place(const std::string& caption) {
  LabelView& label = textForm_.Label();
  label.SetCaption(caption);
  label.Move(100, 50);
  const Bounds labelBounds = label.Geometry();
  Bounds window = textForm_.Geometry();
  window.width = labelBounds.width + 200;
  window.height = labelBounds.height + 100;
  textForm_.SetGeometry(window);
  Center();
}

void TextDisplay::KeepLastPiece() {
  if (kept_ || lastPiece_.empty()) return;
  Place(lastPiece_);
  SetGray(kKeptLevel);
  textForm_.ShowOnTop();
  kept_ = true;
}

void TextDisplay::ReleaseLastPiece() {
  if (!kept_) return;
  kept_ = false;
  textForm_.SetVisible(false);
}

void TextDisplay::ShowText(std::string_view text, const std::vector<Utterance>& spoken) {
  kept_ = false;
  int64_t start = loop_.TickCount();
  const std::vector<std::string> pieces = CutPieces(text);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (stopRequested_) break;
    start = ShowPiece(pieces[i], start, i < spoken.size() ? &spoken[i] : nullptr);
    if (start < 0) break;
  }
  textForm_.SetVisible(false);
  if (stopRequested_ && narrator_ != nullptr) narrator_->Stop();
}

int64_t TextDisplay::ShowPiece(std::string_view piece, int64_t start, const Utterance* spoken) {
  const PieceFade fade = PieceFade::Of(config_);
  const std::string caption(TrimBlanks(piece));
  // Black first, so that the new caption is not seen before its fade.
  SetGray(0);
  Place(caption);
  if (caption.empty()) {
    textForm_.SetVisible(false);
  } else {
    lastPiece_ = caption;
    textForm_.ShowOnTop();
  }

  const bool speaking = narrator_ != nullptr && spoken != nullptr && !spoken->Silent();
  if (speaking) narrator_->Speak(*spoken);
  int64_t fadeOutStart = start + fade.FadeMs() + fade.holdMs;
  if (!Fade(start, fade.levels, 1, fade.step)) return -1;
  // Reading aloud may be switched off meanwhile, or the voice fail: the reading time sets the
  // pace again.
  if (speaking && narrator_ != nullptr && paceByVoice_ && !narrator_->Failed()) {
    // The voice's own length counts from the piece's start, as every time of the text does;
    // a voice that does not tell it is waited for.
    while (narrator_ != nullptr && narrator_->Speaking() && narrator_->KnownLengthMs() < 0 &&
           !stopRequested_) {
      loop_.WaitForEvents(EventLoop::kNoDeadline);
    }
    if (stopRequested_) return -1;
    const int64_t length = narrator_ != nullptr ? narrator_->KnownLengthMs() : -1;
    fadeOutStart =
        (length >= 0 ? std::max(start + fade.FadeMs(), start + length) : loop_.TickCount()) +
        kBreathMs;
  }
  if (!WaitUntil(loop_, stopRequested_, fadeOutStart) ||
      !Fade(fadeOutStart, fade.levels, 255, -fade.step)) {
    return -1;
  }
  return fadeOutStart + fade.FadeMs();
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
