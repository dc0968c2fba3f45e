#pragma once

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <memory>

namespace sylvor {

// The printers a page can print on. Tests answer with PDF files in place of printers.
class Printers {
 public:
  virtual ~Printers() = default;
  // The system's default printer, or nullptr when no printer is installed.
  virtual std::unique_ptr<QPrinter> DefaultPrinter() = 0;
  // Shows the print dialog: the printer chosen there with its settings and copies, or nullptr
  // when the user cancels.
  virtual std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) = 0;
  // Asks where to save a PDF file instead; empty when the user cancels.
  virtual QString ChoosePdfFile(QWidget* parent) = 0;
};

// The system's printers, the print dialog and a file dialog.
class SystemPrinters : public Printers {
 public:
  std::unique_ptr<QPrinter> DefaultPrinter() override;
  std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) override;
  QString ChoosePdfFile(QWidget* parent) override;
};

}  // namespace sylvor
