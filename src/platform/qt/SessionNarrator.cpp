#include "platform/qt/SessionNarrator.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "platform/LazyNarrator.h"
#include "platform/qt/SpeechLibrary.h"

namespace sylvor {

namespace {

// A notice over the session that closes by itself and takes no keys from it.
void SayNoVoiceOnce(QWidget* sessionWindow, const std::string& why) {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "sylvor: the voice does not work (%s); the text is not read aloud\n",
               why.c_str());
  auto* notice = new QMessageBox(QMessageBox::Information, "Sylvor",
                                 "The voice that reads the text aloud does not work on this "
                                 "computer, so the ritual goes on without it.",
                                 QMessageBox::Ok, sessionWindow);
  notice->setObjectName("NoVoiceNotice");
  notice->setModal(false);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  notice->setWindowFlags(notice->windowFlags() | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus);
  for (QWidget* part : notice->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
  notice->show();
  constexpr int kNoticeMs = 8000;
  QTimer::singleShot(kNoticeMs, notice, [notice = QPointer<QMessageBox>(notice)] {
    if (notice) notice->close();
  });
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
