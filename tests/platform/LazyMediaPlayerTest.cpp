/*
 * Tests LazyMediaPlayer and LazyTonePlayer, which hold a factory and build the real player only
 * when it is first needed: a media player at the first non-empty file name, a tone player at the
 * first tone. Until then the lazy player keeps what it is told and answers from it. Once built,
 * the stored settings are replayed into the real player before the file is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/LazyMediaPlayer.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"

namespace sylvor {
namespace {

// A lazy player over the recording video player of the virtual platform, counting how often
// it was made.
struct LazyVideo {
  // The factory captures this and uses platform. It runs only at the first file, after the whole
  // object, platform included, has been constructed.
  LazyVideo()
      : player([this]() -> std::unique_ptr<MediaPlayer> {
          ++made;
          return std::move(MakeRecordingPlayers(platform.recorder, platform.loop).video);
        }) {}
  VirtualPlatform platform;
  int made = 0;
  LazyMediaPlayer player;
};

TEST(LazyMediaPlayer, IsMadeAtItsFirstFileWithAllItWasToldBefore) {
  LazyVideo lazy;
  MediaPlayer& player = lazy.player;
  player.SetRate(1.5);
  player.SetVolume(-600);
  player.SetBalance(20);
  player.SetPlayCount(0);
  player.SetGeometry({10, 20, 300, 400});
  player.SetVisible(true);
  player.Play();
  player.Pause();
  player.Stop();
  // An empty file name does not make the player.
  player.SetFileName("");
  // Until then it answers as an idle player with what it was told.
  EXPECT_EQ(lazy.made, 0);
  EXPECT_EQ(player.PlayState(), 0);
  EXPECT_EQ(player.Rate(), 1.5);
  EXPECT_EQ(player.Volume(), -600);
  EXPECT_EQ(player.PlayCount(), 0);
  EXPECT_EQ(player.Geometry(), (Bounds{10, 20, 300, 400}));
  EXPECT_TRUE(player.Visible());
  EXPECT_EQ(player.Duration(), 0);
  EXPECT_TRUE(lazy.platform.recorder.Lines().empty());

  player.SetFileName("clip.avi");
  player.SetFileName("other.avi");

  EXPECT_EQ(lazy.made, 1);
  EXPECT_EQ(player.PlayState(), MediaPlayer::kPlaying);
  // Play, Pause and Stop given before the player existed are not replayed. Only the settings are,
  // followed by each file name in turn.
  EXPECT_EQ(lazy.platform.recorder.Lines(),
            (std::vector<std::string>{
                "0\tmedia\tvideo\tplaycount\t0", "0\tmedia\tvideo\trate\t1.5",
                "0\tmedia\tvideo\tvolume\t-600", "0\tmedia\tvideo\tbalance\t20",
                "0\tmedia\tvideo\tgeometry\t10,20,300,400", "0\tmedia\tvideo\tvisible\t1",
                "0\tmedia\tvideo\tfile\tclip.avi", "0\tmedia\tvideo\tfile\tother.avi"}));
}

TEST(LazyMediaPlayer, WithoutAPlayerToBeHadItStaysIdleAndTriesOnce) {
  int tries = 0;
  LazyMediaPlayer player([&tries]() -> std::unique_ptr<MediaPlayer> {
    ++tries;
    return nullptr;
  });
  player.SetFileName("clip.avi");
  player.SetFileName("again.avi");
  player.Play();
  EXPECT_EQ(tries, 1);
  // A factory that returns null is not called again. The lazy player stays idle but still keeps
  // the last file name it was given.
  EXPECT_FALSE(player.Made());
  EXPECT_EQ(player.PlayState(), 0);
  EXPECT_EQ(player.FileName(), "again.avi");
}

TEST(LazyTonePlayer, IsMadeAtTheFirstTone) {
  VirtualPlatform platform;
  int made = 0;
  LazyTonePlayer tone([&]() -> std::unique_ptr<TonePlayer> {
    ++made;
    return std::move(MakeRecordingPlayers(platform.recorder, platform.loop).tone);
  });
  EXPECT_FALSE(tone.Sounding());
  EXPECT_EQ(made, 0);
  tone.PlayTone(440, 100);
  tone.PlayTone(880, 100);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(tone.Sounding());
}

}  // namespace
}  // namespace sylvor
