#pragma once

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Printers.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "rituals/qt/CalendarWindow.h"
#include "rituals/qt/JournalKeeper.h"
#include "rituals/qt/ProfileWindow.h"
#include "rituals/qt/RitualsContext.h"
#include "session/Program.h"
#include "shell/qt/EscapeCloses.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/SettingsWindow.h"

namespace sylvor {

// The desktop program's parts, wired: the program over the Qt platform, the main window with its
// pages, the profile and Settings windows it opens, and the session players. The composition
// root of the desktop program; a test builds one over a folder of its own.
class DesktopProgram {
 public:
  // Reads the preferences as the command line asks (a session file keeps its own values).
  DesktopProgram(ProgramFolder folder, const std::vector<std::string>& arguments);
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // Starts as the command line says; false when it asked the program to end at once.
  bool Start();

  MainWindow& Window() { return *window_; }
  Program& Parts() { return program_; }
  void OpenProfile();
  void OpenSettings();
  void OpenCalendar();

 private:
  // The screen the Settings window chose; none (the main window's) when it is not attached.
  QScreen* SessionScreen() const;
  SessionPlayers MakePlayers(QWidget* sessionWindow);

  std::vector<std::string> arguments_;
  QtEventLoop loop_;
  QtDialogs dialogs_;
  Program program_;
  SystemPrinters printers_;
  RitualsContext rituals_;
  // Writes each session into the journal and asks "How was it?".
  std::unique_ptr<JournalKeeper> journal_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<EscapeCloses> escapeCloses_;
  QPointer<ProfileWindow> profile_;
  // Owned here, so that a change still waiting to be saved is saved when the program quits.
  std::unique_ptr<SettingsWindow> settings_;
  std::unique_ptr<CalendarWindow> calendar_;
};

}  // namespace sylvor
