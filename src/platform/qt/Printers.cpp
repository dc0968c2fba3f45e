/*
 * The system implementation of Printers: the default printer from QPrinterInfo, a printer set up
 * through the modal print dialog, and a PDF file name from a save dialog.
 */
#include "platform/qt/Printers.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace sylvor {

std::unique_ptr<QPrinter> SystemPrinters::DefaultPrinter() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) return nullptr;
  return std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> SystemPrinters::ChoosePrinter(QWidget* parent) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), parent);
  // The dialog writes its choices into the printer it was given, so that same object is returned
  // when the user accepts.
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

QString SystemPrinters::ChoosePdfFile(QWidget* parent) {
  QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"),
                                              QDir::homePath(), QStringLiteral("PDF (*.pdf)"));
  // A name without the extension gets one: "report" becomes "report.pdf", while "a.PDF" stays as
  // it is.
  if (!file.isEmpty() && !file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    file += QStringLiteral(".pdf");
  }
  return file;
}

}  // namespace sylvor
