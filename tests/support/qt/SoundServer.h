#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

struct pa_simple;

namespace sylvor::test {

// A PulseAudio server of the test's own, on a socket in a scratch folder, whose only output is a
// null sink of one 16 kHz channel: what is played to it can be recorded from its monitor. The
// server's address is put in PULSE_SERVER for this process while it runs. It is started with
// fork and exec, which the thread sanitizer follows; it loses track of the test's own locking
// after QProcess starts a process its own way.
class SoundServer {
 public:
  static constexpr int kRate = 16000;

  SoundServer();
  ~SoundServer();
  // False when pulseaudio is missing or did not start (the reason in Error()).
  bool Running() const { return running_; }
  const std::string& Error() const { return error_; }

 private:
  TempFolder folder_;
  pid_t server_ = -1;
  bool running_ = false;
  std::string error_;
};

// Records the sound server's output from its start: each slice of kSliceMs with the moment it
// came in.
class SoundRecorder {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kSliceMs = 10;

  SoundRecorder();
  ~SoundRecorder();
  bool Recording() const { return stream_ != nullptr; }

  struct Slice {
    Clock::time_point at;
    int peak;  // the loudest sample's size
  };
  std::vector<Slice> Slices() const;
  // The first slice after `from` whose peak is above `level`, or the end.
  static Clock::time_point FirstLoud(const std::vector<Slice>& slices, Clock::time_point from,
                                     int level = kLoud);
  // The first slice after `from` from which it stays below `level` for `quietMs`.
  static Clock::time_point FirstQuiet(const std::vector<Slice>& slices, Clock::time_point from,
                                      int quietMs, int level = kLoud);
  // Milliseconds of slices above `level` between two moments.
  static int64_t LoudMs(const std::vector<Slice>& slices, Clock::time_point from,
                        Clock::time_point to, int level = kLoud);

  static constexpr int kLoud = 300;

 private:
  void Record();
  pa_simple* stream_ = nullptr;
  std::atomic<bool> stop_{false};
  mutable std::mutex lock_;
  std::vector<Slice> slices_;
  std::thread thread_;
};

}  // namespace sylvor::test
