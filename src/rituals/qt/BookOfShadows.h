#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include "rituals/RitualStore.h"
#include "rituals/qt/JournalWindow.h"
#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// `Form1`, the Book of Shadows: the user's own rituals, listed from the store; the chosen one's
// rows, notes and inventory; loading it for "Start Ritual", printing, deleting, and the editors
// to write a new one or change the chosen one; and the journal of the sessions performed.
class BookOfShadows : public QWidget {
  Q_OBJECT

 public:
  explicit BookOfShadows(RitualsContext& context, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillRitualBox();
  void ShowRitualCount();
  void ShowChosenRitual();
  void ShowNoRitual();
  void AddNewRitual();
  void EditRitual();
  void DeleteRitual();
  void PrintRitual();
  void Load();
  void OpenJournal();
  std::string ChosenName() const { return ritualBox_->currentText().toStdString(); }
  std::vector<std::string> Rows() const;

  RitualsContext& context_;
  RitualStore store_;
  bool EditSaved = false;
  QComboBox* ritualBox_;
  QListWidget* rows_;
  QPlainTextEdit* notes_;
  QPlainTextEdit* inventory_;
  QLabel* countPanel_;
  QPointer<JournalWindow> journal_;
};

}  // namespace sylvor
