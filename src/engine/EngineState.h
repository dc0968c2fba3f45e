#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/Sections.h"

namespace sylvor {

// Keyboard state written by the session's key events and read by the key commands.
struct KeyboardState {
  std::string lastKey;
  bool keyBufferOn = false;
  std::string watchedKey;
  bool watchedKeyDown = false;
  // The last named key pressed since the latest <chant> began: the user answering the prompt
  // before its wait starts. The next <getkey> takes it instead of waiting; <keybuffer> and each
  // <chant> start it afresh.
  std::string earlyKey;
  // An <if keypressed=> found the watched key up, so the <pause> after it waits for the user.
  bool pollingWatchedKey = false;
};

// Where a text comes from: its script's name and line.
struct TextOrigin {
  std::string script;
  int32_t line = 0;
};

// The user's values that scripts read and change; they last for the program run.
struct UserValues {
  std::string name;
  std::string gender;
  std::string trigger;
  int16_t age = 0;
};

// The run state of the script engine, one set for the program.
struct EngineState {
  bool stopRequested = false;
  // The program is ending (<exit>, Quit): unlike a stop, which the end of an interactive run or
  // of a session clears, it ends every run and every wait for good.
  bool quitRequested = false;
  void RequestQuit() { quitRequested = stopRequested = true; }
  // Clears a stop request, but never the stop of a quitting program.
  void ClearStop() { stopRequested = quitRequested; }
  // Escape was pressed since the session began (the journal tells an Escape from an end).
  bool escapePressed = false;
  KeyboardState keys;
  // The <chant> being shown, so that the session finds the author's recordings of its pieces.
  TextOrigin chantOrigin;
  std::array<std::string, 256> variables;
  UserValues user;
  std::string yesNoAnswer;
  std::string textAnswer;
  std::string voiceAnswer;
  SectionTables sections;

  // Random numbers. Reseeding from the clock mixes the tick count into the generator, so two
  // reseeds at the same moment still give different numbers.
  std::mt19937_64 random;
  void SetSeed(uint64_t seed) { random.seed(seed); }
  void Reseed(int64_t tick) {
    random.seed(random() ^ (static_cast<uint64_t>(tick) * 0x9E3779B97F4A7C15ULL));
  }
  // A number in [0, 1).
  double NextRandom() { return std::generate_canonical<double, 53>(random); }
};

}  // namespace sylvor
