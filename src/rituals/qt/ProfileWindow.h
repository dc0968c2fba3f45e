#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "shell/Program.h"

namespace sylvor {

// `frmUser`, the magick name: creating it reads the name, trigger word and gender from the
// settings and puts them into the run-time values scripts read; "Save" stores what the user
// changed and puts that in force. Closing it discards it.
class ProfileWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ProfileWindow(Program& program, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Save();

  Program& program_;
  QLineEdit* name_;
  QLineEdit* trigger_;
  QRadioButton* male_;
  QRadioButton* female_;
};

}  // namespace sylvor
