/*
 * Builds a non-modal settings dialog with one tab per preference group, filled with one control
 * per PreferenceRow of that group. Every user edit goes through Change and then Changed: the
 * editor applies the value, the save timer restarts, Refresh rewrites every control from the
 * configuration, and preferencesChanged is called. Refresh sets refreshing_ and blocks signals so
 * that writing values back never counts as a new edit. Preferences are written half a second after
 * the last change, or at once when the window hides or is destroyed. The dialog also fades a
 * reading sample, tries the chosen voice, and saves or opens session files.
 */
#include "shell/qt/SettingsWindow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "base/ErrorInfo.h"
#include "settings/ConfigurationNames.h"
#include "settings/SessionFileReader.h"
#include "settings/SessionFileWriter.h"
#include "skin/qt/SetSkin.h"

namespace sylvor {

namespace {

using C = PreferenceControl;

// Each change restarts the single-shot timer, so a run of edits within half a second is written
// once; hideEvent and the destructor write a save that is still pending.
constexpr int kSaveDelayMs = 500;
constexpr const char* kSampleText = "Breathe slowly, and let the day go.";

// Pairs a group with its tab title; the order of kGroups is the order of the tabs.
struct GroupPage {
  PreferenceGroup group;
  const char* title;
};
// ORDER: PreferenceGroup.
constexpr GroupPage kGroups[] = {
    {PreferenceGroup::kReading, "Reading"},
    {PreferenceGroup::kVoice, "Voice"},
    {PreferenceGroup::kSoundAndPicture, "Sound and picture"},
    {PreferenceGroup::kSubliminals, "Subliminals"},
    {PreferenceGroup::kScreen, "Screen"},
    {PreferenceGroup::kSafety, "Safety"},
    {PreferenceGroup::kPractice, "Practice"},
};

// Passes the length explicitly, so the view need not be null-terminated.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Packed colours keep red in the low byte and blue in the third: 0x00FF00 gives green 255, and
// 0x0000FF gives red 255.
QColor ColorOf(int32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Inverse of ColorOf: (255, 128, 0) gives 255 + 32768 = 33023, and ColorOf(33023) gives back red
// 255, green 128, blue 0.
int32_t RgbOf(const QColor& color) {
  return color.red() + 256 * color.green() + 65536 * color.blue();
}

// toInt gives 0 for empty or non-numeric text, so a value missing from the configuration reads as
// unchecked or zero.
int32_t NumberOf(const QString& text) {
  return text.toInt();
}

// The button's text is the colour's #rrggbb name, which the colour row's click handler parses back
// to seed the dialog. The text is black on light colours (lightness above 128) and white
// otherwise.
void ShowColor(QPushButton* button, int32_t rgb) {
  const QColor color = ColorOf(rgb);
  button->setText(color.name());
  button->setStyleSheet(QString("QPushButton { background: %1; color: %2; }")
                            .arg(color.name(), color.lightness() > 128 ? "black" : "white"));
}

// A size of zero or less falls back to 12 points; autoFillBackground is needed for the Window
// colour to paint behind a QLabel.
void StyleLabel(QLabel* label, const TextStyle& style, float size, int32_t fore, int32_t back) {
  QFont font(Q(style.fontName));
  font.setPointSizeF(size > 0 ? size : 12);
  font.setBold(style.fontBold);
  font.setItalic(style.fontItalic);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ColorOf(fore));
  palette.setColor(QPalette::Window, ColorOf(back));
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

}  // namespace

SettingsWindow::SettingsWindow(SettingsWindowContext context, QWidget* parent)
    : QDialog(parent), ctx_(context), editor_(ctx_.config, ctx_.preferences) {
  setObjectName("frmSettings");
  setWindowTitle("Sylvor: Settings");
  setModal(false);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("groups");
  // Making the pages fills controls_, sliders_ and the sample labels, which Refresh and
  // StyleSamples dereference, so every page must be built before Refresh runs.
  for (const GroupPage& page : kGroups) tabs->addTab(MakeGroupPage(page.group), page.title);

  auto* files = new QHBoxLayout;
  auto* save = new QPushButton("Save session...", this);
  save->setObjectName("saveSession");
  save->setAutoDefault(false);
  auto* open = new QPushButton("Open session...", this);
  open->setObjectName("openSession");
  open->setAutoDefault(false);
  auto* defaults = new QPushButton("Use defaults", this);
  defaults->setObjectName("useDefaults");
  defaults->setAutoDefault(false);
  defaults->setToolTip("Forget every preference and give the next ritual what it always had");
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Enter commits the field it is typed in; only Escape and "Close" close the window.
  close->button(QDialogButtonBox::Close)->setAutoDefault(false);
  files->addWidget(save);
  files->addWidget(open);
  files->addWidget(defaults);
  files->addStretch(1);
  files->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs, 1);
  layout->addLayout(files);

  connect(save, &QPushButton::clicked, this, &SettingsWindow::ChooseSaveFile);
  connect(open, &QPushButton::clicked, this, &SettingsWindow::ChooseOpenFile);
  connect(defaults, &QPushButton::clicked, this, &SettingsWindow::UseDefaults);
  // Close and Escape both reach reject, which hides the dialog, and hideEvent then writes any
  // pending save.
  connect(close, &QDialogButtonBox::rejected, this, &SettingsWindow::reject);

  saveTimer_.setSingleShot(true);
  saveTimer_.setInterval(kSaveDelayMs);
  connect(&saveTimer_, &QTimer::timeout, this, &SettingsWindow::SavePreferences);
  // Repeats at the fade's step; ShowSampleLevel stops it once the fade is over.
  sampleTimer_.setInterval(kFadeStepMs);
  connect(&sampleTimer_, &QTimer::timeout, this, &SettingsWindow::ShowSampleLevel);

  Refresh();
  Set_Skin(this);
  resize(640, 560);
}

// Waits for the voice-listing thread, which holds this, before the window's members go; then
// writes a save that is still pending.
SettingsWindow::~SettingsWindow() {
  if (voiceLister_.joinable()) voiceLister_.join();
  if (saveTimer_.isActive()) SavePreferences();
}

// Lays out one group: rows follow the order of PreferenceRows. Checks, options and flags carry
// their own caption and take a full-width row, while other controls get a caption label as their
// buddy. Only the Subliminals page is wrapped in a scroll area.
QWidget* SettingsWindow::MakeGroupPage(PreferenceGroup group) {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  if (group == PreferenceGroup::kReading) form->addRow(MakeReadingSample(page));
  if (group == PreferenceGroup::kSubliminals) {
    // Made only for the Subliminals group, yet Refresh uses it unconditionally, as StyleSamples
    // does the reading, popup and edge-phrase samples; so kGroups must keep Reading and
    // Subliminals.
    edgePhrases_ = new QCheckBox("Edge phrases", page);
    edgePhrases_->setObjectName("edgePhrases");
    edgePhrases_->setAccessibleName("Edge phrases");
    edgePhrases_->setToolTip("The phrases that change at the top and bottom edge of the screen");
    connect(edgePhrases_, &QCheckBox::toggled, this, [this](bool on) {
      // Refresh calls setChecked on this box without a signal blocker, so this guard is what keeps
      // Refresh from feeding the value back into the editor.
      if (refreshing_) return;
      editor_.SetEdgePhrases(on);
      Changed();
    });
  }
  for (const PreferenceRow& row : PreferenceRows()) {
    if (row.group != group) continue;
    // The edge-phrase box goes directly above the chkFlash1 row.
    if (row.name == "chkFlash1") form->addRow(edgePhrases_);
    QWidget* field = MakeRow(row, page);
    if (row.control == C::kCheck || row.control == C::kOption || row.control == C::kFlag) {
      form->addRow(field);
    } else {
      auto* label = new QLabel(Q(row.caption), page);
      // The control MakeRow just registered under this row; as the buddy, it takes focus from the
      // label's shortcut.
      label->setBuddy(controls_.value(&row));
      form->addRow(label, field);
    }
  }
  if (group == PreferenceGroup::kSubliminals) {
    popupSample_ = new QLabel("Popup word", page);
    popupSample_->setObjectName("popupSample");
    flasherSample_ = new QLabel(page);
    flasherSample_->setObjectName("flasherSample");
    form->addRow("Popup sample", popupSample_);
    form->addRow("Edge phrase sample", flasherSample_);
  }
  if (group == PreferenceGroup::kSafety) {
    auto* note = new QLabel(
        "Popups come at most three times a second and no phrases change at the screen's "
        "edges. This holds for every session, a session file's included.",
        page);
    note->setWordWrap(true);
    form->addRow(note);
  }
  if (group == PreferenceGroup::kVoice) {
    auto* tryIt = new QPushButton("Try", page);
    tryIt->setObjectName("tryVoice");
    tryIt->setAutoDefault(false);
    tryIt->setToolTip("Says a sentence in this voice, at this rate, pitch and volume");
    connect(tryIt, &QPushButton::clicked, this, &SettingsWindow::TryVoice);
    form->addRow(tryIt);
    auto* note = new QLabel(
        "Each piece of a ritual's text is read aloud as it appears. By the voice, a piece stays "
        "until it has been said; by the reading time, as long as it always did.",
        page);
    note->setWordWrap(true);
    form->addRow(note);
  }
  if (group == PreferenceGroup::kScreen) {
    auto* note = new QLabel(
        "The session window, its text, the popups and the screen cover all show on this "
        "screen.",
        page);
    note->setWordWrap(true);
    form->addRow(note);
  }
  // The scroll area has no parent here; addTab reparents it.
  if (group != PreferenceGroup::kSubliminals) return page;
  auto* scroll = new QScrollArea;
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

QWidget* SettingsWindow::MakeReadingSample(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  readingSample_ = new QLabel(kSampleText, box);
  readingSample_->setObjectName("readingSample");
  readingSample_->setAlignment(Qt::AlignCenter);
  readingSample_->setWordWrap(true);  // a large size still shows the whole sample
  readingSample_->setMinimumHeight(64);
  auto* play = new QPushButton("Show sample", box);
  play->setObjectName("playSample");
  play->setAutoDefault(false);
  play->setToolTip("Fades the sample in and out as a session would, at these settings");
  row->addWidget(readingSample_, 1);
  row->addWidget(play);
  connect(play, &QPushButton::clicked, this, &SettingsWindow::PlaySample);
  return box;
}

// Makes the widget for one row's kind of control, connects its user signal to Change with the
// row's address as key, and records it in controls_. A number row also records its slider in
// sliders_ and returns a slider-plus-spin box wrapper; other rows return the control itself, named
// after the row.
QWidget* SettingsWindow::MakeRow(const PreferenceRow& row, QWidget* parent) {
  const QString name = Q(row.name);
  // controls_ and sliders_ compare these addresses, so Refresh finds a control only through the
  // same PreferenceRow object.
  const PreferenceRow* key = &row;  // rows live as long as the program
  QWidget* control = nullptr;
  QWidget* field = nullptr;
  switch (row.control) {
    case C::kCheck:
    case C::kFlag: {
      auto* box = new QCheckBox(Q(row.caption), parent);
      connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
        // Stored as "1" or "0".
        if (!refreshing_) Change(*key, on ? "1" : "0");
      });
      control = box;
      break;
    }
    case C::kOption: {
      auto* button = new QRadioButton(Q(row.caption), parent);
      connect(button, &QRadioButton::toggled, this, [this, key](bool on) {
        // Only the button that turns on reports, so choosing an option writes "1" for that row
        // alone.
        if (on && !refreshing_) Change(*key, "1");
      });
      control = button;
      break;
    }
    // The stored value is an integer in units of 1/scale. With scale 10 and a range of 5 to 300,
    // the spin box shows 0.5 to 30 with 2 decimals and steps of 0.5, and entering 2.5 stores
    // lround(25) = "25". The slider works in stored units.
    case C::kNumber: {
      const SettingSpec spec = PreferenceEditor::NumberRange(row);
      const double scale = row.scale;
      auto* spin = new QDoubleSpinBox(parent);
      spin->setDecimals(row.scale > 1 ? 2 : 0);
      spin->setRange(spec.min / scale, spec.max / scale);
      spin->setSingleStep(row.scale > 1 ? 0.5 : 1);
      // Typing commits on Enter or focus loss, not on each keystroke.
      spin->setKeyboardTracking(false);
      if (!row.unit.empty()) spin->setSuffix(" " + Q(row.unit));
      auto* slider = new QSlider(Qt::Horizontal, parent);
      slider->setObjectName(name + "Slider");
      slider->setAccessibleName(Q(row.caption));
      slider->setRange(spec.min, spec.max);
      // A twentieth of the range, at least 1: 0 to 1000 gives 50, and 0 to 10 gives 1.
      slider->setPageStep(std::max(1, (spec.max - spec.min) / 20));
      sliders_.insert(key, slider);
      // Spin box and slider both report; the Refresh after each change sets both to the stored
      // value with signals blocked, so they stay in step.
      connect(spin, &QDoubleSpinBox::valueChanged, this, [this, key, scale](double value) {
        if (!refreshing_) Change(*key, std::to_string(std::lround(value * scale)));
      });
      // A drag with the mouse changes the setting once, where it ends.
      connect(slider, &QSlider::valueChanged, this, [this, key, slider](int value) {
        // Keyboard and wheel moves report here because the slider is not held down.
        if (!refreshing_ && !slider->isSliderDown()) Change(*key, std::to_string(value));
      });
      // Sends the final value of a drag, since valueChanged ignored it while the handle was down.
      connect(slider, &QSlider::sliderReleased, this,
              [this, key, slider] { Change(*key, std::to_string(slider->value())); });
      field = new QWidget(parent);
      auto* layout = new QHBoxLayout(field);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addWidget(slider, 1);
      layout->addWidget(spin);
      control = spin;
      break;
    }
    case C::kText: {
      auto* edit = new QLineEdit(parent);
      edit->setMaxLength(126);  // what a session file holds
      // editingFinished also fires on focus loss without typing; isModified skips that case, and
      // resetting it waits for the next real edit.
      connect(edit, &QLineEdit::editingFinished, this, [this, key, edit] {
        if (!refreshing_ && edit->isModified()) Change(*key, edit->text().toStdString());
        edit->setModified(false);
      });
      control = edit;
      break;
    }
    case C::kFontName: {
      auto* fonts = new QFontComboBox(parent);
      connect(fonts, &QFontComboBox::currentFontChanged, this, [this, key](const QFont& font) {
        if (!refreshing_) Change(*key, font.family().toStdString());
      });
      control = fonts;
      break;
    }
    case C::kColor: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      const QString caption = Q(row.caption);
      connect(button, &QPushButton::clicked, this, [this, key, button, caption] {
        const QColor chosen =
            QColorDialog::getColor(QColor(button->text()), this, "Sylvor: " + caption);
        // Cancelling returns an invalid colour, and nothing changes.
        if (chosen.isValid()) Change(*key, std::to_string(RgbOf(chosen)));
      });
      control = button;
      break;
    }
    case C::kFile: {
      auto* list = new QComboBox(parent);
      for (const std::string& file :
           ReadNameList(ctx_.config.ListFolder(NameList::fileSubliminals))) {
        list->addItem(Q(file));
      }
      // activated fires only on a user's choice, never on the setCurrentIndex that Refresh does.
      connect(list, &QComboBox::activated, this,
              [this, key, list] { Change(*key, list->currentText().toStdString()); });
      control = list;
      break;
    }
    case C::kVoice: {
      auto* voices = new QComboBox(parent);
      // Empty data stands for the built-in voice; each listed voice's data is "engine\tname", the
      // value stored as the preference.
      voices->addItem("The built-in voice", QString());
      // The speech module is loaded here, once the window is open, never at start-up. A speech
      // service can take seconds to list its voices, so they are asked for away from the
      // user's thread and join the list when they come.
      if (const SpeechLibrary* speech = ctx_.speech ? ctx_.speech() : nullptr) {
        // The list is fetched on this thread, and the result is queued back to the window's
        // thread, where the combo box may be touched.
        voiceLister_ = std::thread([this, speech, key, voices] {
          std::vector<VoiceInfo> found = speech->voices();
          QMetaObject::invokeMethod(
              this,
              [this, key, voices, found = std::move(found)] {
                // Adding entries with signals blocked keeps them from counting as a choice.
                const QSignalBlocker block(voices);
                for (const VoiceInfo& voice : found) {
                  voices->addItem(
                      QString("%1 (%2, %3)").arg(Q(voice.name), Q(voice.engine), Q(voice.language)),
                      Q(voice.engine + "\t" + voice.name));
                }
                // Refresh may have run before the voices arrived and fallen back to the built-in
                // entry, so the stored voice is chosen again here; if it is not found, findData
                // gives -1 and index 0 is used.
                const QString chosen = Q(VoicePreferenceValue(ctx_.preferences, key->name));
                voices->setCurrentIndex(std::max(voices->findData(chosen), 0));
              },
              Qt::QueuedConnection);
        });
      }
      connect(voices, &QComboBox::activated, this, [this, key, voices] {
        Change(*key, voices->currentData().toString().toStdString());
      });
      control = voices;
      break;
    }
    case C::kPace: {
      auto* pace = new QComboBox(parent);
      // Empty data means pacing by the reading time; "voice" means pacing by the voice.
      pace->addItem("by the reading time", QString());
      pace->addItem("by the voice", "voice");
      connect(pace, &QComboBox::activated, this,
              [this, key, pace] { Change(*key, pace->currentData().toString().toStdString()); });
      control = pace;
      break;
    }
    case C::kMonitor: {
      auto* screens = new QComboBox(parent);
      // Each screen's data is its name; the empty entry means the main window's screen.
      screens->addItem("The screen that holds the main window", QString());
      for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        screens->addItem(QString("%1 (%2 x %3 at %4, %5)")
                             .arg(screen->name())
                             .arg(g.width())
                             .arg(g.height())
                             .arg(g.x())
                             .arg(g.y()),
                         screen->name());
      }
      connect(screens, &QComboBox::activated, this, [this, key, screens] {
        Change(*key, screens->currentData().toString().toStdString());
      });
      control = screens;
      break;
    }
  }
  control->setObjectName(name);
  control->setAccessibleName(Q(row.caption));
  controls_.insert(key, control);
  return field != nullptr ? field : control;
}

void SettingsWindow::Change(const PreferenceRow& row, const std::string& value) {
  // A value the configuration refuses is left: the controls show what holds.
  editor_.Change(row, value);
  Changed();
}

// Refresh runs before the callback, so whatever is listening sees the controls already showing
// what the editor accepted.
void SettingsWindow::Changed() {
  saveTimer_.start();
  Refresh();
  if (preferencesChanged) preferencesChanged();
}

// Takes each row's value from the voice preferences for the Voice group, from OwnPreferenceValue
// for own rows, and otherwise from the configuration's values by row name. A name that is missing
// gives an empty string, which reads as 0.
void SettingsWindow::Refresh() {
  refreshing_ = true;
  QMap<QString, QString> values;
  for (const auto& [name, value] : ConfigurationValues(ctx_.config)) {
    values.insert(QString::fromStdString(name), QString::fromStdString(value));
  }
  for (const PreferenceRow& row : PreferenceRows()) {
    const QString name = Q(row.name);
    QWidget* control = controls_.value(&row);
    const QString value = row.group == PreferenceGroup::kVoice
                              ? Q(VoicePreferenceValue(ctx_.preferences, row.name))
                          : row.own ? Q(OwnPreferenceValue(ctx_.config, row.name))
                                    : values.value(name);
    // Blocks only this control; the slider is a separate widget and gets its own blocker below.
    const QSignalBlocker block(control);
    switch (row.control) {
      case C::kCheck:
        static_cast<QCheckBox*>(control)->setChecked(NumberOf(value) != 0);
        break;
      case C::kOption:
        // An option is on only when its value is exactly 1.
        static_cast<QRadioButton*>(control)->setChecked(NumberOf(value) == 1);
        break;
      case C::kNumber: {
        static_cast<QDoubleSpinBox*>(control)->setValue(NumberOf(value) /
                                                        static_cast<double>(row.scale));
        QSlider* slider = sliders_.value(&row);
        const QSignalBlocker blockSlider(slider);
        slider->setValue(NumberOf(value));
        break;
      }
      case C::kText:
        static_cast<QLineEdit*>(control)->setText(value);
        break;
      case C::kFontName:
        static_cast<QFontComboBox*>(control)->setCurrentFont(QFont(value));
        break;
      case C::kColor:
        ShowColor(static_cast<QPushButton*>(control), NumberOf(value));
        break;
      case C::kFile: {
        // The folder as it is now: a list saved since the window was made is there too.
        auto* list = static_cast<QComboBox*>(control);
        // Rebuilt on every Refresh, so a list file saved since the window opened appears.
        list->clear();
        for (const std::string& file :
             ReadNameList(ctx_.config.ListFolder(NameList::fileSubliminals))) {
          list->addItem(Q(file));
        }
        // MatchFixedString ignores case; a name no longer in the folder gives -1 and leaves
        // nothing selected.
        list->setCurrentIndex(list->findText(value, Qt::MatchFixedString));
        break;
      }
      case C::kMonitor: {
        auto* screens = static_cast<QComboBox*>(control);
        // Chosen from the preferences' Monitor, not from the row's value; an unknown screen falls
        // back to the main window's.
        const int index = screens->findData(Q(ctx_.preferences.Monitor()));
        screens->setCurrentIndex(std::max(index, 0));
        break;
      }
      case C::kFlag:
        // Flags come from the preferences, not from the value read above.
        static_cast<QCheckBox*>(control)->setChecked(ctx_.preferences.FlagOn(row));
        break;
      case C::kVoice:
      case C::kPace: {
        auto* list = static_cast<QComboBox*>(control);
        // An unknown value falls back to the first entry.
        list->setCurrentIndex(std::max(list->findData(value), 0));
        break;
      }
    }
  }
  // refreshing_ is still true here, so the box's toggled handler ignores this.
  edgePhrases_->setChecked(editor_.EdgePhrasesOn());
  StyleSamples();
  refreshing_ = false;
}

void SettingsWindow::TryVoice() {
  const SpeechLibrary* speech = ctx_.speech ? ctx_.speech() : nullptr;
  if (speech == nullptr) return;
  // Stops the narrator from an earlier Try before replacing it.
  if (tryVoice_) tryVoice_->Stop();
  tryVoice_ = speech->makeNarrator(
      ctx_.preferences.Voice(), NarratorNotices{[this](const std::string& why) {
        // The notice only queues the message, so the dialog opens from the event loop after the
        // narrator's callback has returned.
        QTimer::singleShot(0, this, [this, why] {
          ctx_.dialogs.ShowMessage("This voice does not work on this computer: " + why + ".",
                                   box::kExclamation, "Sylvor");
        });
      }});
  // A null narrator means nothing is spoken; any failure comes through the notice.
  if (tryVoice_) {
    tryVoice_->Speak(Utterance{{SpeechPart{0,
                                           "Blessed be. This is the voice that reads your "
                                           "rituals to you."}},
                               {}});
  }
}

void SettingsWindow::StyleSamples() {
  const Configuration& config = ctx_.config;
  const TextStyle& text = config.Style(SampleLabel::lblTextOnlySample);
  // StyleLabel sets full-strength text, and ShowSampleLevel then reapplies the current fade level.
  StyleLabel(readingSample_, text, config.SessionTextSize, config.SessionTextColor,
             config.SessionTextBackColor);
  ShowSampleLevel();
  const TextStyle& popup = config.Style(SampleLabel::lblPopupSample);
  StyleLabel(popupSample_, popup, popup.fontSize, popup.foreColor, popup.backColor);
  const TextStyle& flasher = config.Style(SampleLabel::lblFlasherSample);
  StyleLabel(flasherSample_, flasher, flasher.fontSize, flasher.foreColor, flasher.backColor);
  flasherSample_->setText(Q(editor_.EdgePhraseSample()));
}

// Full level (255) unless a fade is playing. When elapsed reaches the fade's length, for example
// 3100 ms of a 3000 ms fade, the timer stops and the text returns to full colour.
void SettingsWindow::ShowSampleLevel() {
  int32_t level = 255;
  if (sampleTimer_.isActive()) {
    const int64_t elapsed = sampleClock_.elapsed();
    if (elapsed >= sampleFade_.LengthMs()) {
      sampleTimer_.stop();
    } else {
      level = sampleFade_.LevelAt(elapsed);
    }
  }
  QPalette palette = readingSample_->palette();
  palette.setColor(QPalette::WindowText, ColorOf(FadedColor(ctx_.config.SessionTextColor, level)));
  readingSample_->setPalette(palette);
}

void SettingsWindow::PlaySample() {
  // As a session shows a piece, on the same schedule.
  sampleFade_ = PieceFade::Of(ctx_.config);
  sampleClock_.start();
  sampleTimer_.start();
  ShowSampleLevel();
}

void SettingsWindow::UseDefaults() {
  editor_.UseDefaults();
  Changed();
}

void SettingsWindow::SavePreferences() {
  // Stopping the timer keeps a flush from hideEvent or the destructor from being followed by a
  // second, timed write.
  saveTimer_.stop();
  WritePreferences(ctx_.store, ctx_.reporter, ctx_.preferences);
}

void SettingsWindow::SaveSessionTo(const QString& path) {
  QString file = path;
  // Adds the extension unless it is there in any case: "ritual" becomes "ritual.syl", while
  // "A.SYL" stays as is.
  if (!file.endsWith(".syl", Qt::CaseInsensitive)) file += ".syl";
  if (const std::optional<std::string> failure =
          SaveSessionFile(std::filesystem::path(file.toStdString()), ctx_.config)) {
    ctx_.dialogs.ShowMessage(*failure, box::kExclamation, "Sylvor");
  }
}

void SettingsWindow::OpenSessionFrom(const QString& path) {
  // Set before the reader runs.
  ctx_.config.LoadFromCommandLine = true;
  SessionFileReader reader(ctx_.config, ctx_.reporter, ctx_.dialogs,
                           {static_cast<int32_t>(ctx_.screen.startWidth),
                            static_cast<int32_t>(ctx_.screen.startHeight)});
  reader.Load(path.toStdString());
  // Only Refresh follows, not Changed, so no preferences save is scheduled and preferencesChanged
  // is not called.
  Refresh();
}

void SettingsWindow::ChooseSaveFile() {
  const QString path = QFileDialog::getSaveFileName(
      this, "Save session", QString::fromStdString(ctx_.folder.Root().string()),
      "Session files (*.syl)");
  // The path is empty when the dialog is cancelled.
  if (!path.isEmpty()) SaveSessionTo(path);
}

void SettingsWindow::ChooseOpenFile() {
  const QString path = QFileDialog::getOpenFileName(
      this, "Open session", QString::fromStdString(ctx_.folder.Root().string()),
      "Session files (*.syl);;All files (*)");
  if (!path.isEmpty()) OpenSessionFrom(path);
}

void SettingsWindow::hideEvent(QHideEvent* event) {
  // Hiding ends a sample fade in progress and writes a pending save before the base handler runs.
  sampleTimer_.stop();
  if (saveTimer_.isActive()) SavePreferences();
  QDialog::hideEvent(event);
}

}  // namespace sylvor
