#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace sylvor {

// A caption for a field: its buddy (Alt+letter reaches the field) and the field's accessible
// name.
inline QLabel* MakeFieldLabel(const QString& caption, QWidget* field, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(field);
  field->setAccessibleName(caption.trimmed());
  return label;
}

}  // namespace sylvor
