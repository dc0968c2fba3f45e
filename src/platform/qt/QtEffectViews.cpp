/*
 * Makes the session window's effect widgets: a picture label, white shape bars at the left or
 * right edge, and a black box. Decorate leaves each one hidden, unfocusable and transparent to the
 * mouse, and QtView holds it. The shape bar's inner widget paints its shape and is placed against
 * the window each time it is shown.
 */
#include "platform/qt/QtEffectViews.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace sylvor {

namespace {

// The bar's width in twips, converted with ToPixels when the bar is shown.
constexpr int32_t kBarWidth = 855;

// Pictures, bars and the visuals box pass keys and clicks to the session window.
void Decorate(QWidget& widget, const char* name) {
  widget.setObjectName(name);
  widget.setFocusPolicy(Qt::NoFocus);
  widget.setAttribute(Qt::WA_TransparentForMouseEvents);
  widget.hide();
}

}  // namespace

QtPictureBox::QtPictureBox(QWidget* sessionWindow) : QtView(new QLabel(sessionWindow)) {
  Decorate(*widget_, "PopupPic");
}

bool QtPictureBox::LoadPicture(const std::string& path) {
  QPixmap picture;
  if (!picture.load(QString::fromStdString(path))) return false;
  auto* label = static_cast<QLabel*>(widget_.data());
  label->setPixmap(picture);
  // The label takes the picture's size, so the box matches each loaded picture.
  label->resize(picture.size());
  return true;
}

class QtShapeBar::Widget : public QWidget {
 public:
  explicit Widget(QWidget* parent) : QWidget(parent) {}
  int32_t shape = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    QRectF area = rect();
    // Shapes 1, 3 and 5 are drawn in a square centred in the widget; a 57 by 400 area becomes a 57
    // by 57 square at its middle.
    const bool square = shape == 1 || shape == 3 || shape == 5;
    if (square) {
      const qreal side = std::min(area.width(), area.height());
      area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    // The corner radius is a quarter of the shorter side of the drawn area.
    const qreal corner = std::min(area.width(), area.height()) / 4;
    // Shapes 2 and 3 are ellipses, 4 and 5 are rounded rectangles, and any other value is a plain
    // rectangle.
    switch (shape) {
      case 2:
      case 3:
        painter.drawEllipse(area);
        break;
      case 4:
      case 5:
        painter.drawRoundedRect(area, corner, corner);
        break;
      default:
        painter.drawRect(area);
        break;
    }
  }
};

QtShapeBar::QtShapeBar(QWidget* sessionWindow, Edge edge)
    : QtView(new Widget(sessionWindow)), bar_(*static_cast<Widget*>(widget_.data())), edge_(edge) {
  Decorate(bar_, edge == Edge::kLeft ? "Shape1" : "Shape2");
}

void QtShapeBar::SetShape(int32_t shape) {
  bar_.shape = shape;
  bar_.update();
}

void QtShapeBar::SetVisible(bool visible) {
  if (visible) {
    // The bar keeps to its edge of the window as the window is now.
    const QWidget* window = bar_.parentWidget();
    const int width = ToPixels(kBarWidth);
    // For example, in a 1000-pixel-wide window a 57-pixel bar on the right edge starts at x = 943.
    bar_.setGeometry(edge_ == Edge::kLeft ? 0 : window->width() - width, 0, width,
                     window->height());
    // Raising keeps the bar above sibling widgets on the session window.
    bar_.raise();
  }
  QtView::SetVisible(visible);
}

QtCustomBox::QtCustomBox(QWidget* sessionWindow) : QtView(new QWidget(sessionWindow)) {
  Decorate(*widget_, "CustomBox");
  widget_->setAutoFillBackground(true);
  // With background filling on, a palette whose window colour is black paints the whole box black.
  QPalette black;
  black.setColor(QPalette::Window, Qt::black);
  widget_->setPalette(black);
}

}  // namespace sylvor
