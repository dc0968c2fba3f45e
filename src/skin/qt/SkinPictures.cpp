/*
 * Loads the built-in skin pictures from Qt resources on the first call and returns that same set
 * afterwards. The command icon list stays empty.
 */
#include "skin/qt/SkinPictures.h"

namespace sylvor {

const SkinPictures& ShippedSkin() {
  static const SkinPictures pictures{QImage(":/skin/caption.png"), QImage(":/skin/borders.png"),
                                     QImage(":/skin/close.png"),   QImage(":/skin/maximize.png"),
                                     QImage(":/skin/restore.png"), QImage(":/skin/minimize.png"),
                                     QImage(":/skin/command.png"), {}};
  return pictures;
}

}  // namespace sylvor
