/*
 * Runs a private pulseaudio server for tests and records what is played to it. The constructor
 * writes a config into the scratch folder, forks and execs the server with its own HOME and
 * XDG_RUNTIME_DIR, waits for its socket, and only then sets PULSE_SERVER so later clients in this
 * process reach it. The destructor unsets PULSE_SERVER and stops the child. SoundRecorder connects
 * through the environment's server and opens a stream on the null sink's monitor; a thread appends
 * one peak per 10 ms slice under a lock. FirstLoud, FirstQuiet and LoudMs then scan a copy taken
 * with Slices.
 */
#include "support/qt/SoundServer.h"

#include <fcntl.h>
#include <pulse/simple.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace sylvor::test {

namespace {

// %1 becomes the scratch folder, so the socket lies at folder/pulse.sock, the path the constructor
// polls for. The sink's 16000 Hz and one channel match kRate and the recorder's sample spec;
// anonymous auth lets clients in without a cookie file.
constexpr char kConfig[] =
    "load-module module-null-sink sink_name=out rate=16000 channels=1\n"
    "set-default-sink out\n"
    "load-module module-native-protocol-unix auth-anonymous=1 socket=%1/pulse.sock\n";

}  // namespace

SoundServer::SoundServer() {
  // findExecutable searches PATH; an empty result leaves Running() false with the reason in
  // error_.
  const QString program = QStandardPaths::findExecutable("pulseaudio");
  if (program.isEmpty()) {
    error_ = "pulseaudio is not installed";
    return;
  }
  const std::string folder = folder_.Path().string();
  folder_.Write("default.pa", QString(kConfig).arg(QString::fromStdString(folder)).toStdString());
  // These become the child's HOME and XDG_RUNTIME_DIR, so the server keeps its state inside the
  // scratch folder.
  std::filesystem::create_directories(folder_.Path() / "home");
  std::filesystem::create_directories(folder_.Path() / "runtime");

  // Everything the child needs is made before the fork: after it, only exec is called.
  std::vector<std::string> args = {program.toStdString(),
                                   "-n",
                                   "-F",
                                   folder + "/default.pa",
                                   "--daemonize=no",
                                   "--exit-idle-time=-1",
                                   "--use-pid-file=no",
                                   "--disallow-exit"};
  // The own HOME and XDG_RUNTIME_DIR go first and the inherited ones are dropped, along with any
  // PULSE_SERVER, so the child cannot be pointed at some other server.
  std::vector<std::string> env = {"HOME=" + folder + "/home",
                                  "XDG_RUNTIME_DIR=" + folder + "/runtime"};
  for (char** var = environ; *var != nullptr; ++var) {
    const std::string_view entry(*var);
    if (!entry.starts_with("HOME=") && !entry.starts_with("XDG_RUNTIME_DIR=") &&
        !entry.starts_with("PULSE_SERVER=")) {
      env.emplace_back(entry);
    }
  }
  // The pointers lead into the strings' own buffers and end with the null that execve requires, so
  // args and env must outlive argv and envp until execve.
  const auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& s : strings) list.push_back(s.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<char*> argv = pointers(args);
  std::vector<char*> envp = pointers(env);
  const std::string log = folder + "/server.log";
  // O_CLOEXEC closes this descriptor at exec, but the dup2 copies on 1 and 2 do not carry that
  // flag, so the server's output lands in server.log.
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  server_ = fork();
  if (server_ == 0) {
    // The server ends with the test even when the test does not (a sanitizer stops it at its
    // first report).
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    // Reached only if execve failed; _exit skips the forked copy's atexit handlers and static
    // destructors.
    _exit(127);
  }
  // The parent keeps no copy of the log descriptor; the child has its own.
  if (output >= 0) close(output);
  if (server_ < 0) {
    error_ = "pulseaudio could not be started";
    return;
  }
  const std::filesystem::path socket = folder_.Path() / "pulse.sock";
  // Polls up to 100 times at 50 ms, about 5 s; a server that exits early never makes the socket,
  // and its log then goes into error_.
  for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) QThread::msleep(50);
  if (!std::filesystem::exists(socket)) {
    error_ = "pulseaudio did not start: " + folder_.Read("server.log");
    return;
  }
  setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
  running_ = true;
}

SoundServer::~SoundServer() {
  unsetenv("PULSE_SERVER");
  // -1 means no child was started, and kill(-1) would signal every process this user may reach.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  // Up to 60 checks at 50 ms, about 3 s, before SIGKILL; the final blocking waitpid reaps the
  // child so no zombie remains.
  for (int i = 0; i < 60; ++i) {
    if (waitpid(server_, nullptr, WNOHANG) == server_) return;
    QThread::msleep(50);
  }
  kill(server_, SIGKILL);
  waitpid(server_, nullptr, 0);
}

SoundRecorder::SoundRecorder() {
  const pa_sample_spec spec{PA_SAMPLE_S16LE, SoundServer::kRate, 1};
  // fragsize asks for reads of one slice: 16000 × 2 bytes × 10 / 1000 = 320 bytes of 16-bit mono;
  // maxlength -1 takes the library default.
  const pa_buffer_attr attr{static_cast<uint32_t>(-1), 0, 0, 0,
                            static_cast<uint32_t>(SoundServer::kRate * 2 * kSliceMs / 1000)};
  int error = 0;
  // "out.monitor" is the monitor source of the null sink named out in kConfig. On failure stream_
  // stays null, no thread starts and Recording() is false.
  stream_ = pa_simple_new(nullptr, "Sylvor tests", PA_STREAM_RECORD, "out.monitor", "Recording",
                          &spec, nullptr, &attr, &error);
  if (stream_ != nullptr) thread_ = std::thread([this] { Record(); });
}

SoundRecorder::~SoundRecorder() {
  // The thread sees stop_ only when its current read returns, about one slice later; the stream is
  // freed only after the join, so the thread never reads a freed stream.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (stream_ != nullptr) pa_simple_free(stream_);
}

void SoundRecorder::Record() {
  // 16000 × 10 / 1000 = 160 samples per slice.
  std::vector<int16_t> slice(SoundServer::kRate * kSliceMs / 1000);
  int error = 0;
  while (!stop_) {
    // A failed read ends the thread quietly; Slices then simply stops growing.
    if (pa_simple_read(stream_, slice.data(), slice.size() * sizeof(int16_t), &error) < 0) return;
    int peak = 0;
    // Widening to int before abs keeps -32768 from overflowing.
    for (int16_t s : slice) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const std::lock_guard guard(lock_);
    // The timestamp is when the read returned, so it trails the sound by up to the stream's
    // buffering.
    slices_.push_back({Clock::now(), peak});
  }
}

std::vector<SoundRecorder::Slice> SoundRecorder::Slices() const {
  const std::lock_guard guard(lock_);
  // Returns a copy, so callers scan without holding the lock while the thread keeps appending.
  return slices_;
}

SoundRecorder::Clock::time_point SoundRecorder::FirstLoud(const std::vector<Slice>& slices,
                                                          Clock::time_point from, int level) {
  for (const Slice& s : slices) {
    // Slices at exactly `from` count, and a peak equal to `level` is not loud.
    if (s.at >= from && s.peak > level) return s.at;
  }
  // time_point::max() means no loud slice was found.
  return Clock::time_point::max();
}

SoundRecorder::Clock::time_point SoundRecorder::FirstQuiet(const std::vector<Slice>& slices,
                                                           Clock::time_point from, int quietMs,
                                                           int level) {
  // start marks the first slice of the current quiet run, or max() when no run is open.
  Clock::time_point start = Clock::time_point::max();
  for (const Slice& s : slices) {
    if (s.at < from) continue;
    if (s.peak > level) {
      // A loud slice ends the run, and the count begins again at the next quiet slice.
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
    // Each loud slice in [from, to) counts as 10 ms: seven such slices give 70.
    if (s.at >= from && s.at < to && s.peak > level) ms += kSliceMs;
  }
  return ms;
}

}  // namespace sylvor::test
