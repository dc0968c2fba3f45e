/*
 * Builds the media library's three factories over MpvPlayer: audio players without video, video
 * players drawn in the session window, and a tone player that plays a generated sine through mpv's
 * lavfi source. The table is a function-local static made at the first call.
 */
#include "platform/qt/mpv/MpvLibrary.h"

#include <string>

#include "platform/qt/mpv/MpvPlayer.h"

namespace sylvor {

namespace {

// The system beep: a sine tone from mpv's own filter source.
class MpvTonePlayer : public TonePlayer {
 public:
  MpvTonePlayer(const MpvOptions& options, const PlayerNotices& notices)
      : player_(options, notices) {
    player_.AllowToneSource();
  }
  void PlayTone(int32_t frequency, int32_t milliseconds) override {
    // Frequencies outside 37 to 32767 Hz and lengths under 1 ms are ignored without a sound.
    if (frequency < 37 || frequency > 32767 || milliseconds < 1) return;
    player_.SetPlayCount(1);
    player_.SetFileName("av://lavfi:sine=frequency=" + std::to_string(frequency) +
                        ":sample_rate=96000:duration=" + std::to_string(milliseconds) + "ms");
  }
  // True until mpv reports idle after the tone's audio has drained, or the load fails.
  bool Sounding() const override { return player_.PlayState() == MediaPlayer::kPlaying; }

 private:
  MpvPlayer player_;
};

std::unique_ptr<MediaPlayer> MakeAudioPlayer(const MpvOptions& options,
                                             const PlayerNotices& notices) {
  return std::make_unique<MpvPlayer>(options, notices);
}

std::unique_ptr<MediaPlayer> MakeVideoPlayer(QWidget* sessionWindow, const MpvOptions& options,
                                             const PlayerNotices& notices) {
  return std::make_unique<MpvPlayer>(sessionWindow, options, notices);
}

std::unique_ptr<TonePlayer> MakeTonePlayer(const MpvOptions& options,
                                           const PlayerNotices& notices) {
  return std::make_unique<MpvTonePlayer>(options, notices);
}

}  // namespace

const MediaLibrary& MpvMediaLibrary() {
  static const MediaLibrary library{&MakeAudioPlayer, &MakeVideoPlayer, &MakeTonePlayer};
  return library;
}

}  // namespace sylvor
