// Whole sessions in real Qt windows (offscreen, so the picture is not drawn) with the libmpv
// players playing generated media, silently or to a sound server of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <string>

#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSessionViewFactory.h"
#include "platform/qt/SessionPlayers.h"
#include "platform/qt/mpv/MpvLibrary.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/Program.h"
#include "session/SessionWindow.h"
#include "support/MediaFiles.h"
#include "support/SessionFixtures.h"
#include "support/TempFolder.h"
#include "support/qt/SoundServer.h"

namespace sylvor {
namespace {

// A video session over the libmpv players; what the session's message boxes say is recorded.
// Nothing is heard unless `options` choose an audio output.
class MediaSession {
 public:
  explicit MediaSession(MpvOptions options = {})
      : program(test::MakeProgramFolder(folder), loop, recording.dialogs),
        options_(std::move(options)) {
    if (std::ranges::none_of(options_, [](const auto& option) { return option.first == "ao"; })) {
      options_.push_back({"ao", "null"});
    }
    RecordScreenSize(program.screen, FixedDisplay(1024, 768));
    Configuration& config = program.config;
    test::OnlyTheInduction(config, {Setting::chkEnableVideo});
    config.SetValue(Setting::chkTextOnly, 1);
  }

  void Run(const std::string& script, const std::string& video) {
    program.config.InductionFile = folder.Write("script.txt", script).string();
    program.config.SetValue(Setting::chkEnableVideo, video.empty() ? 0 : 1);
    program.config.VideoFile = video;
    session =
        std::make_unique<SessionWindow>(program.ForSession(), SessionLaunch{0, false}, factory);
    session->Run();
  }

  test::TempFolder folder;
  QtEventLoop loop;
  VirtualPlatform recording;
  Program program;
  test::NoMainWindow mainControl;
  int playersMade = 0;
  MpvOptions options_;
  QtSessionViewFactory factory{nullptr, mainControl, [this](QWidget* window) {
                                 return MakeSessionPlayers(
                                     window, recording.dialogs, {},
                                     [this] {
                                       ++playersMade;
                                       return &MpvMediaLibrary();
                                     },
                                     options_);
                               }};
  std::unique_ptr<SessionWindow> session;
};

struct VideoSample {
  std::string file;
  double rate = 0;
  int32_t volume = 0, balance = 0;
  Bounds bounds;
  bool visible = false;
  int32_t state = 0;
  double duration = 0;
};

TEST(MediaSession, HiddenVideoComesBackWithItsState) {
  MediaSession s;
  ASSERT_TRUE(test::GenerateMedia(s.folder.Path() / "videos" / "clip.mkv",
                                  "-f lavfi -i testsrc=size=160x120:rate=25:duration=2 "
                                  "-c:v mjpeg -pix_fmt yuvj444p"));
  VideoSample before, after;
  bool hidden = false;
  // Samples the video player while the script pauses, before the hide and after the show.
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (!s.session) return;
    const MediaPlayer& video = s.session->Player(MediaPlayerId::kVideo);
    if (!video.Visible()) {
      hidden = hidden || !before.file.empty();
      return;
    }
    VideoSample& sample = hidden ? after : before;
    sample = {video.FileName(), video.Rate(),    video.Volume(),    video.Balance(),
              video.Geometry(), video.Visible(), video.PlayState(), video.Duration()};
  });
  sampler.start(20);
  s.Run(
      "<vidrate> 150\r\n<vidvol> -300\r\n<vidbal> 50\r\n<vidzoom> 50\r\n<pause> 800\r\n"
      "<vidstat> hide\r\n<pause> 300\r\n<vidstat> show\r\n<pause> 800\r\n",
      "clip.mkv");

  EXPECT_TRUE(hidden);
  EXPECT_EQ(before.file, (s.folder.Path() / "videos" / "clip.mkv").string());
  EXPECT_EQ(before.rate, 1.5);
  EXPECT_EQ(before.volume, -300);
  EXPECT_EQ(before.balance, 1800);
  EXPECT_EQ(before.bounds.width, 1024 * 15 * 90 / 100 / 2);
  for (const VideoSample* sample : {&before, &after}) {
    EXPECT_EQ(sample->state, MediaPlayer::kPlaying);
    EXPECT_NEAR(sample->duration, 2.0, 0.05);
  }
  EXPECT_EQ(after.file, before.file);
  EXPECT_EQ(after.rate, before.rate);
  EXPECT_EQ(after.volume, before.volume);
  EXPECT_EQ(after.balance, before.balance);
  EXPECT_EQ(after.bounds, before.bounds);
}

TEST(MediaSession, KeysOverTheVideoReachTheSession) {
  MediaSession s;
  ASSERT_TRUE(test::GenerateMedia(s.folder.Path() / "videos" / "clip.mkv",
                                  "-f lavfi -i testsrc=size=160x120:rate=25:duration=5 "
                                  "-c:v mjpeg -pix_fmt yuvj444p"));
  // Escape typed over the video's own widget, as a user with the pointer over it would.
  QTimer::singleShot(500, [] {
    for (QWidget* widget : QApplication::allWidgets()) {
      if (widget->objectName() == "MediaPlayer1") {
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widget, &escape);
      }
    }
  });
  s.Run("<pause> 60000\r\n<set 1> reached\r\n", "clip.mkv");
  EXPECT_EQ(s.program.state.variables[1], "");  // the pause ended the session
  EXPECT_LT(s.session->Player(MediaPlayerId::kVideo).PlayState(), MediaPlayer::kPlaying);
}

// How many video widgets the session window holds now.
int VideoWidgets() {
  int count = 0;
  for (QWidget* widget : QApplication::allWidgets())
    count += widget->objectName() == "MediaPlayer1";
  return count;
}

TEST(MediaSession, MakesOnlyThePlayersItPlaysAFileWithAndFreesThemAtItsEnd) {
  struct Case {
    const char* name;
    const char* script;
    const char* video;
    int playersMade;
    int videoWidgets;
  };
  const Case cases[] = {
      {"script only", "<pause> 300\r\n", "", 0, 0},
      {"video", "<pause> 300\r\n", "clip.mkv", 1, 1},
      {"video and a sound", "<sound> bell.wav\r\n<pause> 300\r\n", "clip.mkv", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MediaSession s;
    ASSERT_TRUE(test::GenerateMedia(s.folder.Path() / "videos" / "clip.mkv",
                                    "-f lavfi -i testsrc=size=160x120:rate=25:duration=2 "
                                    "-c:v mjpeg -pix_fmt yuvj444p"));
    ASSERT_TRUE(test::GenerateMedia(s.folder.Path() / "sounds" / "bell.wav",
                                    "-f lavfi -i sine=frequency=440:duration=0.2"));
    int widgetsDuring = -1;
    QTimer::singleShot(100, [&] { widgetsDuring = VideoWidgets(); });
    s.Run(c.script, c.video);
    EXPECT_EQ(s.playersMade, c.playersMade);
    EXPECT_EQ(widgetsDuring, c.videoWidgets);
    s.session.reset();
    EXPECT_EQ(VideoWidgets(), 0);
  }
}

// A ritual's soundscape and bell as a user hears them: played by libmpv to the sound server and
// recorded from its output. The soundscape is quiet and the bell loud, so that each is told
// apart in the recording.
TEST(MediaSession, TheSoundscapeAndTheBellAreHeardWhereTheyPlayAndNothingElse) {
  test::SoundServer server;
  if (!server.Running()) GTEST_SKIP() << server.Error();
  MediaSession s(MpvOptions{{"ao", "pulse"}});
  ASSERT_TRUE(test::GenerateMedia(s.folder.Path() / "audio" / "night.ogg",
                                  "-f lavfi -i 'aevalsrc=0.05*sin(2*PI*220*t):s=44100:d=20' "
                                  "-c:a libvorbis"));
  ASSERT_TRUE(test::GenerateMedia(s.folder.Path() / "sounds" / "bell.wav",
                                  "-f lavfi -i 'aevalsrc=0.8*sin(2*PI*880*t):s=44100:d=0.3'"));
  s.program.config.SetValue(Setting::chkEnableAudio, 1);
  s.program.config.AudioFile = "night.ogg";
  s.program.config.SetValue(Setting::volBackground, 0);
  test::SoundRecorder recorder;
  ASSERT_TRUE(recorder.Recording());
  using Clock = test::SoundRecorder::Clock;
  using std::chrono::milliseconds;
  QTest::qWait(500);  // the recording's first moments: nothing plays yet

  const Clock::time_point start = Clock::now();
  s.Run(
      "<pause> 1500\r\n<sound> bell.wav\r\n<pause> 1500\r\n<backstat> pause\r\n"
      "<pause> 1500\r\n",
      "");
  const Clock::time_point end = Clock::now();
  QTest::qWait(500);
  const auto slices = recorder.Slices();
  const auto ms = [](Clock::duration d) {
    return std::chrono::duration_cast<milliseconds>(d).count();
  };

  // Silent before the session.
  ASSERT_FALSE(slices.empty());
  EXPECT_EQ(test::SoundRecorder::LoudMs(slices, slices.front().at, start), 0);
  // The soundscape from soon after the start, without a gap, until the script paused it.
  const Clock::time_point heard = test::SoundRecorder::FirstLoud(slices, start);
  ASSERT_LT(heard, end);
  // Soon: a sanitizer build on a busy machine takes a second or so to open its players.
  EXPECT_LT(ms(heard - start), 2000);
  const Clock::time_point paused = end - milliseconds(1500);
  EXPECT_GE(test::SoundRecorder::LoudMs(slices, heard, paused - milliseconds(200)),
            ms(paused - milliseconds(200) - heard) * 9 / 10);
  // Then nothing, in the session's last pause and after its end.
  EXPECT_EQ(test::SoundRecorder::LoudMs(slices, paused + milliseconds(300), Clock::now()), 0);
  // The bell once, as long as it lasts, well above the soundscape, a second and a half in.
  constexpr int kBell = 8000;
  const Clock::time_point bell = test::SoundRecorder::FirstLoud(slices, start, kBell);
  ASSERT_LT(bell, end);
  EXPECT_GE(ms(bell - start), 1500);
  EXPECT_LT(bell, paused);
  EXPECT_NEAR(test::SoundRecorder::LoudMs(slices, start, end, kBell), 300, 100);
  EXPECT_EQ(test::SoundRecorder::LoudMs(slices, bell + milliseconds(600), end, kBell), 0);
}

TEST(MediaSession, NothingAtTheStartWaitsForAnAddressThatDoesNotAnswer) {
  // A server that takes connections and never answers; the player would give up after 30 s.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const std::string address = "http://127.0.0.1:" + std::to_string(silent.serverPort());
  MediaSession s(MpvOptions{{"network-timeout", "30"}});
  s.program.config.SetValue(Setting::chkEnableAudio, 1);
  s.program.config.AudioFile = address + "/chant.mp3";
  QElapsedTimer clock;
  int64_t shownAfter = -1;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (shownAfter < 0 && s.session && s.session->SessionWindowVisible()) {
      shownAfter = clock.elapsed();
    }
  });
  watch.start(5);
  clock.start();
  s.Run("<pause> 300\r\n", address + "/visual.avi");
  // Shown while the addresses were still opening, long before the players gave up.
  EXPECT_GE(shownAfter, 0);
  EXPECT_LT(shownAfter, 30000);
}

TEST(MediaSession, AFlashAnimationIsReportedOncePerSession) {
  MediaSession s;
  s.Run("<vidfile> http://127.0.0.1:9/spin.swf\r\n<vidstat> play\r\n", "intro.swf");
  std::vector<std::string> messages;
  for (const std::string& line : s.recording.recorder.Lines()) {
    if (line.find("\tmessage\t") != std::string::npos) messages.push_back(line);
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Flash animations are not supported in this build"),
            std::string::npos);
  EXPECT_NE(messages[0].find("intro.swf"), std::string::npos);
}

}  // namespace
}  // namespace sylvor
