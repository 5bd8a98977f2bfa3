/*
 * Writes drawing calls down as a list of operations instead of painting them, so that a picture
 * can be read back as data or text. Selections, clip area and pen position are plain state, and
 * each operation takes a copy of the selections and clip in force when it is made, so later
 * changes do not alter it. Text is measured by arithmetic on the font description alone, which
 * makes the sizes the same on every machine.
 */
#include "platform/RecordingDC.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace talvikko {

std::string DrawOp::ToString() const {
  auto pt = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  switch (kind) {
    // A text drawn at a point has no extent, so only its corner is written.
    case Kind::TextOut: return "TextOut " + pt(rect.left, rect.top) + " " + text;
    case Kind::DrawText:
      return "DrawText " + pt(rect.left, rect.top) + "-" + pt(rect.right, rect.bottom) + " " + text;
    case Kind::Line: return "Line " + pt(rect.left, rect.top) + "-" + pt(rect.right, rect.bottom);
    case Kind::Rectangle: return "Rectangle " + pt(rect.left, rect.top) + "-" + pt(rect.right, rect.bottom);
    case Kind::RoundRect: return "RoundRect " + pt(rect.left, rect.top) + "-" + pt(rect.right, rect.bottom);
    case Kind::FillRect: return "FillRect " + pt(rect.left, rect.top) + "-" + pt(rect.right, rect.bottom);
  }
  return {};
}

RecordingDC::RecordingDC() : RecordingDC(Caps{}) {}
// Starts with the whole page as the clip area.
RecordingDC::RecordingDC(Caps caps) : caps_(caps), clip_{0, 0, caps.horzRes, caps.vertRes} {}

// An explicit width wins; otherwise it is half the height, rounded up and at least 1: height -13
// gives (13 + 1) / 2 = 7.
int RecordingDC::CharWidth(const LogFont& font) {
  if (font.width != 0) return std::abs(font.width);
  return std::max(1, (std::abs(font.height) + 1) / 2);
}

// The sign of the height makes no difference here; 0 selects a default of 16.
int RecordingDC::FontLineHeight(const LogFont& font) { return font.height == 0 ? 16 : std::abs(font.height); }

std::vector<std::string> RecordingDC::Texts() const {
  std::vector<std::string> texts;
  for (const auto& op : ops_) {
    if (op.kind == DrawOp::Kind::TextOut || op.kind == DrawOp::Kind::DrawText) texts.push_back(op.text);
  }
  return texts;
}

LogFont RecordingDC::SelectFont(const LogFont& font) { return std::exchange(font_, font); }
Pen RecordingDC::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush RecordingDC::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Colour RecordingDC::SetTextColour(Colour c) { return std::exchange(textColour_, c); }
Colour RecordingDC::SetBkColour(Colour c) { return std::exchange(bkColour_, c); }
BkMode RecordingDC::SetBkMode(BkMode mode) { return std::exchange(bkMode_, mode); }
RasterOp RecordingDC::SetRasterOp(RasterOp op) { return std::exchange(rasterOp_, op); }

// Counts bytes, each as wide as the next, on a single line.
Size RecordingDC::TextExtent(std::string_view text) {
  return {static_cast<int>(text.size()) * CharWidth(font_), FontLineHeight(font_)};
}

int RecordingDC::LineHeight() { return FontLineHeight(font_); }

int RecordingDC::DeviceCaps(DeviceCap cap) {
  switch (cap) {
    case DeviceCap::HorzSize: return caps_.horzSize;
    case DeviceCap::VertSize: return caps_.vertSize;
    case DeviceCap::HorzRes: return caps_.horzRes;
    case DeviceCap::VertRes: return caps_.vertRes;
    case DeviceCap::LogPixelsX:
    case DeviceCap::LogPixelsY: return caps_.logPixels;
  }
  return 0;
}

Rect RecordingDC::ClipBox() { return clip_; }

void RecordingDC::NarrowClip(const Rect& rect) {
  formerClips_.push_back(clip_);
  clip_ = clip_.Intersection(rect);
}

// Goes back to the area before the latest NarrowClip; a call without one changes nothing.
void RecordingDC::RestoreClip() {
  if (formerClips_.empty()) return;
  clip_ = formerClips_.back();
  formerClips_.pop_back();
}

// Leaves text empty and format 0 for the callers that have them to fill in.
DrawOp RecordingDC::Op(DrawOp::Kind kind, Rect rect) const {
  DrawOp op{kind, rect, {}, 0, font_, pen_, brush_, textColour_, rasterOp_, clip_};
  return op;
}

void RecordingDC::TextOut(int x, int y, std::string_view text) {
  DrawOp op = Op(DrawOp::Kind::TextOut, {x, y, x, y});
  op.text = std::string(text);
  ops_.push_back(std::move(op));
}

// Returns the height of the lines, whether it records or only measures.
int RecordingDC::DrawText(std::string_view text, Rect& rect, unsigned format) {
  const int cw = CharWidth(font_);
  const int lh = FontLineHeight(font_);
  int lines = 1;
  if (!(format & kDtSingleLine) && (format & kDtWordBreak) && rect.Width() > 0) {
    const int perLine = std::max(1, rect.Width() / cw);
    // Rounds up, breaking by count and not at words: 25 characters of width 7 in a width of 70
    // make 10 per line and (25 + 9) / 10 = 3 lines.
    lines = std::max(1, (static_cast<int>(text.size()) + perLine - 1) / perLine);
  }
  if (format & kDtCalcRect) {
    // Measuring records no operation. The right edge only ever widens, to hold the text on one
    // line, while the bottom is set afresh.
    rect.right = std::max(rect.right, rect.left + static_cast<int>(text.size()) * cw);
    rect.bottom = rect.top + lines * lh;
    return lines * lh;
  }
  DrawOp op = Op(DrawOp::Kind::DrawText, rect);
  op.text = std::string(text);
  op.format = format;
  ops_.push_back(std::move(op));
  return lines * lh;
}

void RecordingDC::MoveTo(int x, int y) { position_ = {x, y}; }

void RecordingDC::LineTo(int x, int y) {
  // Recorded before the position moves, as the line starts from the old one. The end point is kept
  // as given, even for a line of no length.
  ops_.push_back(Op(DrawOp::Kind::Line, {position_.x, position_.y, x, y}));
  position_ = {x, y};
}

void RecordingDC::Rectangle(int left, int top, int right, int bottom) {
  ops_.push_back(Op(DrawOp::Kind::Rectangle, {left, top, right, bottom}));
}

void RecordingDC::RoundRect(int left, int top, int right, int bottom, int, int) {
  ops_.push_back(Op(DrawOp::Kind::RoundRect, {left, top, right, bottom}));
}

void RecordingDC::FillRect(const Rect& rect, const Brush& brush) {
  DrawOp op = Op(DrawOp::Kind::FillRect, rect);
  // The brush passed in replaces the selected one that Op copied, since it is the one that fills.
  op.brush = brush;
  ops_.push_back(std::move(op));
}

}  // namespace talvikko
