// The libmpv players on generated media, measured: levels of each channel, lengths of what was
// played, positions and durations. mpv writes what it plays into a WAV file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/MediaAddress.h"
#include "platform/Wait.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/SessionPlayers.h"
#include "platform/qt/mpv/MpvLibrary.h"
#include "platform/qt/mpv/MpvPlayer.h"
#include "platform/virtual/VirtualPlatform.h"
#include "support/MediaFiles.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

// This matches the audio-samplerate forced on every rendered output, so a channel's sample count
// divided by it gives seconds; 96000 samples are 2.0 s.
constexpr double kRate = 48000;
// A player that never ends fails the test instead of holding it.
constexpr int64_t kGiveUpMs = 60000;

// Media are generated once per suite into one shared folder held by media_. Each test gets its own
// folder_ for outputs and its own QtEventLoop to wait on.
class MpvPlayerTest : public ::testing::Test {
 protected:
  // lavfi sine sources give a 2 s and a 0.3 s tone at 440 Hz and 48 kHz, and the length checks
  // below rest on these lengths.
  static void SetUpTestSuite() {
    media_ = new test::TempFolder;
    ASSERT_TRUE(test::GenerateMedia(Media("tone.wav"),
                                    "-f lavfi -i sine=frequency=440:duration=2 -ar 48000"));
    ASSERT_TRUE(test::GenerateMedia(Media("short.wav"),
                                    "-f lavfi -i sine=frequency=440:duration=0.3 -ar 48000"));
  }
  // The media folder is deleted once, after the last test of the suite.
  static void TearDownTestSuite() { delete media_; }
  static std::string Media(const char* name) { return (media_->Path() / name).string(); }

  // Plays a file to its end into a WAV file and returns its channels.
  std::vector<std::vector<float>> Render(const std::string& file,
                                         const std::function<void(MediaPlayer&)>& setup,
                                         MpvOptions options = {}) {
    // renders_ numbers the outputs, so several renders in one test write out1.wav, out2.wav and so
    // on instead of overwriting each other.
    const std::string out =
        (folder_.Path() / ("out" + std::to_string(++renders_) + ".wav")).string();
    // These options are appended after the caller's. The pcm output writes what is played into out
    // with a WAV header, in stereo at 48000 Hz, so that levels and lengths can be compared between
    // renders.
    options.insert(options.end(), {{"ao", "pcm"},
                                   {"ao-pcm-file", out},
                                   {"ao-pcm-waveheader", "yes"},
                                   {"audio-channels", "stereo"},
                                   {"audio-samplerate", "48000"}});
    {
      // The block ends the player's life before ReadFloatWav reads the file the player wrote.
      MpvPlayer player(options);
      // setup runs before SetFileName, so volume, balance, rate or play count is already set when
      // playing starts.
      setup(player);
      player.SetFileName(file);
      WaitWhilePlaying(player);
    }
    return test::ReadFloatWav(out);
  }

  void WaitWhilePlaying(const MediaPlayer& player) {
    // Each WaitForEvents is bounded by giveUp, so a player that never leaves kPlaying holds the
    // test for at most 60 s.
    const int64_t giveUp = loop_.TickCount() + kGiveUpMs;
    while (player.PlayState() == MediaPlayer::kPlaying && loop_.TickCount() < giveUp) {
      loop_.WaitForEvents(giveUp);
    }
    // A fatal assertion in a helper returns only from the helper, so the calling test goes on with
    // its own checks.
    ASSERT_NE(player.PlayState(), MediaPlayer::kPlaying) << "the player never ended";
  }

  static test::TempFolder* media_;
  test::TempFolder folder_;
  QtEventLoop loop_;
  int renders_ = 0;
};

test::TempFolder* MpvPlayerTest::media_ = nullptr;

TEST_F(MpvPlayerTest, VolumeIsInHundredthsOfADecibelBelowTheLoudest) {
  // Volume 0 is the reference level. Each quieter render must differ from it on both channels by
  // volume/100 dB within 0.05 dB; -2000, for example, gives -20 dB.
  const auto loudest = Render(Media("tone.wav"), [](MediaPlayer& p) { p.SetVolume(0); });
  ASSERT_EQ(loudest.size(), 2u);
  for (const int32_t volume : {-600, -2000, -5000}) {
    const auto quieter =
        Render(Media("tone.wav"), [volume](MediaPlayer& p) { p.SetVolume(volume); });
    ASSERT_EQ(quieter.size(), 2u);
    EXPECT_NEAR(test::LevelDb(quieter[0]) - test::LevelDb(loudest[0]), volume / 100.0, 0.05)
        << "volume " << volume;
    EXPECT_NEAR(test::LevelDb(quieter[1]) - test::LevelDb(loudest[1]), volume / 100.0, 0.05)
        << "volume " << volume;
  }
}

TEST_F(MpvPlayerTest, BalanceTakesHundredthsOfADecibelOffTheOtherChannel) {
  const auto centre = Render(Media("tone.wav"), [](MediaPlayer&) {});
  struct Case {
    int32_t balance;
    double leftDb, rightDb;
  };
  // A negative balance lowers the right channel and a positive one the left, by the balance
  // divided by 100 dB. For example, 1800 leaves the right channel as it was and lowers the left by
  // 18 dB.
  for (const Case& c :
       {Case{-3600, 0, -36}, Case{3600, -36, 0}, Case{-1000, 0, -10}, Case{1800, -18, 0}}) {
    const auto out = Render(Media("tone.wav"), [&c](MediaPlayer& p) { p.SetBalance(c.balance); });
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(test::LevelDb(out[0]) - test::LevelDb(centre[0]), c.leftDb, 0.05)
        << "balance " << c.balance;
    EXPECT_NEAR(test::LevelDb(out[1]) - test::LevelDb(centre[1]), c.rightDb, 0.05)
        << "balance " << c.balance;
  }
}

TEST_F(MpvPlayerTest, RateScalesThePlayingTime) {
  for (const double rate : {2.0, 0.5}) {
    const auto out = Render(Media("tone.wav"), [rate](MediaPlayer& p) { p.SetRate(rate); });
    ASSERT_EQ(out.size(), 2u);
    // The 2 s file lasts 2.0 / rate seconds: 1 s at rate 2 and 4 s at rate 0.5.
    EXPECT_NEAR(out[0].size() / kRate, 2.0 / rate, 0.05) << "rate " << rate;
  }
}

TEST_F(MpvPlayerTest, PlayCountSaysHowOftenTheFilePlays) {
  for (const int32_t count : {1, 3}) {
    const auto out = Render(Media("short.wav"), [count](MediaPlayer& p) { p.SetPlayCount(count); });
    ASSERT_EQ(out.size(), 2u);
    // For a play count of 3 the output should last 0.9 s, about 43200 samples, give or take 0.03
    // s.
    EXPECT_NEAR(out[0].size() / kRate, 0.3 * count, 0.03) << "play count " << count;
  }
}

TEST_F(MpvPlayerTest, PlayCountZeroRepeatsUntilStopped) {
  const std::string out = (folder_.Path() / "endless.wav").string();
  // The arealtime filter paces output at real time, so the 1500 ms wait yields about that much
  // sound rather than the whole output at once.
  MpvOptions options = {{"ao", "pcm"},
                        {"ao-pcm-file", out},
                        {"ao-pcm-waveheader", "yes"},
                        {"audio-channels", "stereo"},
                        {"audio-samplerate", "48000"},
                        {"af", "lavfi=[arealtime]"}};
  {
    MpvPlayer player(options);
    player.SetPlayCount(0);
    player.SetFileName(Media("short.wav"));
    bool never = false;
    WaitMilliseconds(loop_, never, 1500);
    // With a play count of 0 the 0.3 s file is still playing after 1.5 s, and Stop brings the
    // state to 0.
    EXPECT_EQ(player.PlayState(), MediaPlayer::kPlaying);
    player.Stop();
    EXPECT_EQ(player.PlayState(), 0);
  }
  const auto played = test::ReadFloatWav(out);
  ASSERT_EQ(played.size(), 2u);
  // More than three plays of 0.3 s shows the file was repeated, not played once.
  EXPECT_GT(played[0].size() / kRate, 3 * 0.3);
}

TEST_F(MpvPlayerTest, ReportsPositionAndDurationWhilePlaying) {
  // The null output with arealtime lets the position advance in real time, so it can be caught
  // partway through the file.
  MpvPlayer player({{"ao", "null"}, {"af", "lavfi=[arealtime]"}});
  player.SetFileName(Media("tone.wav"));
  EXPECT_EQ(player.PlayState(), MediaPlayer::kPlaying);
  const int64_t giveUp = loop_.TickCount() + kGiveUpMs;
  while (player.CurrentPosition() < 0.5 && loop_.TickCount() < giveUp) loop_.WaitForEvents(giveUp);
  EXPECT_NEAR(player.Duration(), 2.0, 0.01);
  EXPECT_GE(player.CurrentPosition(), 0.5);
  EXPECT_LT(player.CurrentPosition(), 2.0);
  player.Pause();
  // The test uses raw states: 1 while paused, 0 when stopped or ended.
  EXPECT_EQ(player.PlayState(), 1);
  const double paused = player.CurrentPosition();
  player.Play();
  WaitWhilePlaying(player);
  EXPECT_GE(paused, 0.5);
  EXPECT_EQ(player.PlayState(), 0);
  // After playing to its end, the player reports position 0.
  EXPECT_EQ(player.CurrentPosition(), 0);
}

// A ritual's address of any other kind reaches no device or socket: the player refuses it.
TEST_F(MpvPlayerTest, AddressesOtherThanTheWebAreRefused) {
  for (const std::string address : {"av://lavfi:sine=frequency=440", "tcp://127.0.0.1:9",
                                    "av://v4l2:/dev/video0", "edl://a.mp3"}) {
    // Error output is captured per address, so each check sees only this player's message.
    testing::internal::CaptureStderr();
    MpvPlayer player(MpvOptions{{"ao", "null"}});
    player.SetFileName(address);
    EXPECT_EQ(player.PlayState(), 0) << address;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("only local files and http or https"),
              std::string::npos)
        << address;
  }
}

TEST_F(MpvPlayerTest, FilesThatCannotPlayEndAtOnceAndLeaveNothingPlaying) {
  // A server that takes connections and never answers.
  QTcpServer silent;
  // With no port given, listen takes any free port, and the address below is built from it.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const std::string address = "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/a.mp3";
  folder_.Write("empty.mp3", "");
  folder_.Write("text.mp3", "These are words, not sound.\n");
  // The tone is read through a path relative to folder_, which works only while both temp folders
  // share one parent.
  const std::string whole = folder_.Read("../" + media_->Path().filename().string() + "/tone.wav");
  std::filesystem::create_directories(folder_.Path() / "folder.mp3");
  // Only the first 60 bytes of the whole tone file are kept.
  const std::string truncated = folder_.Write("truncated.wav", whole.substr(0, 60)).string();
  // A failing file must end at once under a single play, and also under play count 0, which would
  // otherwise repeat.
  for (const int32_t playCount : {1, 0}) {
    for (const std::string& file :
         {(folder_.Path() / "missing.mp3").string(), (folder_.Path() / "empty.mp3").string(),
          (folder_.Path() / "text.mp3").string(), (folder_.Path() / "folder.mp3").string(),
          truncated, address}) {
      SCOPED_TRACE(file + ", play count " + std::to_string(playCount));
      testing::internal::CaptureStderr();
      {
        // network-timeout of 1 makes the silent server's address give up after about a second.
        MpvPlayer player({{"ao", "null"}, {"network-timeout", "1"}});
        player.SetPlayCount(playCount);
        player.SetFileName(file);
        WaitWhilePlaying(player);
        EXPECT_EQ(player.PlayState(), 0);
        EXPECT_EQ(player.Duration(), 0);
        EXPECT_EQ(player.CurrentPosition(), 0);
        // Even after failing, the player keeps the file name exactly as it was given.
        EXPECT_EQ(player.FileName(), file);
      }
      // Why is told on the error output, with the file by its name and an address by its host
      // (no folder or path that could hold a personal value).
      const std::string told = testing::internal::GetCapturedStderr();
      // The message shows the file through LoggableText, followed by a colon and the reason.
      EXPECT_NE(told.find("sylvor: cannot play " + LoggableText(file) + ": "), std::string::npos);
      EXPECT_EQ(told.find(folder_.Path().string()), std::string::npos) << told;
    }
  }
}

// Sound servers and sound cards that cannot be reached, as on a machine without sound.
class NoSoundDevice {
 public:
  // Each variable's current value is saved, or a null QByteArray if it is unset, before it is
  // pointed at a server or configuration that does not exist.
  NoSoundDevice() {
    for (const auto& [name, value] : kUnreachable) {
      saved_.emplace_back(name, qgetenv(name));
      qputenv(name, value);
    }
  }
  // Variables that were unset are unset again and the others get their old values, so later tests
  // see the environment as it was.
  ~NoSoundDevice() {
    for (const auto& [name, value] : saved_) {
      if (value.isNull()) {
        qunsetenv(name);
      } else {
        qputenv(name, value);
      }
    }
  }

 private:
  // One entry each for PipeWire, PulseAudio and ALSA.
  static constexpr std::pair<const char*, const char*> kUnreachable[] = {
      {"PIPEWIRE_REMOTE", "sylvor-no-such-server"},
      {"PULSE_SERVER", "unix:/nonexistent/sylvor-no-such-server"},
      {"ALSA_CONFIG_PATH", "/nonexistent/sylvor-no-alsa.conf"}};
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(MpvPlayerTest, WithoutASoundDeviceAFilePlaysToItsEndInSilenceAndTheProgramSaysSoOnce) {
  NoSoundDevice noSound;
  QWidget window;
  VirtualPlatform recording;
  // Counts the visible widgets named NoSoundNotice.
  auto notices = [] {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
      count += widget->objectName() == "NoSoundNotice" && widget->isVisible();
    }
    return count;
  };
  // A second session must not add a second notice, so the count stays 1 in both rounds.
  for (const int session : {1, 2}) {
    SCOPED_TRACE(session);
    // Dialogs go to the recording platform, so a message box would be recorded instead of waiting
    // for an answer.
    SessionPlayers players =
        MakeSessionPlayers(&window, recording.dialogs, {}, [] { return &MpvMediaLibrary(); });
    const int64_t start = loop_.TickCount();
    players.background->SetFileName(Media("short.wav"));
    WaitWhilePlaying(*players.background);
    // Without sound it still takes its time.
    EXPECT_GE(loop_.TickCount() - start, 250);
    bool never = false;
    // The 50 ms wait lets the posted notice appear before widgets are counted.
    WaitMilliseconds(loop_, never, 50);  // the notice is posted
    EXPECT_EQ(notices(), 1);             // the first session's, which takes no focus
    // The notice must not take keyboard focus away from the session.
    EXPECT_FALSE(QApplication::focusWidget() != nullptr &&
                 QApplication::focusWidget()->window()->objectName() == "NoSoundNotice");
  }
  EXPECT_TRUE(recording.recorder.Lines().empty());  // no message box waits for an answer
}

TEST_F(MpvPlayerTest, VideosOfAnySizePlayInTheSessionWindow) {
  QWidget window;
  struct Video {
    const char* name;
    const char* source;
  };
  // A 1x1 and a 4000x3000 video test the extremes of picture size.
  for (const Video& v : {Video{"dot.mkv", "testsrc=size=1x1:rate=25:duration=0.4"},
                         Video{"huge.mkv", "testsrc=size=4000x3000:rate=5:duration=0.4"}}) {
    const std::string file = (folder_.Path() / v.name).string();
    ASSERT_TRUE(test::GenerateMedia(
        file, std::string("-f lavfi -i ") + v.source + " -c:v mjpeg -pix_fmt yuvj444p"));
    MpvPlayer player(&window, {{"ao", "null"}});
    player.SetGeometry({0, 0, 1500, 1500});
    player.SetVisible(true);
    player.SetFileName(file);
    const int64_t giveUp = loop_.TickCount() + kGiveUpMs;
    // The loop waits until the duration is known or playing has ended, whichever comes first.
    while (player.Duration() == 0 && player.PlayState() == MediaPlayer::kPlaying &&
           loop_.TickCount() < giveUp) {
      loop_.WaitForEvents(giveUp);
    }
    EXPECT_NEAR(player.Duration(), 0.4, 0.05) << v.name;
    WaitWhilePlaying(player);
  }
}

// Players that go while mpv still delivers their events (a session closed in the middle of its
// media): every round ends a player at another moment of its playing, with its wake-ups and
// events on the way. Nothing of a gone player may run afterwards (the sanitizer build sees a
// use after free), and a new player plays as ever.
TEST_F(MpvPlayerTest, PlayersDestroyedWhileEventsArriveLeaveNothingBehind) {
  QWidget window;
  const std::string video = (folder_.Path() / "clip.mkv").string();
  ASSERT_TRUE(
      test::GenerateMedia(video,
                          "-f lavfi -i testsrc=size=64x48:rate=50:duration=2 -f lavfi -i "
                          "sine=frequency=440:duration=2 -c:v mjpeg -pix_fmt yuvj444p -shortest"));
  int playing = 0;
  // Rounds alternate a video player in the window with an audio player that has no window. A
  // player lives (round / 2) % 10 * 7 ms; round 5, for example, gives 2 * 7 = 14 ms, and the cycle
  // repeats every 20 rounds.
  for (int round = 0; round < 40; ++round) {
    auto player = round % 2 == 0 ? std::make_unique<MpvPlayer>(&window, MpvOptions{{"ao", "null"}})
                                 : std::make_unique<MpvPlayer>(MpvOptions{{"ao", "null"}});
    player->SetVisible(true);
    player->SetFileName(round % 2 == 0 ? video : Media("tone.wav"));
    const int64_t until = loop_.TickCount() + (round / 2) % 10 * 7;
    while (loop_.TickCount() < until) loop_.WaitForEvents(until);
    // Each player must still be playing when it is destroyed, so that every round ends it partway
    // through.
    playing += player->PlayState() == MediaPlayer::kPlaying;
    player.reset();
    // Pumping right after reset delivers whatever was still queued for the destroyed player.
    loop_.PumpEvents();
  }
  EXPECT_EQ(playing, 40);

  // A new player after all this must still learn its 0.3 s duration and play to its end.
  MpvPlayer after(MpvOptions{{"ao", "null"}});
  after.SetFileName(Media("short.wav"));
  const int64_t giveUp = loop_.TickCount() + kGiveUpMs;
  while (after.Duration() == 0 && loop_.TickCount() < giveUp) loop_.WaitForEvents(giveUp);
  EXPECT_NEAR(after.Duration(), 0.3, 0.01);
  WaitWhilePlaying(after);
}

TEST_F(MpvPlayerTest, APictureFillsItsAreaKeepingItsShapeWithBlackBars) {
  // A red 16:9 picture in areas of other shapes.
  const std::string file = (folder_.Path() / "wide.mkv").string();
  ASSERT_TRUE(test::GenerateMedia(
      file,
      "-f lavfi -i color=c=red:size=320x180:rate=25:duration=3 -c:v mjpeg -pix_fmt yuvj444p"));
  struct Area {
    int width, height;
    QPoint bar, picture;  // a point of a black bar and one of the picture
  };
  // In 500x400 a 16:9 picture is about 281 px high, leaving about 59 px of bar above and below, so
  // (250, 20) is bar and (5, 200) is picture. In 400x100 it is about 178 px wide, leaving about
  // 111 px at each side.
  for (const Area& area : {Area{500, 400, {250, 20}, {5, 200}},     // 5:4: bars above and below
                           Area{400, 100, {20, 50}, {200, 95}}}) {  // wider: bars left and right
    SCOPED_TRACE(std::to_string(area.width) + "x" + std::to_string(area.height));
    QWidget window;
    window.resize(area.width, area.height);
    MpvPlayer player(&window, {{"ao", "null"}});
    player.SetDisplaySize(MediaPlayer::kStretch);
    player.SetGeometry({0, 0, area.width * 15, area.height * 15});
    player.SetVisible(true);
    window.show();
    player.SetFileName(file);
    // The picture's widget is found by its object name.
    QWidget* picture = window.findChild<QWidget*>("MediaPlayer1");
    ASSERT_NE(picture, nullptr);
    // Until the picture is drawn the area is black.
    QImage shot;
    const int64_t giveUp = loop_.TickCount() + kGiveUpMs;
    // The widget is grabbed every 50 ms until the picture point turns red or the time runs out.
    do {
      bool never = false;
      WaitMilliseconds(loop_, never, 50);
      shot = picture->grab().toImage();
    } while (QColor(shot.pixel(area.picture)).red() < 200 && loop_.TickCount() < giveUp);
    EXPECT_GT(QColor(shot.pixel(area.picture)).red(), 200);
    EXPECT_LT(QColor(shot.pixel(area.picture)).green(), 50);
    // The bar point must be exactly black.
    EXPECT_EQ(QColor(shot.pixel(area.bar)), QColor(Qt::black));
  }
}

TEST_F(MpvPlayerTest, BeepIsAToneOfItsFrequencyAndLength) {
  QWidget window;
  VirtualPlatform recording;
  const std::string out = (folder_.Path() / "beep.wav").string();
  {
    SessionPlayers players =
        MakeSessionPlayers(&window, recording.dialogs, {}, [] { return &MpvMediaLibrary(); },
                           {{"ao", "pcm"},
                            {"ao-pcm-file", out},
                            {"ao-pcm-waveheader", "yes"},
                            {"audio-channels", "mono"},
                            {"audio-samplerate", "48000"}});
    // An 880 Hz tone lasting 250 ms.
    players.tone->PlayTone(880, 250);
    const int64_t giveUp = loop_.TickCount() + kGiveUpMs;
    while (players.tone->Sounding() && loop_.TickCount() < giveUp) loop_.WaitForEvents(giveUp);
    EXPECT_FALSE(players.tone->Sounding());
  }
  const auto tone = test::ReadFloatWav(out);
  ASSERT_EQ(tone.size(), 1u);
  // 0.25 s at 48 kHz is about 12000 samples.
  EXPECT_NEAR(tone[0].size() / kRate, 0.25, 0.01);
  int crossings = 0;
  // A sine changes sign twice per cycle. For 880 Hz over 0.25 s that is about 440 changes, or 220
  // cycles, and 220 / 0.25 gives 880.
  for (size_t i = 1; i < tone[0].size(); ++i) crossings += (tone[0][i - 1] < 0) != (tone[0][i] < 0);
  EXPECT_NEAR(crossings / 2 / (tone[0].size() / kRate), 880, 10);
}

}  // namespace
}  // namespace sylvor
