#pragma once

#include <QImage>
#include <QList>

namespace sylvor {

// The program's skin pictures, built into the program.
struct SkinPictures {
  QImage caption;
  QImage borders;
  QImage close;
  QImage maximize;
  QImage restore;
  QImage minimize;
  QImage command;
  QList<QImage> commandIcons;
};

const SkinPictures& ShippedSkin();

}  // namespace sylvor
