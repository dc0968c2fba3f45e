#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// A ritual as a page or the Book of Shadows loads it: its spell script, video and word list.
struct RitualChoice {
  std::string name;
  std::string script;
  std::string video;
  std::string subliminals;
};

// About how many minutes the ritual takes with the user's preferences, run in virtual time
// within the default real-time budget; 0 when that ran out (the length is unknown).
int32_t EstimateMinutes(RitualsContext& context, const RitualChoice& ritual);
// The same on a thread of its own, so that the window stays responsive: `done` gets the minutes
// on the UI thread while `receiver` lives.
void EstimateMinutesLater(RitualsContext& context, const RitualChoice& ritual, QObject* receiver,
                          std::function<void(int32_t minutes)> done);

// Loads the ritual for "Start Ritual" (the shared load sequence) and puts the user's preferences
// on top; then estimates how long it takes (as EstimateMinutesLater) and tells the program and
// `done` what is loaded and how long it takes, unless another ritual was loaded meanwhile.
void LoadRitual(RitualsContext& context, const RitualChoice& ritual, QObject* receiver,
                std::function<void(int32_t minutes)> done = {});

// "Preview": runs `rows` unsaved as the ritual would run, in a session window on the screen
// sessions use; Escape ends it. `owner` comes back when it ends. Nothing happens without the
// program's loop and players in the context.
void PreviewRitual(RitualsContext& context, const std::vector<std::string>& rows, QWidget* owner);

// "about N min", or "length unknown" for 0.
QString AboutText(int32_t minutes);

}  // namespace sylvor
