#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "platform/Views.h"
#include "platform/qt/OwnedWidget.h"

namespace sylvor {

inline int ToPixels(int32_t twips) {
  return twips / 15;
}
inline int32_t ToTwips(int pixels) {
  return pixels * 15;
}
QColor ToQColor(int32_t rgb);

// The View operations over any widget; geometry in twips, relative to the parent for children.
class QtView : public virtual View {
 public:
  explicit QtView(QWidget* widget) : widget_(widget) {}
  void SetVisible(bool visible) override;
  bool Visible() const override;
  Bounds Geometry() const override;
  void SetGeometry(const Bounds& bounds) override;

 protected:
  QPointer<QWidget> widget_;
};

// A label that shows its caption literally (plain text) and sizes itself to it as shown; fonts
// that are not installed fall back to the nearest one Qt finds.
class QtLabel : public LabelView, public QtView {
 public:
  explicit QtLabel(QLabel* label);
  void SetCaption(const std::string& caption) override;
  void SetForeColor(int32_t rgb) override;
  void SetBackColor(int32_t rgb) override;
  void SetFont(const FontSpec& font) override;

 private:
  void FitToText();
  QLabel* label() const { return static_cast<QLabel*>(widget_.data()); }
};

// A borderless window above all others that never takes the focus and lets clicks through.
// It stays visible for at least one display frame, however soon it is moved away.
class QtLabelWindow : public LabelWindowView, public QtView {
 public:
  // A window that wraps its text keeps it within the width of the screen. It stays above
  // `owner` (the session window), even when that one is full screen.
  QtLabelWindow(const char* name, int32_t backColor, bool wrapText, QWidget* owner);
  LabelView& Label() override { return label_; }
  void SetBackColor(int32_t rgb) override;
  void ShowOnTop() override;
  void SetGeometry(const Bounds& bounds) override;
  void SetVisible(bool visible) override;

 private:
  OwnedWidget<QWidget> window_;
  QtLabel label_;
  QElapsedTimer shownFor_;
  int shows_ = 0;
};

}  // namespace sylvor
