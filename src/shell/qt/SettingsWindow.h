#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/Dialogs.h"
#include "platform/ErrorReporter.h"
#include "platform/Narrator.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/SpeechLibrary.h"
#include "session/ScreenSize.h"
#include "settings/Configuration.h"
#include "settings/PreferenceEditor.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"
#include "settings/TextFade.h"

class QCheckBox;
class QSlider;

namespace sylvor {

// What the Settings window works on, lent by the program.
struct SettingsWindowContext {
  const ProgramFolder& folder;
  Configuration& config;
  Preferences& preferences;
  SettingsStore& store;
  ErrorReporter& reporter;
  Dialogs& dialogs;
  const ScreenSize& screen;  // old session files measure the character's place by it
  // The voices listed and tried; the speech module, loaded when the window is first made.
  std::function<const SpeechLibrary*()> speech = [] { return LoadSpeechLibrary(); };
};

// The session settings a user may change, grouped as Reading, Sound and picture, Subliminals,
// Screen and Safety. Every change goes to the configuration through its rules, exactly as a
// session file's value would, and becomes a preference that is applied on top of every ritual
// loaded later. Each control is named after the setting it changes (`sliderTextSpeed`,
// `chkFlash1`...), with its caption as accessible name. "Save session..." writes the
// configuration as a session file; "Open session..." loads one as "/load=" does. What every
// session takes from the preferences (the text's size and colours, "Reduce flashing") reaches
// the configuration at once.
class SettingsWindow : public QDialog {
 public:
  explicit SettingsWindow(SettingsWindowContext context, QWidget* parent = nullptr);
  ~SettingsWindow() override;

  // Shows every control as the configuration and the preferences hold it now.
  void Refresh();
  // Called after every change the user makes here, for what shows a preference elsewhere (the
  // hemisphere on the main window and in the Calendar).
  std::function<void()> preferencesChanged;
  // Writes the preferences now; otherwise they are written a moment after the last change.
  void SavePreferences();
  void SaveSessionTo(const QString& path);
  void OpenSessionFrom(const QString& path);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* MakeRow(const PreferenceRow& row, QWidget* parent);
  QWidget* MakeGroupPage(PreferenceGroup group);
  QWidget* MakeReadingSample(QWidget* parent);
  // Changes a preference as the user did (PreferenceEditor::Change), saves it a moment later and
  // shows what holds.
  void Change(const PreferenceRow& row, const std::string& value);
  void Changed();
  void UseDefaults();
  void ChooseSaveFile();
  void ChooseOpenFile();
  void PlaySample();
  // Says a sentence in the voice as it is set now.
  void TryVoice();
  // The reading sample at the level the session's fade shows now (the text's full colour when
  // no sample plays).
  void ShowSampleLevel();
  void StyleSamples();

  SettingsWindowContext ctx_;
  PreferenceEditor editor_;
  QHash<const PreferenceRow*, QWidget*> controls_;
  QHash<const PreferenceRow*, QSlider*> sliders_;
  QCheckBox* edgePhrases_ = nullptr;
  QLabel* readingSample_ = nullptr;
  QLabel* popupSample_ = nullptr;
  QLabel* flasherSample_ = nullptr;
  std::unique_ptr<Narrator> tryVoice_;  // made when "Try" is first pressed
  std::thread voiceLister_;             // asks the speech library for its voices
  QTimer saveTimer_;
  QTimer sampleTimer_;
  QElapsedTimer sampleClock_;
  PieceFade sampleFade_;
  bool refreshing_ = false;
};

}  // namespace sylvor
