#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Bounds.h"
#include "platform/MediaPlayer.h"
#include "platform/Views.h"

namespace sylvor {

// How StartVideo treats the video player.
enum class VideoStart {
  kStart,      // open a file with the configured rate, volume, balance and zoom, then save
  kRestore,    // bring back the saved state of a hidden video
  kSaveState,  // record the player's state as it is now
};

// The popup subliminals, and the phrase flashers at the window's edges.
enum class SubliminalKind { kPopups, kPhrases };

// The timing of the popup subliminals, in milliseconds and cycles.
struct SubliminalTiming {
  int32_t cycleTime = 0;         // SubCycleTime
  int32_t cyclesPerMessage = 1;  // SubCyclesPerMessage
  int32_t showTime = 0;          // SubShowTime
};

// What the script engine asks of the session it runs in.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Shows a <chant> text and returns when it has been shown (or the session is stopping).
  virtual void ShowText(std::string_view text) = 0;
  // The script waits for the user (a key) from AwaitUser(true) until AwaitUser(false): the
  // session keeps what it waits for readable meanwhile. Either call may come more than once.
  virtual void AwaitUser(bool waiting) = 0;
  // Ends the program (the main window closes for good).
  virtual void ExitProgram() = 0;
  virtual bool SessionWindowVisible() = 0;
  virtual void HideSessionWindow() = 0;

  virtual MediaPlayer& Player(MediaPlayerId player) = 0;
  virtual FlashPlayer& Flash() = 0;
  virtual TonePlayer& Tone() = 0;
  // The session window's place; zooms are relative to it.
  virtual Bounds WindowGeometry() = 0;
  virtual View& CustomBox() = 0;
  // The left (0) and right (1) flasher bar.
  virtual ShapeView& FlasherBar(int index) = 0;

  // Starts or stops the popups or the phrase flashers, with their windows.
  virtual void ShowSubliminals(SubliminalKind kind, bool on) = 0;
  virtual SubliminalTiming& Timing() = 0;
  // Shows a picture file centred at a point given in percent of the window, for `milliseconds`;
  // false when the file is not a picture.
  virtual bool ShowPicture(const std::string& path, int32_t milliseconds, int32_t xPercent,
                           int32_t yPercent) = 0;

  virtual void StartVideo(const std::string& name, VideoStart mode) = 0;
  virtual bool VideoIsFlash() = 0;
  // Fetches an http or https address into `file`; false when that failed.
  virtual bool Download(const std::string& url, const std::filesystem::path& file) = 0;
};

}  // namespace sylvor
