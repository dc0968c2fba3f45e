#include "skin/FrameMetrics.h"

namespace sylvor {

FrameMetrics MeasureFrame(const PictureSizes& pictures) {
  FrameMetrics m;
  m.captionWidth = pictures.captionWidth;
  m.captionHeight = pictures.captionHeight;
  m.borderCell = pictures.bordersWidth / 7;
  m.buttonWidth = pictures.buttonWidth / 3;
  m.buttonHeight = pictures.buttonHeight;
  m.left = m.borderCell;
  m.top = m.captionHeight;
  m.right = m.borderCell;
  m.bottom = m.borderCell;
  // The move band runs to 5 + this height: the whole caption.
  m.systemCaptionHeight = m.captionHeight - 5;
  return m;
}

}  // namespace sylvor
