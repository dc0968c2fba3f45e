#pragma once

#include "platform/qt/MediaLibrary.h"

namespace sylvor {

// The media library over libmpv: what the media module hands the program, and what test and
// benchmark programs that link libmpv use directly.
const MediaLibrary& MpvMediaLibrary();

}  // namespace sylvor
