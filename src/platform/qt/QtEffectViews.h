#pragma once

#include <QLabel>
#include <QWidget>

#include "platform/Views.h"
#include "platform/qt/QtViews.h"

namespace sylvor {

// PopupPic: a picture box on the session window that sizes itself to its picture.
class QtPictureBox : public PictureView, public QtView {
 public:
  explicit QtPictureBox(QWidget* sessionWindow);
  bool LoadPicture(const std::string& path) override;
};

// A flasher bar: a solid white shape 855 twips wide along the left or the right edge of the
// session window, as high as the window.
class QtShapeBar : public ShapeView, public QtView {
 public:
  enum class Edge { kLeft, kRight };
  QtShapeBar(QWidget* sessionWindow, Edge edge);
  void SetShape(int32_t shape) override;
  void SetVisible(bool visible) override;

 private:
  class Widget;
  Widget& bar_;
  Edge edge_;
};

// CustomBox: the black custom visuals area.
class QtCustomBox : public QtView {
 public:
  explicit QtCustomBox(QWidget* sessionWindow);
};

}  // namespace sylvor
