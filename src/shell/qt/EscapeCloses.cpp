/*
 * Filters every key press in the application and closes a visible top-level window on a plain
 * Escape. The main window, dialogs and session surfaces are left alone.
 */
#include "shell/qt/EscapeCloses.h"

#include <QDialog>
#include <QKeyEvent>

#include "platform/qt/SessionSurface.h"

namespace sylvor {

bool EscapeCloses::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Any modifier, such as Shift+Escape, lets the key pass through.
  if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  QWidget* window = widget->window();
  if (window == mainWindow_ || qobject_cast<QDialog*>(window) != nullptr ||
      dynamic_cast<SessionSurface*>(window) != nullptr || !window->isVisible()) {
    return false;
  }
  window->close();
  // Returning true consumes the key, so the window's own widgets never see it.
  return true;
}

}  // namespace sylvor
