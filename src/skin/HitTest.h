#pragma once

#include "skin/FrameMetrics.h"
#include "skin/SkinSettings.h"

namespace sylvor {

// What lies under the pointer on a skinned window.
enum class FrameArea {
  kClient,
  kMove,        // the caption: drags the window
  kWindowMenu,  // the caption's left end, where the icon sits
  kLeft,
  kRight,
  kTop,
  kBottom,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
};

// The area at (x, y), relative to the window's top-left corner. Only a resizable window (and
// not while maximised: pass false then) has resize areas.
FrameArea HitTest(int x, int y, int width, int height, bool resizable, const FrameMetrics& metrics,
                  const SkinSettings& settings);

bool IsResizeArea(FrameArea area);

}  // namespace sylvor
