// The shared printer with a printout that asks for the print dialog: what the dialog proposes,
// and which pages go into which file; and with one that does not, a file already there.

#include "platform/SharedPrinter.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempFolder.h"

namespace talvikko::test {
namespace {

// The user's part in the print dialog: a range, and another output file typed in.
class TypingSeam : public testing::ScriptedSeam {
 public:
  // Print calls this in place of the dialog. The proposed name must be read before the typed one
  // is set, because both live in the same property of the printer. Of the five pages offered, the
  // range returned leaves 2 and 3.
  std::optional<PageRange> PrintDialog(QWidget*, QPrinter& printer, int pageCount) override {
    proposed = printer.outputFileName();
    offered = pageCount;
    printer.setOutputFileName(typed);
    return PageRange{2, 3};
  }

  QString typed;
  QString proposed;
  int offered = 0;
};

// Knows its number of pages beforehand, which the dialog is then offered. The pages that are
// really drawn are noted in printed, so a test can tell the chosen range from the whole document.
class FivePages : public Printout {
 public:
  std::string Title() const override { return "doc"; }
  bool WantsPrintDialog() const override { return true; }
  int PageCount() const override { return 5; }
  bool HasPage(int page) const override { return page <= 5; }
  void PrintPage(int page, DeviceContext& dc) override {
    printed.push_back(page);
    dc.TextOut(10, 10, "page");
  }

  std::vector<int> printed;
};

TEST(SharedPrinterTest, ThePrintDialogProposesTheDocumentsFileAndTheRangeGoesToTheFileTypedThere) {
  SharedPrinter printer;
  // The test is about names of output files, which matter only when the printer writes a PDF.
  if (!printer.PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
  TempFolder dir;
  TypingSeam seam;
  seam.typed = QString::fromStdString(dir.Path("chosen.pdf"));
  FivePages printout;
  {
    // The proposal is made of the working folder and the title, here "doc" and ".pdf", so the
    // folder has to be in force while Print runs.
    ScopedWorkingFolder inside(dir.path());
    EXPECT_TRUE(printer.Print(nullptr, printout));
  }
  EXPECT_EQ(seam.proposed, QString::fromStdString(dir.Path("doc.pdf")));
  EXPECT_EQ(seam.offered, 5);
  EXPECT_EQ(printout.printed, (std::vector<int>{2, 3}));
  EXPECT_EQ(printer.LastOutputFile(), seam.typed);
  EXPECT_TRUE(dir.Exists("chosen.pdf"));
  // The proposed name is only a suggestion: once another is typed, no file may appear under it.
  EXPECT_FALSE(dir.Exists("doc.pdf"));
}

// Leaves the wish for a dialog and the page count at the defaults of Printout, so the end is found
// through HasPage alone, which refuses page 3.
class TwoPagesWithoutDialog : public Printout {
 public:
  std::string Title() const override { return "list"; }
  bool HasPage(int page) const override { return page <= 2; }
  void PrintPage(int page, DeviceContext& dc) override {
    printed.push_back(page);
    dc.TextOut(10, 10, "page");
  }

  std::vector<int> printed;
};

TEST(SharedPrinterTest, APrintoutWithoutThePrintDialogReplacesAFileThereOnlyWhenTheUserSaysSo) {
  SharedPrinter printer;
  if (!printer.PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
  TempFolder dir;
  ScopedWorkingFolder inside(dir.path());
  const std::string earlier = "the pages of another printout";
  dir.Write("list.pdf", earlier);
  const QString question = QString::fromStdString(dir.Path("list.pdf")) +
                           "\nThis file already exists. Do you want to replace it ?";
  testing::ScriptedSeam seam;
  struct Case {
    int answer;
    bool printed;
  };
  // No has to come before Yes, since it leaves the earlier file in place for the second question.
  // With No, Print returns false, draws no page and the old text remains; with Yes it returns
  // true, draws two pages and the text is gone.
  for (const Case c : {Case{kIdNo, false}, Case{kIdYes, true}}) {
    seam.ExpectMessage(question, c.answer);
    TwoPagesWithoutDialog printout;
    EXPECT_EQ(printer.Print(nullptr, printout), c.printed) << c.answer;
    // Shows that the question was really asked; without this, a print that fails for another
    // reason would look like the answer No.
    EXPECT_TRUE(seam.AllStepsTaken());
    EXPECT_EQ(printout.printed.size(), c.printed ? 2u : 0u) << c.answer;
    EXPECT_EQ(dir.ReadText("list.pdf") == earlier, !c.printed) << c.answer;
  }
  // Nothing there: no question.
  std::filesystem::remove(dir.Path("list.pdf"));
  TwoPagesWithoutDialog printout;
  EXPECT_TRUE(printer.Print(nullptr, printout));
  EXPECT_TRUE(dir.Exists("list.pdf"));
}

}  // namespace
}  // namespace talvikko::test
