#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Bounds.h"

namespace sylvor {

struct FontSpec {
  std::string name;
  float size = 0;
  bool bold = false;
  bool italic = false;
};

// A window or a control of a session as the session logic drives it.
class View {
 public:
  virtual ~View() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual Bounds Geometry() const = 0;
  virtual void SetGeometry(const Bounds& bounds) = 0;
  void Move(int32_t left, int32_t top) {
    Bounds b = Geometry();
    b.left = left;
    b.top = top;
    SetGeometry(b);
  }
};

// A label that sizes itself to its caption in its font.
class LabelView : public virtual View {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetForeColor(int32_t rgb) = 0;
  virtual void SetBackColor(int32_t rgb) = 0;
  virtual void SetFont(const FontSpec& font) = 0;
};

// A borderless top-level window that holds one label (the text window, the popup window).
class LabelWindowView : public virtual View {
 public:
  virtual LabelView& Label() = 0;
  virtual void SetBackColor(int32_t rgb) = 0;
  // Shown above all windows without taking the focus (clicks pass through where possible).
  virtual void ShowOnTop() = 0;
};

// A picture box that sizes itself to its picture.
class PictureView : public virtual View {
 public:
  // Shows the picture of a file; false when the file cannot be read as a picture.
  virtual bool LoadPicture(const std::string& path) = 0;
};

// A solid white flasher bar.
class ShapeView : public virtual View {
 public:
  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  virtual void SetShape(int32_t shape) = 0;
};

// The loading window with its progress bar (0 to 100).
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetValue(int32_t value) = 0;
};

// What the session window reports to the session logic. Key codes are virtual-key codes.
struct SessionWindowEvents {
  std::function<void(int code)> keyDown;
  std::function<void(int code)> keyUp;
  std::function<void()> resized;
  std::function<void()> moved;
};

// The session window: black, without caption or buttons, full screen or windowed, with the
// phrase flasher labels as children.
class SessionWindowView : public virtual View {
 public:
  // 2 full screen (maximised), 0 normal.
  virtual void SetWindowState(int16_t state) = 0;
  virtual bool Minimized() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual LabelView& Subliminal() = 0;
  virtual LabelView& Subliminal2() = 0;
  // A quiet line at the foot of the window, above everything in it ("Paused"); empty hides it.
  virtual void ShowNote(const std::string& note) = 0;
  // Keys pressed over any window of the session (text window, players) arrive here too.
  virtual void SetEvents(SessionWindowEvents events) = 0;
  virtual void Close() = 0;
};

// The screen cover of the scroll effect: a window over the whole screen.
class CoverView : public virtual View {
 public:
  virtual void ShowOnTop() = 0;
  virtual void Close() = 0;
};

// The main window as a session sees it.
class MainWindowControl {
 public:
  virtual ~MainWindowControl() = default;
  virtual void RequestClose() = 0;
  // Normal state, shown, with the focus.
  virtual void Restore() = 0;
  // Closes the main window for good, which ends the program.
  virtual void ExitProgram() = 0;
};

}  // namespace sylvor
