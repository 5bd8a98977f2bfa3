#pragma once
// The print engine: one rendering run of one printout onto the preview, the printer or a text
// file. It owns the millimetre geometry of the page, the three fonts made from the print font,
// the lines of a page with the page-break rule (an item cut by a page break goes on on the
// next page from its first line not yet produced), the page header, the preview limit and the
// tab-separated text form. What goes on the lines is the layout's, chosen by printout type.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DeviceContext.h"
#include "platform/LogFont.h"
#include "platform/Printout.h"
#include "printouts/PrintContext.h"

namespace talvikko {

class PageLayout;
class Person;

enum class PrintFont { Normal, Bold, Large };
enum class TextStyle { Normal, Bold };

class ListPrintout final : public Printout {
 public:
  // The preview shows at most this many pages; printing and the text file produce them all.
  static constexpr int kPreviewPages = 25;

  // A run of the context's printout type. printFont is the print font as the device uses it:
  // in printer pixels when printing, scaled to the screen for the preview; the file needs none.
  ListPrintout(PrintContext& context, const LogFont& printFont);
  // A run with a layout of its own instead of the type's.
  ListPrintout(PrintContext& context, const LogFont& printFont, std::unique_ptr<PageLayout> layout);
  ~ListPrintout() override;
  ListPrintout(const ListPrintout&) = delete;
  ListPrintout& operator=(const ListPrintout&) = delete;

  // Whether the printout type has a layout at all.
  bool HasLayout() const { return layout_ != nullptr; }

  // The drivers: the preview and the printer call StartPrinting, RenderPage for pages 1, 2, ...
  // while MorePagesFollow, then FinishPrinting; the text file calls only RenderPage (1) while
  // MorePagesFollow.
  void StartPrinting();
  void FinishPrinting();
  bool MorePagesFollow() const { return !done_; }
  void RenderPage(int page);

  // The printout as the shared printer prints it: all pages, no print dialog.
  std::string Title() const override;
  void BeginPrinting(DeviceContext& dc) override;
  bool HasPage(int) const override { return MorePagesFollow(); }
  void PrintPage(int page, DeviceContext& dc) override;
  void EndPrinting() override { FinishPrinting(); }

  // ---- What the layouts build their pages from.
  PrintContext& context() { return context_; }
  const PrintContext& context() const { return context_; }
  int16_t chosenPerson() const { return chosenPerson_; }
  int ItemCount() const;
  bool FileMode() const { return context_.fileFlag; }
  // The device context in use; none in file mode.
  DeviceContext* dc() { return dc_; }

  // Device x of a point a millimetres from the left edge of the printable area, device y a
  // millimetres below its top edge, and lengths across and down.
  int MmX(int a) const;
  int MmY(int a) const;
  int MmWidth(int a) const;
  int MmHeight(int a) const;
  // n printer pixels down in device units.
  int DeviceLength(int n) const;

  void BeginPage();
  // The header line (date, page number, title, as the header flags choose) and one empty line.
  void DrawPageHeader(int page);
  // Moves to the next line; false when the page is full (the line goes to the next page).
  bool NextLine();
  // Moves to the next line without counting it or testing for a full page.
  void AdvanceLine();
  void WriteText(int x, std::string_view text, TextStyle style = TextStyle::Normal);
  // The display item of the person, without its mark.
  void WriteItem(int x, const Person& person, int item, TextStyle style = TextStyle::Normal);
  // A rule on the current line from x1 to x2, drawn with the current pen.
  void DrawRule(int x1, int x2);
  void UseFont(PrintFont font);
  void UseNormalFont() { UseFont(PrintFont::Normal); }
  void UseBoldFont() { UseFont(PrintFont::Bold); }
  void UseLargeFont() { UseFont(PrintFont::Large); }

  // Width of a text in one of the fonts on the device in use; 0 in file mode.
  int TextWidth(std::string_view text, PrintFont font = PrintFont::Normal);
  // Writes to the text file as it stands, without a TAB before it (file mode only).
  void WriteFileText(std::string_view text);
  // A one-pixel black frame with the text centred in it, single line, in the font; also
  // continuation pages begin with it. Nothing in file mode.
  void FrameTitle(const Rect& frame, std::string_view text, PrintFont font);

  // The current line: texts are drawn in it and cut at its right end.
  const Rect& lineRect() const { return line_; }
  // Makes the band from x = left to right, its top a millimetres below the top of the
  // printable area and n printer pixels high (a sheet's title frame), the current line, so the
  // lines of the page go on below it. Placed in printer pixels, where MmY and DeviceLength put
  // it on paper, and only then scaled to the device, as the lines are.
  Rect PlaceBand(int left, int right, int a, int n);
  // Whether the current line belongs to the page being produced; layouts force it for
  // headings and legends drawn with AdvanceLine.
  bool onPage() const { return onPage_; }
  void SetOnPage(bool onPage) { onPage_ = onPage; }
  // Device line height; SetLineSpacing(1.5) gives the worksheets' wider lines.
  int lineHeight() const { return lineHeight_; }
  void SetLineSpacing(double factor);

  bool childrenWarning() const { return childrenWarning_; }
  void SetChildrenWarning() { childrenWarning_ = true; }

  // ---- What the page skeletons use.
  void SetDone() { done_ = true; }
  // The current item is finished: the next one starts from its first line.
  void ItemFinished();
  bool PreviewLimitReached(int page) const { return context_.previewFlag && page == kPreviewPages; }
  // Whether any line of this page was produced (the page-break rule placed one).
  bool PageProducedLines() const { return pageProducedLines_; }

 private:
  const LogFont& Font(PrintFont font) const;
  void FileOut(std::string_view text);
  void FlushFile();
  // Draws a single-line text in the rectangle when it meets the area being painted.
  void DrawLineText(std::string_view text, Rect rect, unsigned format);
  // The next line below the current one. Lines are placed by the printer's spacing, in
  // printer pixels from the top of the page, and only then scaled to the device, so the
  // preview breaks its pages where the paper does.
  void MoveLine();
  // The device y of a point y printer pixels below the top of the page.
  int DeviceY(double y) const;

  PrintContext& context_;
  std::unique_ptr<PageLayout> layout_;
  int16_t chosenPerson_;
  DeviceContext* framework_ = nullptr;
  DeviceContext* dc_ = nullptr;
  std::optional<LogFont> savedFont_;
  LogFont normal_;
  LogFont bold_;
  LogFont large_;
  std::optional<PrintFont> selected_;
  Rect clip_;
  Rect line_;
  bool done_ = false;
  bool onPage_ = false;
  bool childrenWarning_ = false;
  bool pageProducedLines_ = false;
  int lineCounter_ = 0;
  int resumeCounter_ = 0;
  int lineHeight_ = 1;
  // The height of a line at normal spacing: the room a text takes.
  int textHeight_ = 1;
  // The line spacing in printer pixels, and where the current line ends, in printer pixels
  // below the top of the page.
  int printerStep_ = 1;
  double printerBottom_ = 0;
  // What file mode has written and not yet handed to the text file.
  std::string fileBuffer_;
};

}  // namespace talvikko
