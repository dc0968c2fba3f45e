#include "support/qt/SoundServer.h"

#include <pulse/simple.h>

#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace sylvor::test {

namespace {

constexpr char kConfig[] =
    "load-module module-null-sink sink_name=out rate=16000 channels=1\n"
    "set-default-sink out\n"
    "load-module module-native-protocol-unix auth-anonymous=1 socket=%1/pulse.sock\n";

}  // namespace

SoundServer::SoundServer() {
  const QString program = QStandardPaths::findExecutable("pulseaudio");
  if (program.isEmpty()) {
    error_ = "pulseaudio is not installed";
    return;
  }
  const QString folder = QString::fromStdString(folder_.Path().string());
  folder_.Write("default.pa", QString(kConfig).arg(folder).toStdString());
  std::filesystem::create_directories(folder_.Path() / "home");
  std::filesystem::create_directories(folder_.Path() / "runtime");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", folder + "/home");
  env.insert("XDG_RUNTIME_DIR", folder + "/runtime");
  env.remove("PULSE_SERVER");
  server_.setProcessEnvironment(env);
  server_.setProcessChannelMode(QProcess::MergedChannels);
  server_.start(program, {"-n", "-F", folder + "/default.pa", "--daemonize=no",
                          "--exit-idle-time=-1", "--use-pid-file=no", "--disallow-exit"});
  const std::filesystem::path socket = folder_.Path() / "pulse.sock";
  for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) QThread::msleep(50);
  if (!std::filesystem::exists(socket)) {
    error_ = "pulseaudio did not start: " + server_.readAll().toStdString();
    return;
  }
  setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
  running_ = true;
}

SoundServer::~SoundServer() {
  unsetenv("PULSE_SERVER");
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    if (!server_.waitForFinished(3000)) server_.kill();
    server_.waitForFinished(1000);
  }
}

SoundRecorder::SoundRecorder() {
  const pa_sample_spec spec{PA_SAMPLE_S16LE, SoundServer::kRate, 1};
  const pa_buffer_attr attr{static_cast<uint32_t>(-1), 0, 0, 0,
                            static_cast<uint32_t>(SoundServer::kRate * 2 * kSliceMs / 1000)};
  int error = 0;
  stream_ = pa_simple_new(nullptr, "Sylvor tests", PA_STREAM_RECORD, "out.monitor", "Recording",
                          &spec, nullptr, &attr, &error);
  if (stream_ != nullptr) thread_ = std::thread([this] { Record(); });
}

SoundRecorder::~SoundRecorder() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (stream_ != nullptr) pa_simple_free(stream_);
}

void SoundRecorder::Record() {
  std::vector<int16_t> slice(SoundServer::kRate * kSliceMs / 1000);
  int error = 0;
  while (!stop_) {
    if (pa_simple_read(stream_, slice.data(), slice.size() * sizeof(int16_t), &error) < 0) return;
    int peak = 0;
    for (int16_t s : slice) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const std::lock_guard guard(lock_);
    slices_.push_back({Clock::now(), peak});
  }
}

std::vector<SoundRecorder::Slice> SoundRecorder::Slices() const {
  const std::lock_guard guard(lock_);
  return slices_;
}

SoundRecorder::Clock::time_point SoundRecorder::FirstLoud(const std::vector<Slice>& slices,
                                                          Clock::time_point from, int level) {
  for (const Slice& s : slices) {
    if (s.at >= from && s.peak > level) return s.at;
  }
  return Clock::time_point::max();
}

SoundRecorder::Clock::time_point SoundRecorder::FirstQuiet(const std::vector<Slice>& slices,
                                                           Clock::time_point from, int quietMs,
                                                           int level) {
  Clock::time_point start = Clock::time_point::max();
  for (const Slice& s : slices) {
    if (s.at < from) continue;
    if (s.peak > level) {
      start = Clock::time_point::max();
    } else if (start == Clock::time_point::max()) {
      start = s.at;
    } else if (s.at - start >= std::chrono::milliseconds(quietMs)) {
      return start;
    }
  }
  return Clock::time_point::max();
}

int64_t SoundRecorder::LoudMs(const std::vector<Slice>& slices, Clock::time_point from,
                              Clock::time_point to, int level) {
  int64_t ms = 0;
  for (const Slice& s : slices) {
    if (s.at >= from && s.at < to && s.peak > level) ms += kSliceMs;
  }
  return ms;
}

}  // namespace sylvor::test
