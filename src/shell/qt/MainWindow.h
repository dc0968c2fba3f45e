#pragma once

#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/qt/QtSessionViewFactory.h"
#include "session/SessionContext.h"
#include "shell/Shell.h"
#include "shell/ShellView.h"
#include "shell/qt/YearPanel.h"

class QAction;
class QMenu;

namespace sylvor {

// Makes a page that the main window shows inside itself: "frmceremony", "frmhealth",
// "frmsesslove", "frmprosperity", "frmperson" or "Form1".
using PageMaker = std::function<QWidget*(const std::string& page, QWidget* parent)>;

// The main window `frmskinned`: the category buttons with their pages, Start Ritual, the
// manual, the profile, and the notification-area icon.
class MainWindow : public QWidget, public ShellView {
 public:
  MainWindow(SessionContext context, Dialogs& dialogs, PlayerMaker players, PageMaker pages);
  ~MainWindow() override;

  // Start-up with the program's arguments; a "/go" session runs before the window shows.
  void Startup(const std::vector<std::string>& arguments);
  // True once the program should end (the window was closed for good).
  bool QuitRequested() const { return quitRequested_; }

  // Shows a page inside the window, hiding the others; an empty name hides them all.
  void ShowPage(const std::string& page);
  void OpenManual();
  void ShowAbout();
  // Start Ritual, sized for the screen the session will show on.
  void StartRitual();
  // A quiet line under the pages, such as what is loaded; empty hides it.
  void ShowStatus(const QString& text);
  // Which screen sessions show on (the Settings window's choice); by default the main window's.
  void SetSessionScreen(ScreenChooser chooser) {
    sessionViews_.SetScreenChooser(std::move(chooser));
  }
  // Where sessions' narrators come from, in place of the speech module.
  void SetNarratorMaker(NarratorMaker make) { sessionViews_.SetNarratorMaker(std::move(make)); }
  // Runs before each session, once its checks have passed.
  void SetBeforeSession(std::function<void()> action) {
    shell_.Starter().beforeSession = std::move(action);
  }
  // Runs after each session that ran, for the journal.
  void SetSessionEnded(std::function<void(const SessionRecord&)> action) {
    shell_.Starter().sessionEnded = std::move(action);
  }

  // ShellView
  void RequestClose() override { close(); }
  void Restore() override;
  void ExitProgram() override;
  void HideMainWindow() override { hide(); }
  void AddTrayIcon() override;
  void SetStartPending(bool pending) override;
  void SetSubliminalsRunning(bool running) override;

  QSystemTrayIcon& Tray() { return tray_; }
  // The icon's menu, for actions that belong to a running session.
  QMenu* TrayMenu() const { return trayMenu_; }

  // The window that "Name" opens (the profile); set by the program's assembly.
  std::function<void()> openProfile;
  // The window that "Settings" opens; set by the program's assembly.
  std::function<void()> openSettings;
  // The window that "Calendar" opens; set by the program's assembly.
  std::function<void()> openCalendar;
  // The home page's moon and next sabbat.
  YearPanel& Year() { return *year_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* AddButton(const char* name, const char* caption, QWidget* parent);
  QWidget* MakeHome();
  void MakeTrayMenu();
  void EndProgram();

  SessionContext ctx_;
  PageMaker pages_;
  QtSessionViewFactory sessionViews_;
  Shell shell_;
  QStackedWidget* content_ = nullptr;
  QWidget* home_ = nullptr;
  YearPanel* year_ = nullptr;
  QLabel* status_ = nullptr;
  QMenu* trayMenu_ = nullptr;
  QMap<QString, QPointer<QWidget>> pageWidgets_;
  QSystemTrayIcon tray_;
  QAction* showAction_ = nullptr;
  QAction* startNowAction_ = nullptr;
  QAction* cancelAction_ = nullptr;
  QAction* stopSubliminalsAction_ = nullptr;
  QAction* pauseAction_ = nullptr;
  QAction* readAloudAction_ = nullptr;
  std::unique_ptr<QWidget> help_;
  std::unique_ptr<QWidget> waitWindow_;  // the tray menu's actions where there is no tray
  bool quitRequested_ = false;
};

}  // namespace sylvor
