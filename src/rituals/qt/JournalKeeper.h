#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/SessionEnding.h"
#include "rituals/RitualJournal.h"
#include "rituals/qt/ReflectionWindow.h"
#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// Writes each session the program ran into the journal, under the name of the ritual last
// loaded, and asks "How was it?" afterwards unless the program is quitting or `ask` says no.
class JournalKeeper {
 public:
  JournalKeeper(RitualsContext& context, std::function<bool()> ask)
      : context_(context), ask_(std::move(ask)) {}

  void RitualLoaded(const std::string& name) { ritual_ = name; }
  void SessionEnded(Instant start, int64_t seconds, SessionEnding ending);
  // The question after the last session while it is open.
  ReflectionWindow* Question() const { return question_; }

 private:
  RitualsContext& context_;
  std::function<bool()> ask_;
  std::string ritual_;
  QPointer<ReflectionWindow> question_;
};

}  // namespace sylvor
