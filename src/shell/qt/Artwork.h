#pragma once

#include <QIcon>
#include <QWidget>

namespace sylvor {

// The program's icon: a silver pentacle on deep blue, drawn at any size.
QIcon ProgramIcon();

// The main window's picture: a softly glowing pentacle within its circle.
class PentaclePicture : public QWidget {
 public:
  explicit PentaclePicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace sylvor
