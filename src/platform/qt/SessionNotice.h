#pragma once

#include <QString>

class QWidget;

namespace sylvor {

// Shows `text` over the session window in a notice that closes by itself after a few seconds and
// takes no keys from the session (Escape must still end it); its button still takes a click.
void ShowSessionNotice(QWidget* sessionWindow, const QString& objectName, const QString& text);

}  // namespace sylvor
