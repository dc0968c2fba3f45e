#pragma once

#include <QLabel>
#include <QWidget>

#include "rituals/Catalogue.h"
#include "rituals/qt/RitualLoading.h"
#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// The small window of one ceremony, prayer or category ritual: its note, its inventory, a print
// button and the start button that loads it for "Start Ritual". It holds no state of its own.
class RitualPage : public QWidget {
  Q_OBJECT

 public:
  RitualPage(const RitualPageSpec& spec, RitualsContext& context, QWidget* parent = nullptr);

  const RitualPageSpec& Spec() const { return spec_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Start();
  void Print();
  RitualChoice Choice() const;
  // "about N min" under the start button: how long the ritual takes with the preferences.
  void ShowEstimate(int32_t minutes);
  // Whether now suits the ritual, or when it next does, for a page whose note names a moon or
  // a weekday.
  void ShowTiming();

  const RitualPageSpec& spec_;
  RitualsContext& context_;
  QLabel* estimate_ = nullptr;
  QLabel* timing_ = nullptr;
  bool placed_ = false;
};

}  // namespace sylvor
