#pragma once

#include "platform/virtual/EventRecorder.h"
#include "platform/virtual/RecordingDialogs.h"
#include "platform/virtual/VirtualEventLoop.h"

namespace sylvor {

// The deterministic platform: a virtual clock, and a record of everything shown.
struct VirtualPlatform {
  VirtualEventLoop loop;
  EventRecorder recorder{[this] { return loop.TickCount(); }};
  RecordingDialogs dialogs{recorder};
};

}  // namespace sylvor
