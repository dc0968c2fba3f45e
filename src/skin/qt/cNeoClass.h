#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/qt/OwnedWidget.h"
#include "skin/CaptionButtons.h"
#include "skin/FrameMetrics.h"
#include "skin/HitTest.h"
#include "skin/SkinSettings.h"

namespace sylvor {

class CaptionButtonWidget;
class FrameEdge;

// The window skin engine: gives one frameless window a caption bar, a frame and caption
// buttons drawn from pictures. The frame is four child widgets around the client area (the
// window's contents margins leave room for them); the caption buttons are real buttons.
// Which buttons show follows the window's flags when it is attached (the frameless window then
// drops its decoration hints), and a window of fixed size is not resizable.
class cNeoClass : public QObject {
  Q_OBJECT

 public:
  explicit cNeoClass(QObject* parent = nullptr);
  ~cNeoClass() override;

  // Takes over the window's frame when p_SkinForm is set and all six frame pictures are there.
  // A window that is attached again first detaches.
  void Attach(QWidget* window);
  // Hands the window its system frame back and releases the drawing buffer.
  void Window_Detach();

  // The pictures.
  const QImage& p_ICaption() const { return caption_; }
  void p_ICaption(const QImage& picture) { caption_ = picture; }
  const QImage& p_IBorders() const { return borders_; }
  void p_IBorders(const QImage& picture) { borders_ = picture; }
  const QImage& p_ICBoxCls() const { return close_; }
  void p_ICBoxCls(const QImage& picture) { close_ = picture; }
  const QImage& p_ICBoxMax() const { return maximize_; }
  void p_ICBoxMax(const QImage& picture) { maximize_ = picture; }
  const QImage& p_ICBoxRst() const { return restore_; }
  void p_ICBoxRst(const QImage& picture) { restore_ = picture; }
  const QImage& p_ICBoxMin() const { return minimize_; }
  void p_ICBoxMin(const QImage& picture) { minimize_ = picture; }
  const QImage& p_ICommand() const { return command_; }
  void p_ICommand(const QImage& picture) { command_ = picture; }
  const QList<QImage>& p_ImlRef() const { return commandIcons_; }
  void p_ImlRef(const QList<QImage>& icons) { commandIcons_ = icons; }

  // The settings.
  bool p_SkinForm() const { return settings_.p_SkinForm; }
  void p_SkinForm(bool on) { settings_.p_SkinForm = on; }
  bool p_SkinCommand() const { return settings_.p_SkinCommand; }
  void p_SkinCommand(bool on) { settings_.p_SkinCommand = on; }
  bool p_BorderHasInactive() const { return settings_.p_BorderHasInactive; }
  void p_BorderHasInactive(bool on) { settings_.p_BorderHasInactive = on; }
  bool p_ControlHasInactive() const { return settings_.p_ControlHasInactive; }
  void p_ControlHasInactive(bool on) { settings_.p_ControlHasInactive = on; }
  bool p_ControlButtonPosition() const { return settings_.p_ControlButtonPosition; }
  void p_ControlButtonPosition(bool on) { settings_.p_ControlButtonPosition = on; }
  int p_ButtonOffsetX() const { return settings_.p_ButtonOffsetX; }
  void p_ButtonOffsetX(int x) { settings_.p_ButtonOffsetX = x; }
  int p_ButtonOffsetY() const { return settings_.p_ButtonOffsetY; }
  void p_ButtonOffsetY(int y) { settings_.p_ButtonOffsetY = y; }
  int p_LeftEnd() const { return settings_.p_LeftEnd; }
  void p_LeftEnd(int columns) { settings_.p_LeftEnd = columns; }
  int p_ActiveRight() const { return settings_.p_ActiveRight; }
  void p_ActiveRight(int column) { settings_.p_ActiveRight = column; }
  int p_Offset() const { return settings_.p_Offset; }
  void p_Offset(int offset) { settings_.p_Offset = offset; }
  int p_TopBorderHeight() const { return settings_.p_TopBorderHeight; }
  void p_TopBorderHeight(int height) { settings_.p_TopBorderHeight = height; }
  int p_BottomBorderHeight() const { return settings_.p_BottomBorderHeight; }
  void p_BottomBorderHeight(int height) { settings_.p_BottomBorderHeight = height; }
  const SkinSettings& Settings() const { return settings_; }
  const FrameMetrics& Metrics() const { return metrics_; }

  QWidget* Window() const { return window_; }
  // Resizable: not of fixed size. Maximised windows keep this but lose their resize areas.
  bool Resizable() const;
  FrameArea AreaAt(QPoint windowPos) const;
  // The narrowest width at which the window's caption bar is whole and its caption text uncut;
  // 0 while no window is attached.
  int CaptionFitWidth() const;
  WindowButtons Buttons() const;
  const QPixmap& FrameBuffer();

  // What the caption buttons and the frame do.
  void Act(CaptionButton button);
  void ToggleMaximized();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool PicturesPresent() const;
  void Release();
  void Refresh();
  void PlaceFrame();
  void PlaceButtons();
  void ApplyLimits();

  QImage caption_, borders_, close_, maximize_, restore_, minimize_, command_;
  QList<QImage> commandIcons_;
  SkinSettings settings_;
  FrameMetrics metrics_;

  QPointer<QWidget> window_;
  Qt::WindowFlags oldFlags_;
  QMargins oldMargins_;
  bool active_ = false;
  bool refreshing_ = false;
  std::vector<OwnedWidget<FrameEdge>> edges_;
  WindowButtons buttons_;
  std::vector<OwnedWidget<CaptionButtonWidget>> buttonWidgets_;
  QPixmap buffer_;
};

}  // namespace sylvor
