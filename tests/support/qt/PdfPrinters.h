#pragma once

#include <QPrinter>
#include <QSize>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/qt/Printers.h"

namespace sylvor::test {

// Printers that write PDF files: the default printer and the print dialog's choice print to
// `printerFile` (none when `installed` is false, none when the dialog is cancelled), and the
// offer to save a PDF instead is answered with `savedFile`.
class PdfPrinters : public Printers {
 public:
  std::unique_ptr<QPrinter> DefaultPrinter() override {
    return installed ? MakePrinter(printerFile) : nullptr;
  }
  std::unique_ptr<QPrinter> ChoosePrinter(QWidget* /*parent*/) override {
    ++dialogsShown;
    if (cancelDialog) return nullptr;
    std::unique_ptr<QPrinter> printer = MakePrinter(printerFile);
    printer->setCopyCount(copies);
    return printer;
  }
  QString ChoosePdfFile(QWidget* /*parent*/) override {
    return QString::fromStdString(savedFile.string());
  }

  std::filesystem::path printerFile;
  std::filesystem::path savedFile;
  bool installed = true;
  bool cancelDialog = false;
  int copies = 1;
  int dialogsShown = 0;

 private:
  static std::unique_ptr<QPrinter> MakePrinter(const std::filesystem::path& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(file.string()));
    return printer;
  }
};

// The text of a PDF file as pdftotext reads it, keeping the layout's empty lines; the number
// of its pages.
std::string PdfText(const std::filesystem::path& file);
int PdfPages(const std::filesystem::path& file);
// The size in pixels of the first picture in a PDF file (as pdfimages lists it); empty when
// it has none.
QSize PdfImageSize(const std::filesystem::path& file);

}  // namespace sylvor::test
