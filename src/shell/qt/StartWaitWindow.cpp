/*
 * Shows a small window while a delayed start waits, with three buttons that call the handlers
 * given to the constructor and a close that counts as cancelling. The cancel handler is stored in
 * `cancel_` and also handed to its button, so the "Cancel" button and `closeEvent` both call it.
 * The window's fixed size comes from its layout, widened where needed to the skin's caption width.
 */
#include "shell/qt/StartWaitWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/qt/Artwork.h"
#include "skin/qt/SetSkin.h"

namespace sylvor {

StartWaitWindow::StartWaitWindow(std::function<void()> startNow, std::function<void()> cancel,
                                 std::function<void()> quit)
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      cancel_(std::move(cancel)) {
  setObjectName("startWait");
  setWindowTitle("Sylvor");
  setWindowIcon(ProgramIcon());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("The ritual starts at its time.", this));
  auto* buttons = new QHBoxLayout;
  // `cancel_` is copied rather than moved here, since `closeEvent` still needs it; the other two
  // handlers are moved, as nothing else uses them.
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"Start now", std::move(startNow)}, {"Cancel", cancel_}, {"Quit", std::move(quit)}};
  for (const auto& [caption, action] : actions) {
    auto* button = new QPushButton(caption, this);
    connect(button, &QPushButton::clicked, this, action);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  const cNeoClass* skin = Set_Skin(this);
  // `expandedTo` keeps the larger of the two widths, so the layout's own size is never narrowed.
  setFixedSize(sizeHint().expandedTo(QSize(skin->CaptionFitWidth(), 0)));
}

void StartWaitWindow::closeEvent(QCloseEvent* event) {
  // Closed, it leaves nothing to reach the waiting program by: the start is cancelled.
  if (cancel_) cancel_();
  QWidget::closeEvent(event);
}

}  // namespace sylvor
