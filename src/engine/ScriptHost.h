#pragma once

#include <filesystem>
#include <string>

namespace sylvor {

struct SessionViews;
class Subliminals;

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

  // The session's windows, players and pictures, for the media and effect commands.
  virtual SessionViews& Views() = 0;
  // The popup subliminals and phrase flashers with their timers.
  virtual Subliminals& SubliminalDisplay() = 0;
  // StartVideo with the session's settings and video state.
  virtual void StartVideo(const std::string& name, bool& save, bool& restore) = 0;
  virtual bool VideoIsFlash() = 0;
  // Fetches an http or https address into `file`; false when that failed.
  virtual bool Download(const std::string& url, const std::filesystem::path& file) = 0;
};

}  // namespace sylvor
