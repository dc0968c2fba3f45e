#pragma once

#include <QDialog>
#include <vector>

#include "headless/ScriptChecker.h"

namespace sylvor {

// The rows of a ritual that would fail, as the editors' "Check" button shows them: one line per
// row, "Row N: error NUMBER: TEXT (SOURCE)", or a line saying that no row would fail; below
// them `note`, when a check ran out of time, says how far it got.
class CheckResults : public QDialog {
 public:
  CheckResults(const std::vector<ScriptFinding>& findings, QWidget* parent = nullptr,
               const QString& note = {});
};

}  // namespace sylvor
