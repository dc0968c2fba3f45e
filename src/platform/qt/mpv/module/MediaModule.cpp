// The entry of the media module, which the program loads when a session first plays a file.
#include "platform/qt/mpv/MpvLibrary.h"

extern "C" __attribute__((visibility("default"))) const sylvor::MediaLibrary*
sylvor_media_library() {
  return &sylvor::MpvMediaLibrary();
}
