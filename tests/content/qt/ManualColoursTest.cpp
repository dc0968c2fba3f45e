// The manual as the program shows it (its help window, in the program's colours): every text
// and every link reads against its background with a contrast of at least 4.5 to 1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "shell/qt/Theme.h"

namespace sylvor {
namespace {

const std::filesystem::path kManual =
    std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data" / "manual";

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const QColor& colour) {
  const auto channel = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The program's theme for the length of a test.
class ProgramTheme {
 public:
  ProgramTheme() : palette_(QApplication::palette()), style_(QApplication::style()->name()) {
    ApplyProgramTheme(*static_cast<QApplication*>(QApplication::instance()));
  }
  ~ProgramTheme() {
    QApplication::setStyle(QStyleFactory::create(style_));
    QApplication::setPalette(palette_);
  }

 private:
  QPalette palette_;
  QString style_;
};

TEST(ManualColours, TextAndLinksReadWellOnEveryPage) {
  ProgramTheme theme;
  int pages = 0;
  int links = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kManual)) {
    if (entry.path().extension() != ".html") continue;
    ++pages;
    const std::string page = entry.path().filename().string();
    QTextBrowser browser;  // as the main window's help window shows it
    browser.setSource(QUrl::fromLocalFile(QString::fromStdString(entry.path().string())));
    const QTextDocument& document = *browser.document();
    const QBrush frame = document.rootFrame()->frameFormat().background();
    const QColor background =
        frame.style() != Qt::NoBrush ? frame.color() : browser.palette().color(QPalette::Base);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.text().trimmed().isEmpty()) continue;
        const QTextCharFormat format = fragment.charFormat();
        const QColor shown = format.foreground().style() != Qt::NoBrush
                                 ? format.foreground().color()
                                 : browser.palette().color(QPalette::Text);
        const QColor behind =
            format.background().style() != Qt::NoBrush ? format.background().color() : background;
        if (format.isAnchor()) ++links;
        EXPECT_GE(Contrast(shown, behind), 4.5)
            << page << ": \"" << fragment.text().toStdString() << "\" in "
            << shown.name().toStdString() << " on " << behind.name().toStdString();
      }
    }
  }
  EXPECT_GE(pages, 7);
  EXPECT_GT(links, 0);
}

}  // namespace
}  // namespace sylvor
