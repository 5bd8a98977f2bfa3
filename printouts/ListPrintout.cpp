/*
 * Renders a list printout page by page, to a device context or, in file mode, as tabbed text into
 * a buffer for the stream. PrintPage hands the page to the layout, which draws through the methods
 * here; BeginPage has to come first, as it chooses the context and resets the line. Lines are
 * counted in printer pixels and only then scaled to the device, so a preview breaks its pages
 * where the printer does. The line counters let an item that did not fit go on where it stopped on
 * the next page.
 */
#include "printouts/ListPrintout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "model/Person.h"
#include "platform/Codepage.h"
#include "printouts/PageLayout.h"
#include "printouts/PrintList.h"
#include "printouts/PrintoutKinds.h"
#include "printouts/PrintoutTitle.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

constexpr unsigned kTextFormat = kDtSingleLine | kDtLeft;
constexpr unsigned kPageNumberFormat = kDtSingleLine | kDtRight;
constexpr unsigned kTitleFormat = kDtSingleLine | kDtCenter;
constexpr unsigned kFrameTitleFormat = kDtSingleLine | kDtCenter | kDtVCenter;

constexpr std::size_t kFileBlock = 1 << 16;

constexpr int16_t kNormalWeight = 400;
constexpr int16_t kBoldWeight = 700;

LogFont WithWeight(LogFont font, int16_t weight) {
  font.weight = weight;
  return font;
}

// The length of the run of ASCII bytes the text starts with, looked at eight bytes at a time.
std::size_t AsciiRun(std::string_view text) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
    // Copied because the text may start at any address. A word with a high bit ends the fast loop
    // and the byte loop finds the place: in "Anna Müller" the first word already holds the ü, and
    // the result is 6.
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & kHighBits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

namespace {

std::unique_ptr<PageLayout> LayoutOfType(int16_t type) {
  const PrintoutKind* kind = FindPrintoutKind(type);
  // An unknown type leaves the printout without a layout; RenderPage then ends it at once through
  // done_.
  return kind && kind->makeLayout ? kind->makeLayout() : nullptr;
}

}  // namespace

ListPrintout::ListPrintout(PrintContext& context, const LogFont& printFont)
    : ListPrintout(context, printFont, LayoutOfType(context.printoutType)) {}

ListPrintout::ListPrintout(PrintContext& context, const LogFont& printFont, std::unique_ptr<PageLayout> layout)
    : context_(context), layout_(std::move(layout)), chosenPerson_(context.chosenPerson) {
  context_.currentItem = 1;
  normal_ = WithWeight(printFont, kNormalWeight);
  bold_ = WithWeight(printFont, kBoldWeight);
  large_ = bold_;
  // Doubled in int and then clamped, since 20000 would give 40000, past the 16-bit range.
  large_.height = static_cast<int16_t>(std::clamp(2 * printFont.height, -32768, 32767));
}

ListPrintout::~ListPrintout() = default;

std::string ListPrintout::Title() const {
  const PrintoutKind* kind = FindPrintoutKind(context_.printoutType);
  return kind ? JobTitle(*kind) : std::string();
}

int ListPrintout::ItemCount() const { return context_.printList ? context_.printList->count() : 0; }

void ListPrintout::StartPrinting() { SetLineSpacing(1.0); }

void ListPrintout::FinishPrinting() {
  if (dc_ && savedFont_) dc_->SelectFont(*savedFont_);
  selected_.reset();
}

void ListPrintout::BeginPrinting(DeviceContext& dc) {
  framework_ = &dc;
  StartPrinting();
}

void ListPrintout::PrintPage(int page, DeviceContext& dc) {
  framework_ = &dc;
  RenderPage(page);
}

void ListPrintout::RenderPage(int page) {
  if (layout_) {
    layout_->RenderPage(*this, page);
  } else {
    done_ = true;
  }
  if (FileMode()) FlushFile();
}

void ListPrintout::SetLineSpacing(double factor) {
  // At least one printer pixel and one device pixel, so that a page always fills up.
  printerStep_ = std::max(1, RoundHalfAway(context_.lineHeight * factor));
  textHeight_ = std::max(1, RoundHalfAway(context_.lineHeight * context_.verticalScale));
  lineHeight_ = std::max(1, RoundHalfAway(printerStep_ * context_.verticalScale));
}

int ListPrintout::DeviceY(double y) const { return context_.pageTop + RoundHalfAway(y * context_.verticalScale); }

void ListPrintout::MoveLine() {
  line_.top = line_.bottom;
  printerBottom_ += printerStep_;
  // Scaled from the running printer position, so that rounding does not add up: steps of 33 at
  // scale 0.25 end at 8, 17, 25 and 33, where four rounded steps of 8 would reach 32.
  line_.bottom = DeviceY(printerBottom_);
}

// Lines can go on below the band, as printerBottom_ is set with it: a = 10 at pv = 11.8 gives top
// 119, and n = 50 the bottom 169.
Rect ListPrintout::PlaceBand(int left, int right, int a, int n) {
  const int top = RoundHalfAway(a * context_.pv) + 1;
  printerBottom_ = top + n;
  line_ = Rect{left, DeviceY(top), right, DeviceY(printerBottom_)};
  return line_;
}

int ListPrintout::MmX(int a) const { return MmWidth(a) + context_.pageLeft + 1; }
int ListPrintout::MmY(int a) const { return MmHeight(a) + context_.pageTop + 1; }
int ListPrintout::MmWidth(int a) const { return RoundHalfAway(a * context_.horizontalScale * context_.ph); }
int ListPrintout::MmHeight(int a) const { return RoundHalfAway(a * context_.verticalScale * context_.pv); }
int ListPrintout::DeviceLength(int n) const { return RoundHalfAway(n * context_.verticalScale); }

void ListPrintout::BeginPage() {
  // resumeCounter_ is left as it is: it tells NextLine how many lines of the current item earlier
  // pages hold.
  lineCounter_ = 0;
  onPage_ = false;
  pageProducedLines_ = false;
  line_.top = line_.bottom = context_.pageTop;
  printerBottom_ = 0;
  if (FileMode()) return;
  dc_ = context_.previewFlag ? context_.previewContext : framework_;
  if (!dc_) return;
  line_.left = 0;
  line_.right = MmX(context_.horizontalSize) - MmWidth(10);
  clip_ = dc_->ClipBox();
  const LogFont previous = dc_->SelectFont(normal_);
  // Only the first page finds the font to give back; later ones may find one of ours.
  if (!savedFont_) savedFont_ = previous;
  selected_ = PrintFont::Normal;
}

const LogFont& ListPrintout::Font(PrintFont font) const {
  switch (font) {
    case PrintFont::Bold: return bold_;
    case PrintFont::Large: return large_;
    case PrintFont::Normal: break;
  }
  return normal_;
}

void ListPrintout::UseFont(PrintFont font) {
  if (FileMode() || !dc_ || selected_ == font) return;
  dc_->SelectFont(Font(font));
  selected_ = font;
}

int ListPrintout::TextWidth(std::string_view text, PrintFont font) {
  if (FileMode() || !dc_) return 0;
  UseFont(font);
  return dc_->TextExtent(text).cx;
}

void ListPrintout::DrawLineText(std::string_view text, Rect rect, unsigned format) {
  if (rect.IsEmpty() || !rect.Intersects(clip_)) return;
  dc_->DrawText(text, rect, format);
}

void ListPrintout::DrawPageHeader(int page) {
  if (FileMode() || !dc_ || !context_.AnyHeader()) return;
  line_.bottom = line_.top;  // the header line starts at the top of the current line
  MoveLine();
  line_.left = MmX(10);
  UseNormalFont();
  if (context_.HeaderFlag(kDateHeader)) DrawLineText(context_.todayText, line_, kTextFormat);
  if (context_.HeaderFlag(kPageNumberHeader))
    DrawLineText(LoadText(text_id::kPageNumber) + std::to_string(page), line_, kPageNumberFormat);
  if (context_.HeaderFlag(kTitleHeader)) {
    UseBoldFont();
    DrawLineText(PrintoutTitle(context_), line_, kTitleFormat);
  }
  // Leaves a blank line under the header: with a step of 50 the header takes 0 to 50 and the first
  // NextLine 100 to 150.
  MoveLine();
}

void ListPrintout::FileOut(std::string_view text) {
  // A list of many thousand persons is written text by text: the texts are gathered and go to
  // the stream in large blocks.
  fileBuffer_.append(text);
  if (fileBuffer_.size() >= kFileBlock) FlushFile();
}

void ListPrintout::FlushFile() {
  std::ostream* out = context_.textFile;
  // The records hold Windows ANSI; the file is written in UTF-8, as text files are on Linux:
  // runs of plain ASCII go out as they stand, each other letter in its UTF-8 form.
  std::string_view rest = fileBuffer_;
  while (out && *out && !rest.empty()) {
    const std::size_t length = AsciiRun(rest);
    out->write(rest.data(), static_cast<std::streamsize>(length));
    rest.remove_prefix(length);
    if (rest.empty()) break;
    const std::string letter = AnsiToUtf8(rest.substr(0, 1));
    out->write(letter.data(), static_cast<std::streamsize>(letter.size()));
    rest.remove_prefix(1);
  }
  // Emptied even without a stream or after a failed write, so that the buffer does not keep
  // growing.
  fileBuffer_.clear();
}

bool ListPrintout::NextLine() {
  if (FileMode()) {
    FileOut("\r\n");
    return true;
  }
  ++lineCounter_;
  if (lineCounter_ <= resumeCounter_) return true;  // produced on an earlier page
  MoveLine();
  if (printerBottom_ > context_.verticalResolution) {
    // An item of five lines with room for three stops here on its fourth, with resumeCounter_ at
    // 3. On the next page the first three calls return true without a line and onPage_ stays
    // false, so their texts are not drawn; the fourth starts the page.
    resumeCounter_ = lineCounter_ - 1;
    onPage_ = false;
    return false;
  }
  resumeCounter_ = lineCounter_;
  onPage_ = true;
  pageProducedLines_ = true;
  return true;
}

void ListPrintout::AdvanceLine() {
  if (FileMode()) {
    FileOut("\r\n");
    return;
  }
  // Neither counted nor checked against the page end.
  MoveLine();
}

void ListPrintout::WriteText(int x, std::string_view text, TextStyle style) {
  if (FileMode()) {
    // Written for an empty text too, so the columns of the file stay in step.
    FileOut("\t");
    FileOut(text);
    return;
  }
  if (!onPage_ || !dc_ || text.empty()) return;
  line_.left = x;
  if (line_.IsEmpty() || !line_.Intersects(clip_)) return;  // beyond the line's end, or not repainted
  UseFont(style == TextStyle::Bold ? PrintFont::Bold : PrintFont::Normal);
  // On lines spaced wider than the text (the worksheets) the text stands at the foot of its
  // line, on the rule drawn under it, not at the top, next to the rule of the line above.
  Rect rect = line_;
  rect.top = std::max(line_.top, line_.bottom - textHeight_);
  dc_->DrawText(text, rect, kTextFormat);
}

void ListPrintout::WriteItem(int x, const Person& person, int item, TextStyle style) {
  WriteText(x, ItemView(person, item), style);
}

void ListPrintout::DrawRule(int x1, int x2) {
  if (FileMode() || !onPage_ || !dc_) return;
  UseNormalFont();
  // The last row inside the line; the next line starts at bottom.
  dc_->Line(x1, line_.bottom - 1, x2, line_.bottom - 1);
}

void ListPrintout::WriteFileText(std::string_view text) {
  if (FileMode()) FileOut(text);
}

void ListPrintout::FrameTitle(const Rect& frame, std::string_view text, PrintFont font) {
  if (FileMode() || !dc_) return;
  {
    const SelectedPen pen(*dc_, Pen{PenStyle::Solid, 1, kBlack});
    const SelectedBrush brush(*dc_, Brush::NullBrush());
    dc_->Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  }
  UseFont(font);
  DrawLineText(text, frame, kFrameTitleFormat);
}

void ListPrintout::ItemFinished() {
  ++context_.currentItem;
  // Left at 5 by a finished item, it would make the next item's first five NextLine calls return
  // without moving to a new line.
  resumeCounter_ = 0;
  lineCounter_ = 0;
}

}  // namespace talvikko
