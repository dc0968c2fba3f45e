/*
 * Loads the speech module from the first path that exports its entry function and keeps the
 * entry's result, or null, for the run.
 */
#include "platform/qt/SpeechLibrary.h"

#include <QLibrary>
#include <cstdio>

namespace sylvor {

namespace {
using LibraryEntry = const SpeechLibrary* (*)();
}  // namespace

const SpeechLibrary* LoadSpeechLibrary(const QStringList& paths) {
  // Runs only at the first call; later calls ignore their paths, and a failure is never retried.
  static const SpeechLibrary* const library = [&paths]() -> const SpeechLibrary* {
    QString reasons;
    for (const QString& path : paths) {
      QLibrary module(path);
      if (auto entry = reinterpret_cast<LibraryEntry>(module.resolve("sylvor_speech_library"))) {
        return entry();  // the module stays loaded: its voices live in it
      }
      reasons += "\n  " + module.errorString();
    }
    std::fprintf(stderr, "sylvor: no speech library, texts are not read aloud:%s\n",
                 reasons.toLocal8Bit().constData());
    return nullptr;
  }();
  return library;
}

}  // namespace sylvor
