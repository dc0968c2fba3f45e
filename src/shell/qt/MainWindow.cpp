/*
 * Builds the Qt main window: a button column, a stacked content area whose first page is the home
 * legend, a status line and a notification-area icon with its menu. Buttons and tray actions call
 * into Shell and its RitualStarter. The starter calls back through the ShellView methods here to
 * hide the window, add the icon and offer start or stop choices. Pages are made on first use by
 * the PageMaker and kept by name. Closing follows Shell::OnClose, and EndProgram is where quitting
 * happens: it marks the quit, stops any session and closes every window.
 */
#include "shell/qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/FileIo.h"
#include "shell/qt/Artwork.h"
#include "shell/qt/StartWaitWindow.h"
#include "skin/qt/SetSkin.h"

namespace sylvor {

namespace {

// The product's web address: empty until the project has one, and nothing shows it till then.
constexpr QLatin1StringView kHomePage("");
// Selectors match object names given by AddButton, so renaming a button changes its style;
// #UserButtonz2 is the large Start Ritual.
constexpr const char* kStyle = R"(
  QLabel#title { color: #e4e8f4; font-size: 20pt; font-family: serif; }
  QPushButton { background: #1d2658; color: #e4e8f4; border: 1px solid #5a6496;
                border-radius: 4px; padding: 6px 10px; }
  QPushButton:hover { background: #2a3576; }
  QPushButton:pressed { background: #141a40; }
  QPushButton:focus { border: 1px solid #c8cde0; }
  QPushButton#UserButtonz2 { font-weight: bold; font-size: 12pt; padding: 12px; }
)";

// The legend of the home page: the control's caption and what it does.
constexpr std::pair<const char*, const char*> kLegend[] = {
    {"Ceremonies", "- click  to learn Wicca and witchcraft"},
    {"Manual", "- click to prepare for witchcraft"},
    {"Health, Relationships, Prosperity, Miscellaneous:", "- select one of these categories"},
    {"", "- click on ritual's button and on popup window you can:"},
    {"", "- read or print inventory list"},
    {"", "- load ritual into memory clicking on button to right"},
    {"Start Ritual", "- be prepared, follow on screen instruction making ritual"},
    {"My Rituals", "- create and perform own rituals using templates"},
};

// The category buttons and the pages they show.
struct PageButton {
  const char* name;
  const char* caption;
  const char* page;
};
// The page name is passed to the PageMaker and also keys pageWidgets_.
constexpr PageButton kPageButtons[] = {
    {"UserButtonz3", "Ceremonies", "frmceremony"},
    {"UseHealth", "Health", "frmhealth"},
    {"UseRelationships", "Relationships", "frmsesslove"},
    {"UserButtonz1", "Prosperity", "frmprosperity"},
    {"UseMiscallenous", "Miscellaneous", "frmperson"},
    {"UseBookOf", "My Rituals", "Form1"},
};

// The screen a session shows on.
class QtDisplay : public Display {
 public:
  explicit QtDisplay(QScreen* screen) : screen_(screen) {}
  // Whole-screen geometry, not the available area, sizes the session.
  int WidthPixels() const override { return screen_->geometry().width(); }
  int HeightPixels() const override { return screen_->geometry().height(); }

 private:
  QScreen* screen_;
};

}  // namespace

MainWindow::MainWindow(SessionContext context, Dialogs& dialogs, PlayerMaker players,
                       PageMaker pages)
    : ctx_(context),
      pages_(std::move(pages)),
      sessionViews_(this, *this, std::move(players)),
      shell_(context, dialogs, *this, sessionViews_) {
  // A session reads aloud in the voice the user chose, loaded when it first speaks.
  sessionViews_.SetVoiceChooser([this] { return ctx_.preferences.Voice(); },
                                [this] { return shell_.Starter().ReadingAloud(); });
  setObjectName("frmskinned");
  setWindowTitle("Sylvor");
  setWindowIcon(ProgramIcon());
  setStyleSheet(kStyle);
  setAttribute(Qt::WA_StyledBackground);

  auto* columns = new QHBoxLayout(this);
  auto* buttons = new QVBoxLayout;
  for (const PageButton& b : kPageButtons) {
    QPushButton* button = AddButton(b.name, b.caption, this);
    connect(button, &QPushButton::clicked, this,
            [this, page = std::string(b.page)] { ShowPage(page); });
    buttons->addWidget(button);
  }
  buttons->addSpacing(12);
  QPushButton* manual = AddButton("UseGetKissed", "Manual", this);
  connect(manual, &QPushButton::clicked, this, &MainWindow::OpenManual);
  buttons->addWidget(manual);
  QPushButton* name = AddButton("cmdSetup", "Name", this);
  connect(name, &QPushButton::clicked, this, [this] {
    // Until the owner sets openProfile, the button does nothing; the same holds for the next two.
    if (openProfile) openProfile();
  });
  buttons->addWidget(name);
  QPushButton* settings = AddButton("cmdSettings", "Settings", this);
  connect(settings, &QPushButton::clicked, this, [this] {
    if (openSettings) openSettings();
  });
  buttons->addWidget(settings);
  QPushButton* calendar = AddButton("cmdCalendar", "Calendar", this);
  connect(calendar, &QPushButton::clicked, this, [this] {
    if (openCalendar) openCalendar();
  });
  buttons->addWidget(calendar);
  buttons->addStretch();
  QPushButton* start = AddButton("UserButtonz2", "Start Ritual", this);
  start->setMinimumHeight(56);
  connect(start, &QPushButton::clicked, this, &MainWindow::StartRitual);
  buttons->addWidget(start);
  columns->addLayout(buttons, 0);

  auto* right = new QVBoxLayout;
  content_ = new QStackedWidget(this);
  home_ = MakeHome();
  content_->addWidget(home_);
  right->addWidget(content_, 1);
  status_ = new QLabel(this);
  status_->setObjectName("status");
  status_->setStyleSheet("color: #aab2d0;");
  status_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  status_->hide();
  right->addWidget(status_);
  auto* bottom = new QHBoxLayout;
  if (!kHomePage.isEmpty()) {
    auto* link =
        new QLabel(QString("<a style=\"color:#9fb0ff\" href=\"%1\">%1</a>").arg(kHomePage), this);
    link->setObjectName("Label14");
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Links open only through the handler below, never through the label itself.
    link->setOpenExternalLinks(false);
    connect(link, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    bottom->addWidget(link);
  }
  bottom->addStretch();
  QPushButton* closePages = AddButton("UseMealPrayer", "", this);
  closePages->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  closePages->setToolTip("Close the page");
  closePages->setAccessibleName("Close the page");
  closePages->setFixedSize(22, 22);
  // An empty page name returns to the home page.
  connect(closePages, &QPushButton::clicked, this, [this] { ShowPage(""); });
  bottom->addWidget(closePages);
  right->addLayout(bottom);
  columns->addLayout(right, 1);

  // The icon is prepared here but stays hidden until AddTrayIcon.
  tray_.setIcon(windowIcon());
  tray_.setToolTip(windowTitle());
  MakeTrayMenu();

  // A fixed window without maximise; close and minimise stay, so that the pointer alone can
  // close the window or put it away.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  setFixedSize(885, 482);  // 13275 x 7230 twips, frame included
  // Runs once every child widget exists.
  Set_Skin(this);
}

MainWindow::~MainWindow() = default;

QPushButton* MainWindow::AddButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // The close button has no caption and gets its accessible name separately.
  if (*caption != '\0') button->setAccessibleName(caption);
  return button;
}

QWidget* MainWindow::MakeHome() {
  auto* home = new QWidget(this);
  home->setObjectName("home");
  auto* layout = new QGridLayout(home);
  auto* title = new QLabel("Sylvor - Wiccan's assistant ", home);
  title->setObjectName("title");
  layout->addWidget(title, 0, 0, 1, 2);
  title->setTextFormat(Qt::PlainText);
  int row = 1;
  // Row 0 holds the title, and legend lines take rows from 1; an empty key indents the line
  // instead of showing a caption.
  for (const auto& [key, text] : kLegend) {
    // Each text as it is written, its double blanks included: a bold caption, then its line.
    auto* line = new QHBoxLayout;
    if (*key != '\0') {
      auto* caption = new QLabel(key, home);
      caption->setTextFormat(Qt::PlainText);
      QFont bold = caption->font();
      bold.setBold(true);
      caption->setFont(bold);
      line->addWidget(caption);
    } else {
      line->addSpacing(24);
    }
    auto* label = new QLabel(text, home);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    line->addWidget(label, 1);
    layout->addLayout(line, row++, 0);
  }
  // With the eight legend entries, the pentacle spans rows 1–8 in column 1, the year panel takes
  // row 9 across both columns, and row 10 stretches.
  layout->addWidget(new PentaclePicture(home), 1, 1, row - 1, 1, Qt::AlignTop);
  year_ = new YearPanel(home);
  layout->addWidget(year_, row++, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(row, 1);
  return home;
}

void MainWindow::MakeTrayMenu() {
  auto* menu = new QMenu(this);
  trayMenu_ = menu;
  showAction_ = menu->addAction("Show Sylvor", this, [this] { Restore(); });
  startNowAction_ = menu->addAction("Start now", this, [this] { shell_.Starter().StartNow(); });
  cancelAction_ = menu->addAction("Cancel", this, [this] { shell_.Starter().CancelStart(); });
  stopSubliminalsAction_ =
      menu->addAction("Stop subliminals", this, [this] { shell_.Starter().StopSubliminals(); });
  pauseAction_ = menu->addAction(
      "Pause", this, [this] { shell_.Starter().SetPaused(!shell_.Starter().Paused()); });
  readAloudAction_ =
      menu->addAction("Read aloud", this, [this](bool on) { shell_.Starter().SetReadAloud(on); });
  readAloudAction_->setCheckable(true);
  // The menu says what a click would do to the session as it is now.
  connect(menu, &QMenu::aboutToShow, this, [this] {
    pauseAction_->setVisible(shell_.Starter().SessionRunning());
    pauseAction_->setText(shell_.Starter().Paused() ? "Continue" : "Pause");
    readAloudAction_->setVisible(shell_.Starter().SessionRunning());
    readAloudAction_->setChecked(shell_.Starter().ReadingAloud());
  });
  // Both stay hidden until a session runs; aboutToShow updates them each time the menu opens.
  pauseAction_->setVisible(false);
  readAloudAction_->setVisible(false);
  menu->addSeparator();
  menu->addAction("Quit", this, [this] { EndProgram(); });
  // Start, cancel and stop entries start hidden.
  SetStartPending(false);
  SetSubliminalsRunning(false);
  tray_.setContextMenu(menu);
  connect(&tray_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            // A click restores the window only when no session runs, so it never comes up over a
            // session.
            if (reason == QSystemTrayIcon::Trigger && !shell_.Starter().SessionRunning()) Restore();
          });
}

void MainWindow::Startup(const std::vector<std::string>& arguments) {
  // Centred on its screen before start-up may run a /go ritual.
  move(screen()->availableGeometry().center() - rect().center());
  shell_.Startup(arguments, QtDisplay(sessionViews_.SessionScreen()));
  // The window stays hidden if quitting or if a ritual still waits, runs or lingers.
  if (!quitRequested_ && !shell_.Starter().Busy()) show();
}

void MainWindow::ShowPage(const std::string& page) {
  QWidget* target = home_;
  if (!page.empty()) {
    // operator[] adds a null entry for a new name. QPointer turns null when the page is deleted,
    // and the page is then rebuilt.
    QPointer<QWidget>& widget = pageWidgets_[QString::fromStdString(page)];
    if (!widget) {
      // Without a PageMaker, or when it returns null, a blank widget named after the page stands
      // in.
      widget = pages_ ? pages_(page, content_) : nullptr;
      if (!widget) {
        widget = new QWidget(content_);
        widget->setObjectName(QString::fromStdString(page));
      }
      content_->addWidget(widget);
    }
    target = widget;
  }
  content_->setCurrentWidget(target);
  // A page may have hidden itself (the Book of Shadows after "Load"); its button shows it again.
  target->show();
}

void MainWindow::StartRitual() {
  // The session takes the size of the screen it shows on, which may have changed since start-up.
  if (!shell_.Starter().Busy()) {
    RecordScreenSize(ctx_.screen, QtDisplay(sessionViews_.SessionScreen()));
  }
  shell_.Starter().StartRitual();
}

void MainWindow::ShowStatus(const QString& text) {
  status_->setText(text);
  status_->setAccessibleName(text);
  // Empty text hides the status line.
  status_->setVisible(!text.isEmpty());
}

void MainWindow::OpenManual() {
  const std::filesystem::path manual = ctx_.folder.Join("manual\\index.html");
  // A manual that cannot be read is reported as not found, and no browser opens.
  if (!ReadFileBytes(manual)) {
    ctx_.reporter.ReportError({err::kFileNotFound, "Main Screen - Command27"},
                              "An error occurred while loading Sylvor manual", box::kExclamation);
    return;
  }
  // Made once without a parent, so it is its own window; help_ owns it and later opens reuse it.
  if (!help_) {
    auto* browser = new QTextBrowser;
    browser->setObjectName("manual");
    browser->setWindowTitle("Sylvor Manual");
    browser->setWindowIcon(windowIcon());
    browser->setOpenExternalLinks(true);
    browser->resize(760, 620);
    help_.reset(browser);
  }
  // Setting the source on every open reloads the manual.
  static_cast<QTextBrowser*>(help_.get())
      ->setSource(QUrl::fromLocalFile(QString::fromStdString(manual.string())));
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void MainWindow::ShowAbout() {
  QDialog about(this);
  about.setObjectName("frmAbout");
  about.setWindowTitle("About Sylvor");
  auto* layout = new QHBoxLayout(&about);
  layout->addWidget(new PentaclePicture(&about));
  auto* text = new QVBoxLayout;
  auto* version = new QLabel(QString("Sylvor v. %1.%2.%3")
                                 .arg(Interpreter::kVersionMajor)
                                 .arg(Interpreter::kVersionMinor)
                                 .arg(Interpreter::kVersionRevision),
                             &about);
  version->setObjectName("lblVersion");
  version->setStyleSheet("font-weight: bold; font-size: 14pt;");
  text->addWidget(version);
  text->addWidget(
      new QLabel("Wiccan's assistant: ceremonies, daily prayers and spells,\n"
                 "performed as guided sessions.",
                 &about));
  text->addWidget(new QLabel("Copyright the Sylvor developers. All rights reserved.", &about));
  if (!kHomePage.isEmpty()) text->addWidget(new QLabel(kHomePage, &about));
  auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
  connect(ok, &QDialogButtonBox::accepted, &about, &QDialog::accept);
  text->addWidget(ok);
  layout->addLayout(text);
  // Modal; the dialog and its children go when the function returns.
  about.exec();
}

void MainWindow::Restore() {
  // After a quit request nothing brings the window back.
  if (quitRequested_) return;
  // Only the minimised bit is cleared; other state bits stay.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void MainWindow::ExitProgram() {
  // Force-quit makes OnClose answer kEndProgram whatever the tray mode, so this close ends the
  // program.
  shell_.SetForceQuit();
  close();
}

void MainWindow::AddTrayIcon() {
  // Icon and tooltip are refreshed each time, following the window's current ones.
  tray_.setIcon(windowIcon());
  tray_.setToolTip(windowTitle());
  tray_.show();
}

void MainWindow::SetStartPending(bool pending) {
  startNowAction_->setVisible(pending);
  cancelAction_->setVisible(pending);
  // Without a notification area, a StartWaitWindow offers the same start, cancel and quit choices.
  // It is made once and centred each time.
  if (pending && !QSystemTrayIcon::isSystemTrayAvailable()) {
    if (!waitWindow_) {
      waitWindow_ = std::make_unique<StartWaitWindow>([this] { shell_.Starter().StartNow(); },
                                                      [this] { shell_.Starter().CancelStart(); },
                                                      [this] { EndProgram(); });
    }
    waitWindow_->move(screen()->availableGeometry().center() - waitWindow_->rect().center());
    waitWindow_->show();
  } else if (waitWindow_) {
    waitWindow_->hide();
  }
}

void MainWindow::SetSubliminalsRunning(bool running) {
  stopSubliminalsAction_->setVisible(running);
}

void MainWindow::EndProgram() {
  // Set first so the closeEvent calls caused by closeAllWindows accept at once instead of running
  // EndProgram again.
  quitRequested_ = true;
  ctx_.state.RequestQuit();  // a running ritual ends at once, whatever it waits for
  shell_.Starter().CancelStart();
  // Does nothing unless a session lingers.
  shell_.Starter().StopSubliminals();
  tray_.hide();
  if (help_) help_->close();
  QApplication::closeAllWindows();
  QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (quitRequested_) {
    event->accept();
    return;
  }
  switch (shell_.OnClose(QSystemTrayIcon::isSystemTrayAvailable())) {
    case CloseAction::kEndProgram:
      // Accepted before EndProgram, which sets quitRequested_ and closes the rest.
      event->accept();
      EndProgram();
      return;
    case CloseAction::kHideAndAddIcon:
      AddTrayIcon();
      break;
    case CloseAction::kHide:
      break;
  }
  // Ignoring keeps the window alive, only hidden, so Restore can show it again.
  event->ignore();
  hide();
}

}  // namespace sylvor
