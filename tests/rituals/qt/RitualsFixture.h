#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "rituals/Catalogue.h"
#include "rituals/qt/RitualsContext.h"
#include "support/TestProgram.h"
#include "support/qt/PdfPrinters.h"

namespace sylvor::test {

// A program whose folder holds every file the catalogue names, printers that write PDF files,
// and the context the ritual windows are built with.
class RitualsFixture : public testing::Test {
 protected:
  RitualsFixture() {
    for (const RitualPageSpec& page : RitualPages()) {
      t.folder.Write("spells/" + page.script, "<chant> " + page.caption + "\r\n");
      t.folder.Write("videos/" + page.video, "");
      t.folder.Write("subliminals/" + page.subliminals, "word\r\n");
    }
    t.folder.Write("audio/22.mp3", "");
    printers.printerFile = t.folder.Path() / "printer.pdf";
    printers.savedFile = t.folder.Path() / "saved.pdf";
  }

  // The push button of a caption among the widget's children, failing the test when missing.
  static QPushButton* Button(QWidget& parent, const QString& caption) {
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
      if (button->text() == caption) return button;
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
  }

  TestProgram t;
  PdfPrinters printers;
  int manualOpened = 0;
  int aboutShown = 0;
  bool manualStarts = true;
  RitualsContext context{t.program.folder,
                         t.program.dialogs,
                         t.program.reporter,
                         t.program.config,
                         printers,
                         [this] {
                           ++manualOpened;
                           return manualStarts;
                         },
                         [this] { ++aboutShown; }};
};

}  // namespace sylvor::test
