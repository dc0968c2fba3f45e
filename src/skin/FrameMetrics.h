#pragma once

// The sizes of the frame, measured from the skin pictures.
namespace sylvor {

struct PictureSizes {
  int captionWidth = 0;
  int captionHeight = 0;
  int bordersWidth = 0;  // seven cells side by side
  int buttonWidth = 0;   // three states side by side
  int buttonHeight = 0;
};

struct FrameMetrics {
  int captionWidth = 0;
  int captionHeight = 0;
  int borderCell = 0;
  int buttonWidth = 0;
  int buttonHeight = 0;
  // The frame around the client area.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // The height of the caption band the hit test treats as the title: the whole caption below
  // its top resize band.
  int systemCaptionHeight = 0;
};

FrameMetrics MeasureFrame(const PictureSizes& pictures);

}  // namespace sylvor
