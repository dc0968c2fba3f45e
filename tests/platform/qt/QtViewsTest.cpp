// The session's labels show what scripts, lists and phrases hold literally, sized as shown.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <string>

#include "platform/qt/QtSessionWindow.h"
#include "platform/qt/QtViews.h"

namespace sylvor {
namespace {

TEST(QtViews, SessionLabelsShowTheirTextLiterallyAndFitItAsShown) {
  QtSessionWindow session(nullptr, nullptr);
  QtLabelWindow textForm("TextForm", 0x80, true, session.Widget(), nullptr);
  QtLabelWindow popup("frmSub", 0, false, session.Widget(), nullptr);
  QWidget& window = *session.Widget();
  struct Case {
    LabelView& view;
    QLabel* label;
  };
  const Case cases[] = {
      {textForm.Label(), window.findChild<QWidget*>("TextForm")->findChild<QLabel*>()},
      {popup.Label(), window.findChild<QWidget*>("frmSub")->findChild<QLabel*>()},
      {session.Subliminal(), window.findChild<QLabel*>("Subliminal")},
      {session.Subliminal2(), window.findChild<QLabel*>("Subliminal2")},
  };
  // Markup and entities are text like any other, and so are two blanks in a row.
  const std::string text = "Hail <i>Goddess</i>  &amp; <b>God</b>";
  for (const Case& c : cases) {
    ASSERT_NE(c.label, nullptr);
    const std::string name = c.label->objectName().toStdString();
    c.view.SetFont({"DejaVu Sans", 18, false, false});
    c.view.SetCaption(text);
    EXPECT_EQ(c.label->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(c.label->text().toStdString(), text) << name;
    // Measured as shown: the whole text on one line.
    const QFontMetrics shown(c.label->font());
    const Bounds size = c.view.Geometry();
    EXPECT_GE(size.width, ToTwips(shown.horizontalAdvance(QString::fromStdString(text)))) << name;
    EXPECT_GE(size.height, ToTwips(shown.height())) << name;
    EXPECT_LT(size.height, ToTwips(2 * shown.lineSpacing())) << name;
  }
}

}  // namespace
}  // namespace sylvor
