#pragma once

#include <QPointer>
#include <QWidget>

namespace sylvor {

// A widget owned by a plain C++ object: deleted with its owner unless Qt has deleted it first
// (as a parent deletes its children). The one way the program's objects own widgets; an object
// that only refers to a widget holds a QPointer.
template <class W>
class OwnedWidget {
 public:
  explicit OwnedWidget(W* widget) : widget_(widget) {}
  ~OwnedWidget() { delete widget_.data(); }
  OwnedWidget(const OwnedWidget&) = delete;
  OwnedWidget& operator=(const OwnedWidget&) = delete;
  OwnedWidget(OwnedWidget&& other) noexcept : widget_(other.widget_) { other.widget_ = nullptr; }
  OwnedWidget& operator=(OwnedWidget&& other) noexcept {
    if (this != &other) {
      delete widget_.data();
      widget_ = other.widget_;
      other.widget_ = nullptr;
    }
    return *this;
  }

  W* get() const { return widget_.data(); }
  W* operator->() const { return widget_.data(); }
  W& operator*() const { return *widget_; }
  explicit operator bool() const { return !widget_.isNull(); }

 private:
  QPointer<W> widget_;
};

}  // namespace sylvor
