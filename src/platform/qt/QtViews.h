#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <functional>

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

// Places in twips relative to one screen, for the top-level windows of a session: (0, 0) is
// the screen's top left corner. A place wholly off that screen goes outside every screen, so
// that a window put out of sight never shows on a neighbouring one.
class ScreenPlaces {
 public:
  explicit ScreenPlaces(QScreen* screen);
  QRect ToGlobal(const Bounds& bounds) const;
  Bounds FromGlobal(const QRect& rect) const;
  QScreen* Screen() const { return screen_; }

 private:
  QPointer<QScreen> screen_;
};

// A borderless window above all others that never takes the focus and lets clicks through.
// It stays visible for at least one display frame, however soon it is moved away.
class QtLabelWindow : public LabelWindowView, public QtView {
 public:
  // Places are relative to `screen`. A window that wraps its text keeps it within the width of
  // that screen. It stays above `owner` (the session window), even when that one is full
  // screen. An announcing window gives each text it shows to `owner` as its accessible name, so
  // that screen readers, which follow the focused window, read it: while `announce` says so.
  QtLabelWindow(const char* name, int32_t backColor, bool wrapText, QWidget* owner, QScreen* screen,
                std::function<bool()> announce = nullptr);
  LabelView& Label() override { return label_; }
  void SetBackColor(int32_t rgb) override;
  void ShowOnTop() override;
  Bounds Geometry() const override;
  void SetGeometry(const Bounds& bounds) override;
  void SetVisible(bool visible) override;

 private:
  OwnedWidget<QWidget> window_;
  QtLabel label_;
  ScreenPlaces places_;
  QPointer<QWidget> owner_;
  std::function<bool()> announce_;
  QElapsedTimer shownFor_;
  int shows_ = 0;
};

}  // namespace sylvor
