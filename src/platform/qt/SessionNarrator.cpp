#include "platform/qt/SessionNarrator.h"

#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "platform/LazyNarrator.h"
#include "platform/qt/SessionNotice.h"
#include "platform/qt/SpeechLibrary.h"

namespace sylvor {

namespace {

// Tells the user, once in the program's run, that the text is not read aloud.
void SayNoVoiceOnce(QWidget* sessionWindow, const std::string& why) {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "sylvor: the voice does not work (%s); the text is not read aloud\n",
               why.c_str());
  ShowSessionNotice(sessionWindow, "NoVoiceNotice",
                    "The voice that reads the text aloud does not work on this computer, so the "
                    "ritual goes on without it.");
}

}  // namespace

std::unique_ptr<Narrator> MakeSessionNarrator(QWidget* sessionWindow,
                                              std::function<VoiceChoice()> choose) {
  // The notice is posted, so that it never runs inside the narrator's own calls.
  const NarratorNotices notices{
      [window = QPointer<QWidget>(sessionWindow)](const std::string& why) {
        QTimer::singleShot(0, [window, why] { SayNoVoiceOnce(window, why); });
      }};
  return std::make_unique<LazyNarrator>(
      [notices, choose = std::move(choose)]() -> std::unique_ptr<Narrator> {
        const SpeechLibrary* speech = LoadSpeechLibrary();
        if (speech == nullptr) {
          notices.voiceFailed("the speech module is missing");
          return nullptr;
        }
        return speech->makeNarrator(choose(), notices);
      });
}

}  // namespace sylvor
