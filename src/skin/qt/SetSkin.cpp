/*
 * Builds a skin engine for a window from the shipped pictures, attaches it, and restyles tagged
 * controls by appending colour rules to their own style sheets.
 */
#include "skin/qt/SetSkin.h"

#include "skin/qt/SkinPictures.h"

namespace sylvor {

namespace {

void Recolour(QWidget* window, const char* tag, const char* background) {
  for (QWidget* control : window->findChildren<QWidget*>()) {
    // Controls whose tag differs, or that have no tag, keep their style unchanged.
    if (control->property("tag").toString() != QLatin1String(tag)) continue;
    const QString colours = QStringLiteral("color: rgb(61, 80, 142); background-color: %1;")
                                .arg(QLatin1String(background));
    const QString own = control->styleSheet();
    // An existing sheet is kept, and a semicolon keeps its last rule apart from the appended
    // colours.
    control->setStyleSheet(own.isEmpty() ? colours : own + QLatin1Char(';') + colours);
  }
}

}  // namespace

cNeoClass* Set_Skin(QWidget* window, int /*style*/) {
  const SkinPictures& skin = ShippedSkin();
  // The engine is parented to the window, so Qt deletes it with the window.
  auto* engine = new cNeoClass(window);
  engine->p_ICaption(skin.caption);
  engine->p_IBorders(skin.borders);
  engine->p_ICBoxCls(skin.close);
  engine->p_ICBoxMax(skin.maximize);
  engine->p_ICBoxRst(skin.restore);
  engine->p_ICBoxMin(skin.minimize);
  engine->p_ICommand(skin.command);
  engine->p_ImlRef(skin.commandIcons);
  // All pictures are set before Attach, because Attach refuses a window while any frame picture is
  // null.
  engine->Attach(window);
  Recolour(window, "xb", "white");
  Recolour(window, "xa", "black");
  window->update();
  return engine;
}

}  // namespace sylvor
