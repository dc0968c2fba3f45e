#pragma once

// Every numeric session setting: name, kind, range, initial value and, for option buttons, the
// group in which exactly one button is selected. Option buttons hold 1 when selected.
// X(name, kind, min, max, initial, group)
#define SYLVOR_SETTINGS(X)                                      \
  /* Type of session and start time */                          \
  X(optSessionStandard, kOptionButton, 0, 1, 1, kSessionType)   \
  X(optSessionPopup, kOptionButton, 0, 1, 0, kSessionType)      \
  X(optSessionBackground, kOptionButton, 0, 1, 0, kSessionType) \
  X(optSessionSubliminal, kOptionButton, 0, 1, 0, kSessionType) \
  X(optStartInTime, kOptionButton, 0, 1, 1, kStartMode)         \
  X(optStartAtRandom, kOptionButton, 0, 1, 0, kStartMode)       \
  X(UpDownHours, kScrollBar, 0, 24, 0, kNoGroup)                \
  X(UpDownMinutes, kScrollBar, 0, 60, 0, kNoGroup)              \
  /* Screen and session options */                              \
  X(optFullScreen, kOptionButton, 0, 1, 1, kScreenMode)         \
  X(optWindowed, kOptionButton, 0, 1, 0, kScreenMode)           \
  X(optNoChange, kOptionButton, 0, 1, 1, kResolution)           \
  X(opt1024, kOptionButton, 0, 1, 0, kResolution)               \
  X(opt800, kOptionButton, 0, 1, 0, kResolution)                \
  X(opt640, kOptionButton, 0, 1, 0, kResolution)                \
  X(opt320, kOptionButton, 0, 1, 0, kResolution)                \
  X(chkScroll, kCheckBox, 0, 2, 0, kNoGroup)                    \
  X(chkExitMessage, kCheckBox, 0, 2, 1, kNoGroup)               \
  /* Text display */                                            \
  X(chkTextOnly, kCheckBox, 0, 2, 0, kNoGroup)                  \
  X(sliderTextSpeed, kSlider, 100, 20000, 5000, kNoGroup)       \
  X(sliderTextFadeSpeed, kSlider, 1, 30, 4, kNoGroup)           \
  /* Components */                                              \
  X(chkEnableVideo, kCheckBox, 0, 2, 1, kNoGroup)               \
  X(chkEnableChar, kCheckBox, 0, 2, 1, kNoGroup)                \
  X(chkEnableAudio, kCheckBox, 0, 2, 1, kNoGroup)               \
  X(chkEnableCustom, kCheckBox, 0, 2, 0, kNoGroup)              \
  X(chkEnable3D, kCheckBox, 0, 2, 0, kNoGroup)                  \
  X(chkEnableBinaural, kCheckBox, 0, 2, 0, kNoGroup)            \
  X(chkEnableInduction, kCheckBox, 0, 2, 1, kNoGroup)           \
  X(chkEnableDeepener, kCheckBox, 0, 2, 1, kNoGroup)            \
  X(chkEnableSuggestions, kCheckBox, 0, 2, 1, kNoGroup)         \
  X(chkEnableWakener, kCheckBox, 0, 2, 1, kNoGroup)             \
  X(chkEnableSubliminals, kCheckBox, 0, 2, 1, kNoGroup)         \
  /* Audio and video */                                         \
  X(volBackground, kScrollBar, -5000, 0, -600, kNoGroup)        \
  X(volCustom, kScrollBar, -5000, 0, -600, kNoGroup)            \
  X(volVideo, kScrollBar, -5000, 0, -600, kNoGroup)             \
  X(balBackground, kScrollBar, -100, 100, 0, kNoGroup)          \
  X(balCustom, kScrollBar, -100, 100, 0, kNoGroup)              \
  X(balVideo, kScrollBar, -100, 100, 0, kNoGroup)               \
  X(VidSpeedSlider, kSlider, 51, 1000, 100, kNoGroup)           \
  X(AudioSpeedSlider, kSlider, 1, 226, 100, kNoGroup)           \
  X(CustomSpeedSlider, kSlider, 1, 226, 100, kNoGroup)          \
  X(optFlashLow, kOptionButton, 0, 1, 0, kFlashQuality)         \
  X(optFlashAutoLow, kOptionButton, 0, 1, 0, kFlashQuality)     \
  X(optFlashHigh, kOptionButton, 0, 1, 1, kFlashQuality)        \
  X(optFlashAutoHigh, kOptionButton, 0, 1, 0, kFlashQuality)    \
  X(SliderVideoZoom, kScrollBar, 1, 200, 90, kNoGroup)          \
  X(SliderCustomZoom, kScrollBar, 1, 200, 90, kNoGroup)         \
  X(SliderCharHoriz, kScrollBar, -100, 200, 50, kNoGroup)       \
  X(SliderCharVert, kScrollBar, -100, 200, 50, kNoGroup)        \
  /* Popup subliminals */                                       \
  X(sliderCycleTime, kSlider, 0, 2000, 1, kNoGroup)             \
  X(sliderCyclesPerMessage, kSlider, 1, 100, 100, kNoGroup)     \
  X(sliderDuration, kSlider, 1, 500, 10, kNoGroup)              \
  /* Phrase flashers */                                         \
  X(chkFlash1, kCheckBox, 0, 2, 1, kNoGroup)                    \
  X(chkFlash2, kCheckBox, 0, 2, 1, kNoGroup)                    \
  X(chkFlash3, kCheckBox, 0, 2, 1, kNoGroup)                    \
  X(chkFlash4, kCheckBox, 0, 2, 1, kNoGroup)                    \
  X(chkFlash5, kCheckBox, 0, 2, 0, kNoGroup)                    \
  X(chkFlash6, kCheckBox, 0, 2, 0, kNoGroup)                    \
  X(chkFlash7, kCheckBox, 0, 2, 0, kNoGroup)                    \
  X(chkFlash8, kCheckBox, 0, 2, 0, kNoGroup)                    \
  X(sliderMessageSpeed, kSlider, 1, 3000, 300, kNoGroup)        \
  /* Voice */                                                   \
  X(sliderVoicePitch, kSlider, 50, 400, 75, kNoGroup)           \
  X(sliderVoiceSpeed, kSlider, 50, 250, 100, kNoGroup)          \
  X(sliderVoiceVolume, kSlider, 1, 65535, 32767, kNoGroup)      \
  X(chkMonotone, kCheckBox, 0, 2, 0, kNoGroup)                  \
  X(chkWhisper, kCheckBox, 0, 2, 0, kNoGroup)
