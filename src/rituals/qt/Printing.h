#pragma once

#include <QFont>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/qt/Printers.h"

namespace sylvor {

// An image of the widget's client area as it is on the screen (no caption bar, no frame),
// scaled to fit one page. False on failure.
bool PrintWidgetImage(QWidget& widget, QPrinter& printer);
// Text with CR LF line breaks, wrapped to the page and continued on further pages.
bool PrintText(const QString& text, const QFont& font, QPrinter& printer);
// "Calibri" 12 when installed, else its metric twin "Carlito", else the default font at 12.
QFont RitualPrintFont();

// Prints with `print` on `printer`. When there is no printer or printing fails, the user is
// offered to save a PDF file instead; every failure ends in a message, never in a broken page.
// The questions belong to `parent`'s window, which is in front again afterwards.
void PrintOrOfferPdf(std::unique_ptr<QPrinter> printer, Printers& printers, Dialogs& dialogs,
                     QWidget* parent, const std::function<bool(QPrinter&)>& print);

}  // namespace sylvor
