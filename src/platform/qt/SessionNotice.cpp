/*
 * Shows a non-modal information box over the session window that never takes the focus, so keys
 * keep reaching the session. It closes itself after eight seconds, and closing deletes it.
 */
#include "platform/qt/SessionNotice.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace sylvor {

void ShowSessionNotice(QWidget* sessionWindow, const QString& objectName, const QString& text) {
  auto* notice =
      new QMessageBox(QMessageBox::Information, "Sylvor", text, QMessageBox::Ok, sessionWindow);
  notice->setObjectName(objectName);
  notice->setModal(false);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  notice->setWindowFlags(notice->windowFlags() | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus);
  // Every child, including the OK button, refuses keyboard focus, so only a click works it.
  for (QWidget* part : notice->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
  notice->show();
  constexpr int kNoticeMs = 8000;
  // The QPointer skips the close when the user has already closed and deleted the box.
  QTimer::singleShot(kNoticeMs, notice, [notice = QPointer<QMessageBox>(notice)] {
    if (notice) notice->close();
  });
}

}  // namespace sylvor
