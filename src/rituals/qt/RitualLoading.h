#pragma once

#include <QWidget>
#include <cstdint>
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

// About how many minutes the ritual takes with the user's preferences, run in virtual time.
int32_t EstimateMinutes(RitualsContext& context, const RitualChoice& ritual);

// Loads the ritual for "Start Ritual" (the shared load sequence), puts the user's preferences
// on top and tells the program what is loaded and how long it takes. Returns the minutes.
int32_t LoadRitual(RitualsContext& context, const RitualChoice& ritual);

// "Preview": runs `rows` unsaved as the ritual would run, in a session window on the screen
// sessions use; Escape ends it. `owner` comes back when it ends. Nothing happens without the
// program's loop and players in the context.
void PreviewRitual(RitualsContext& context, const std::vector<std::string>& rows, QWidget* owner);

// "about N min"
QString AboutText(int32_t minutes);

}  // namespace sylvor
