#pragma once

#include <mpv/client.h>

#include <QObject>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/qt/MediaLibrary.h"

namespace sylvor {

// Owns one mpv handle. mpv's wakeup callback only posts to the Qt thread, which then drains
// the handle's events and hands each to the event handler; mpv's error messages go to the
// error output. Commands and properties are queued, never waited for, so that the Qt thread
// never waits on the player (a file that opens slowly, an address that does not answer); mpv
// runs them in order and answers with events. Destroying the handle stops playback first, so
// that it does not wait for buffered audio to drain.
class MpvHandle {
 public:
  using EventHandler = std::function<void(const mpv_event&)>;

  // `options` come after the program's own and may replace them.
  explicit MpvHandle(const MpvOptions& options);
  ~MpvHandle();
  MpvHandle(const MpvHandle&) = delete;
  MpvHandle& operator=(const MpvHandle&) = delete;

  mpv_handle* Get() const { return handle_; }
  // True when the sound goes to the program's own choice of outputs, not one named in the
  // options.
  bool OwnAudioOutput() const { return ownAudioOutput_; }
  void SetEventHandler(EventHandler handler) { handler_ = std::move(handler); }

  // Stops playback and returns when it has stopped.
  void StopNow();
  // Queues a command; its result comes back as a MPV_EVENT_COMMAND_REPLY with `reply` as its
  // reply_userdata. False when mpv refused it at once.
  bool Command(std::initializer_list<const char*> args, uint64_t reply = 0);
  void SetString(const char* name, const std::string& value);
  void SetDouble(const char* name, double value);
  void SetFlag(const char* name, bool value);
  void Observe(const char* name, mpv_format format);

 private:
  static void Wakeup(void* self);
  void DrainEvents();

  mpv_handle* handle_ = nullptr;
  bool ownAudioOutput_ = true;
  QObject context_;  // queued drains die with it
  std::atomic<bool> drainPosted_{false};
  EventHandler handler_;
};

}  // namespace sylvor
