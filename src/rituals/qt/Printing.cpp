/*
 * Printing helpers built on QPainter. PrintWidgetImage and PrintText each open a painter on the
 * given printer and report false when it cannot begin or end. PrintOrOfferPdf wraps either of them
 * in a fallback that offers a PDF file when there is no printer or printing fails, and it runs the
 * same print function a second time against a PDF printer.
 */
#include "rituals/qt/Printing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QTextLayout>
#include <algorithm>

namespace sylvor {

bool PrintWidgetImage(QWidget& widget, QPrinter& printer) {
  // The client area only: a skinned window's caption bar and frame lie in its contents margins.
  const QPixmap image = widget.grab(widget.contentsRect());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  // Fits within the page and keeps proportions. For example, an 800×600 image on a 4800×6800
  // viewport becomes 4800×3600, drawn from the top-left corner.
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), image);
  return painter.end();
}

bool PrintText(const QString& text, const QFont& font, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(font);
  const QRect page = painter.viewport();
  // Every line advances by this one spacing rather than the layout's own line heights, so all
  // pages share a fixed pitch.
  const qreal lineHeight = QFontMetricsF(font, painter.device()).lineSpacing();
  qreal y = 0;
  for (const QString& paragraph : text.split(QStringLiteral("\r\n"))) {
    QTextLayout layout(paragraph, font, painter.device());
    layout.beginLayout();
    // Each line gets the full page width, and QTextLayout keeps creating lines until the paragraph
    // is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(page.width());
    }
    layout.endLayout();
    // An empty paragraph is an empty line.
    const int lines = std::max(layout.lineCount(), 1);
    for (int i = 0; i < lines; ++i) {
      // Breaks before a line that would pass the bottom. With a page height of 1000 and lineHeight
      // 100, the tenth line starts at 900 and fits (1000 is not above 1000); the eleventh starts a
      // new page at y 0.
      if (y + lineHeight > page.height()) {
        if (!printer.newPage()) return false;
        y = 0;
      }
      if (i < layout.lineCount()) {
        // The layout places its lines from 0 downward, so subtracting the line's own y puts its
        // top at the page position y.
        layout.lineAt(i).draw(&painter, QPointF(0, y - layout.lineAt(i).y()));
      }
      y += lineHeight;
    }
  }
  return painter.end();
}

QFont RitualPrintFont() {
  // The families are tried in order, and the first one installed wins.
  for (const QString& family : {QStringLiteral("Calibri"), QStringLiteral("Carlito")}) {
    if (QFontDatabase::hasFamily(family)) return QFont(family, 12);
  }
  QFont font;
  font.setPointSize(12);
  return font;
}

void PrintOrOfferPdf(std::unique_ptr<QPrinter> printer, Printers& printers, Dialogs& dialogs,
                     QWidget* parent, const std::function<bool(QPrinter&)>& print) {
  // A printer given and a successful print end here without any question.
  if (printer && print(*printer)) return;
  // After the question and its dialogs the page is in front again, whatever the window manager
  // brings forward when they close.
  const auto inFront = qScopeGuard([parent] {
    if (parent == nullptr) return;
    parent->window()->raise();
    parent->window()->activateWindow();
  });
  // The wording tells the user whether there was no printer or the print failed.
  const char* question = printer
                             ? "The page could not be printed.\r\nSave it as a PDF file instead?"
                             : "No printer is installed.\r\nSave the page as a PDF file instead?";
  if (dialogs.ShowMessage(question, box::kYesNo | box::kQuestion, "Sylvor") != box::kAnswerYes) {
    return;
  }
  const QString file = printers.ChoosePdfFile(parent);
  if (file.isEmpty()) return;
  // A local printer aimed at the chosen file; print draws into it as into a paper printer.
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(file);
  if (!print(pdf)) {
    dialogs.ShowMessage("The PDF file could not be written.", box::kExclamation, "Sylvor");
  }
}

}  // namespace sylvor
