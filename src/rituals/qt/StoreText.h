#pragma once

#include <QString>
#include <string>

#include "rituals/RitualStore.h"

namespace sylvor {

// Text boxes break lines with LF, the store's files with CR LF.
inline QString FromStoreText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

inline std::string ToStoreText(const QString& text) {
  return WithCrLf(text.toStdString());
}

}  // namespace sylvor
