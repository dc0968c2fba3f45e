/*
 * Loads the media module once per run. The first path whose module exports the entry function
 * supplies the MediaLibrary; if none does, each path's reason is printed on standard error.
 */
#include "platform/qt/MediaLibrary.h"

#include <QLibrary>
#include <cstdio>

namespace sylvor {

namespace {
using LibraryEntry = const MediaLibrary* (*)();
}  // namespace

const MediaLibrary* LoadMediaLibrary(const QStringList& paths) {
  // The function-local static runs the lambda only on the first call, so later calls return the
  // same pointer, even null, whatever paths they pass.
  static const MediaLibrary* const library = [&paths]() -> const MediaLibrary* {
    QString reasons;
    for (const QString& path : paths) {
      QLibrary module(path);
      if (auto entry = reinterpret_cast<LibraryEntry>(module.resolve("sylvor_media_library"))) {
        return entry();  // the module stays loaded: its players and codecs live in it
      }
      reasons += "\n  " + module.errorString();
    }
    std::fprintf(stderr, "sylvor: no media library, sessions play without sound and video:%s\n",
                 reasons.toLocal8Bit().constData());
    return nullptr;
  }();
  return library;
}

}  // namespace sylvor
