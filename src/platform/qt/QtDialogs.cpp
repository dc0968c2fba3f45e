#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace sylvor {

int QtDialogs::ShowMessage(std::string_view text, int style, std::string_view title) {
  // A box belongs to the window the user works in (a ritual page, an editor): it shows above
  // that window and hands the focus back to it. Else it belongs to the main window.
  QWidget* owner = QApplication::activeWindow();
  QMessageBox boxWindow(owner != nullptr ? owner : parent_.data());
  boxWindow.setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  QString body = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  boxWindow.setText(body);
  switch (style & 0x70) {
    case box::kCritical:
      boxWindow.setIcon(QMessageBox::Critical);
      break;
    case box::kQuestion:
      boxWindow.setIcon(QMessageBox::Question);
      break;
    case box::kExclamation:
      boxWindow.setIcon(QMessageBox::Warning);
      break;
    case box::kInformation:
      boxWindow.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  if ((style & 7) == box::kYesNo) {
    boxWindow.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return boxWindow.exec() == QMessageBox::Yes ? box::kAnswerYes : box::kAnswerNo;
  }
  boxWindow.setStandardButtons(QMessageBox::Ok);
  boxWindow.exec();
  return box::kAnswerOk;
}

}  // namespace sylvor
