#include "shell/qt/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace sylvor {

void ApplyProgramTheme(QApplication& app) {
  app.setStyle(QStyleFactory::create("Fusion"));
  QPalette palette;
  const QColor night(15, 20, 48);
  const QColor panel(29, 38, 88);
  const QColor silver(200, 205, 224);
  palette.setColor(QPalette::Window, night);
  palette.setColor(QPalette::WindowText, silver);
  palette.setColor(QPalette::Base, QColor(246, 247, 251));
  palette.setColor(QPalette::AlternateBase, QColor(232, 235, 245));
  palette.setColor(QPalette::Text, QColor(16, 20, 40));
  palette.setColor(QPalette::Button, panel);
  palette.setColor(QPalette::ButtonText, QColor(228, 232, 244));
  palette.setColor(QPalette::Highlight, QColor(90, 100, 150));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, panel);
  palette.setColor(QPalette::ToolTipText, silver);
  palette.setColor(QPalette::Link, QColor(159, 176, 255));
  palette.setColor(QPalette::PlaceholderText, QColor(120, 126, 150));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 126, 150));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 126, 150));
  app.setPalette(palette);
  // Fusion draws menus and the lists of combo boxes alike, in the menu's text colour over the
  // window's night: light text on the panel colour keeps both readable.
  QPalette menus = palette;
  menus.setColor(QPalette::Base, panel);
  menus.setColor(QPalette::Text, QColor(228, 232, 244));
  QApplication::setPalette(menus, "QMenu");
}

}  // namespace sylvor
