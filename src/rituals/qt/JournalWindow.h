#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "rituals/RitualJournal.h"
#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// The journal of the Book of Shadows: the sessions, newest first, narrowed by a search; the
// chosen one's reflection, which the user may change; printing and export as text.
class JournalWindow : public QWidget {
  Q_OBJECT

 public:
  explicit JournalWindow(RitualsContext& context, QWidget* parent = nullptr);

  // Reads the journal again and lists it.
  void Reload();
  // Where Export writes; asks with a file dialog unless a test says otherwise. Empty: cancelled.
  std::function<QString(QWidget*)> chooseExportFile;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  void ShowChosen();
  void SaveReflection();
  void Print();
  void Export();
  QString Text() const;

  RitualsContext& context_;
  RitualJournal journal_;
  std::vector<JournalEntry> entries_;
  std::vector<size_t> shown_;  // the entries listed, by position in entries_
  QLineEdit* search_;
  QListWidget* list_;
  QPlainTextEdit* reflection_;
  QPushButton* save_;
};

}  // namespace sylvor
