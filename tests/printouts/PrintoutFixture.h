#pragma once
// A printout run on the recording device context: a small square page (100 mm, 1000 pixels
// each way, so 10 pixels a millimetre), a print font of 50 pixels (lines of 60), the pages a
// printout produces, and the text file it writes.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/Database.h"
#include "model/Settings.h"
#include "platform/RecordingDC.h"
#include "printouts/ListPrintout.h"
#include "printouts/PrintoutsState.h"
#include "printouts/TextFileWriter.h"
#include "tests/support/Records.h"

namespace talvikko::test {

inline constexpr RecordingDC::Caps kSmallPage{100, 100, 1000, 1000, 254};
inline constexpr int kLine = 60;

class PrintoutTest : public ::testing::Test {
 protected:
  PrintoutTest() : dc(kSmallPage), printouts(db, settings, "22 Mar 1955") {
    font = LogFont::Make(-50, 400, "ARIAL");
    SetPrinterMetrics(context(), dc);
    context().lineHeight = PrintLineHeight(font);
  }

  PrintContext& context() { return printouts.context; }

  // Every page the printer gets, each as the operations drawn on it.
  std::vector<std::vector<DrawOp>> Print(ListPrintout& printout) {
    std::vector<std::vector<DrawOp>> pages;
    printout.BeginPrinting(dc);
    for (int page = 1; printout.HasPage(page) && page < 1000; ++page) {
      dc.Clear();
      printout.PrintPage(page, dc);
      pages.push_back(dc.ops());
    }
    printout.EndPrinting();
    return pages;
  }
  std::vector<std::vector<DrawOp>> Print() {
    ListPrintout printout(context(), font);
    return Print(printout);
  }

  std::string WriteFile() {
    std::ostringstream out;
    WritePrintoutText(context(), out);
    return out.str();
  }

  // The texts drawn on a page in order, with the position of each: "x,y text".
  static std::vector<std::string> Placed(const std::vector<DrawOp>& ops) {
    std::vector<std::string> texts;
    for (const DrawOp& op : ops) {
      if (op.kind == DrawOp::Kind::DrawText)
        texts.push_back(std::to_string(op.rect.left) + "," + std::to_string(op.rect.top) + " " + op.text);
    }
    return texts;
  }
  static std::vector<std::string> TextsOf(const std::vector<DrawOp>& ops) {
    std::vector<std::string> texts;
    for (const DrawOp& op : ops) {
      if (op.kind == DrawOp::Kind::DrawText) texts.push_back(op.text);
    }
    return texts;
  }

  Database db;
  Settings settings;
  RecordingDC dc;
  PrintoutsState printouts;
  LogFont font;
};

}  // namespace talvikko::test
