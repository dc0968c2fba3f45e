#pragma once

#include <QAbstractButton>
#include <QImage>

#include "skin/CaptionButtons.h"

namespace sylvor {

class cNeoClass;

// One caption button: drawn from its picture's normal, hover or pressed cell; a click (press
// and release over it) performs its action on the skinned window.
class CaptionButtonWidget : public QAbstractButton {
  Q_OBJECT

 public:
  CaptionButtonWidget(cNeoClass& engine, QWidget* parent);

  void SetKind(CaptionButton kind, const QImage& picture);
  CaptionButton Kind() const { return kind_; }
  ButtonLook Look() const { return LookOf(isDown(), hovered_); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  cNeoClass& engine_;
  CaptionButton kind_ = CaptionButton::kClose;
  const QImage* picture_ = nullptr;
  bool hovered_ = false;
};

}  // namespace sylvor
