#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "engine/EngineState.h"
#include "settings/SettingsStore.h"

namespace sylvor {

// `frmUser`, the magick name: creating it reads the name, trigger word and gender from the
// settings and puts them into the run-time values scripts read; "Save" stores what the user
// changed and puts that in force. Closing it discards it.
class ProfileWindow : public QWidget {
  Q_OBJECT

 public:
  ProfileWindow(SettingsStore& store, UserValues& user, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Save();

  SettingsStore& store_;
  UserValues& user_;
  QLineEdit* name_;
  QLineEdit* trigger_;
  QRadioButton* male_;
  QRadioButton* female_;
};

}  // namespace sylvor
