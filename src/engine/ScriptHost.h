#pragma once

#include <string>

namespace sylvor {

// The session's three media players.
enum class MediaPlayerId { kBackground, kCustom, kVideo };

// What the script engine asks of the session window and of the program around it.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Shows a <chant> text and returns when it has been shown (or the session is stopping).
  virtual void ShowText(const std::string& text) = 0;
  // Ends the program (the main window closes for good).
  virtual void ExitProgram() = 0;
  virtual bool SessionWindowVisible() = 0;
  virtual void HideSessionWindow() = 0;
  // The length and the play position, in seconds, of a player's media.
  virtual double MediaDuration(MediaPlayerId player) = 0;
  virtual double MediaPosition(MediaPlayerId player) = 0;
};

}  // namespace sylvor
