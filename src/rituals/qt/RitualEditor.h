#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "rituals/RitualStore.h"
#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// A ritual as the editor holds it; texts use CR LF line breaks like the store's files.
struct RitualDraft {
  std::string name;
  std::vector<std::string> rows;
  std::string inventory;
  std::string notes;
  bool operator==(const RitualDraft&) const = default;
};

// The create window `Newr` (an empty ritual, the name editable) or the edit window `Editr` (a
// stored ritual, the name locked). Rows are added from the phrase buttons, "Add Row" and Enter.
// "Check" lists the rows that would fail when the ritual runs.
// "Save" hands the draft to `save`: when that fails the message is shown and the window stays
// open with everything typed; when it succeeds the window closes with Saved() true. An edit
// window with no ritual (an empty name) cannot save and says why. Closing a changed draft
// without saving (Escape, the close box, "Exit") asks first.
class RitualEditor : public QDialog {
  Q_OBJECT

 public:
  enum class Kind { kCreate, kEdit };
  using SaveAction = std::function<StoreStatus(const RitualDraft&)>;

  RitualEditor(Kind kind, const RitualDraft& start, SaveAction save, RitualsContext& context,
               QWidget* parent = nullptr);

  RitualDraft Draft() const;
  bool Saved() const { return saved_; }

  void reject() override;

 private:
  void AddRow(const QString& row);
  void AddChantRow();
  void EnterPhrase();
  void DeleteRow();
  void CheckRows();
  void Save();
  void OpenManual();

  RitualsContext& context_;
  SaveAction save_;
  RitualDraft start_;  // what the window opened with: anything else is a change
  bool saved_ = false;
  QLineEdit* name_;
  QLineEdit* phrase_;
  QListWidget* rows_;
  QPlainTextEdit* notes_;
  QPlainTextEdit* inventory_;
};

}  // namespace sylvor
