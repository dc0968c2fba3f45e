#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace sylvor {

// Message boxes as modal QMessageBox dialogs over the active window of the program.
class QtDialogs : public Dialogs {
 public:
  int ShowMessage(std::string_view text, int style, std::string_view title) override;
  // The window the boxes are centred on while no window of the program is active.
  void SetParent(QWidget* parent) { parent_ = parent; }

 private:
  QPointer<QWidget> parent_;
};

}  // namespace sylvor
