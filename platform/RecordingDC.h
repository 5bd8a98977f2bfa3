#pragma once
// A device context that measures deterministically and records what is drawn, so that
// the core's layouts and page routines can be tested without a window system.
// Every character of a font is CharWidth wide and every line LineHeight high.

#include <string>
#include <vector>

#include "platform/DeviceContext.h"

namespace talvikko {

struct DrawOp {
  enum class Kind { TextOut, DrawText, Line, Rectangle, RoundRect, FillRect };
  Kind kind;
  Rect rect;           // TextOut: (x, y) in left/top; Line: from (left, top) to (right, bottom)
  std::string text;    // TextOut, DrawText
  unsigned format = 0; // DrawText
  LogFont font;        // the font selected when the operation was drawn
  Pen pen;
  Brush brush;         // FillRect: the brush given; otherwise the selected one
  Colour textColour;
  RasterOp rasterOp = RasterOp::CopyPen;
  Rect clip;           // the clip box the operation was drawn within

  // A short readable form, e.g. "TextOut 10,20 Hans" or "Line 0,5-30,5".
  std::string ToString() const;
};

class RecordingDC : public DeviceContext {
 public:
  struct Caps {
    // An A4 page at 300 pixels per inch less 6.35 mm on every side, as the PDF printer has it.
    int horzSize = 197, vertSize = 284, horzRes = 2329, vertRes = 3358, logPixels = 300;
  };

  RecordingDC();
  explicit RecordingDC(Caps caps);

  static int CharWidth(const LogFont& font);
  static int FontLineHeight(const LogFont& font);

  const std::vector<DrawOp>& ops() const { return ops_; }
  std::vector<std::string> Texts() const;  // the texts of TextOut and DrawText in order
  void Clear() { ops_.clear(); }
  void SetClipBox(const Rect& clip) { clip_ = clip; }
  const LogFont& font() const { return font_; }
  const Pen& pen() const { return pen_; }

  LogFont SelectFont(const LogFont& font) override;
  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  Colour SetTextColour(Colour c) override;
  Colour SetBkColour(Colour c) override;
  BkMode SetBkMode(BkMode mode) override;
  RasterOp SetRasterOp(RasterOp op) override;
  Size TextExtent(std::string_view text) override;
  int LineHeight() override;
  int DeviceCaps(DeviceCap cap) override;
  Rect ClipBox() override;
  void NarrowClip(const Rect& rect) override;
  void RestoreClip() override;
  void TextOut(int x, int y, std::string_view text) override;
  int DrawText(std::string_view text, Rect& rect, unsigned format) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) override;
  void FillRect(const Rect& rect, const Brush& brush) override;

 private:
  DrawOp Op(DrawOp::Kind kind, Rect rect) const;

  Caps caps_;
  Rect clip_;
  std::vector<Rect> formerClips_;
  std::vector<DrawOp> ops_;
  LogFont font_;
  Pen pen_;
  Brush brush_;
  Colour textColour_ = kBlack;
  Colour bkColour_ = kWhite;
  BkMode bkMode_ = BkMode::Opaque;
  RasterOp rasterOp_ = RasterOp::CopyPen;
  Point position_;
};

}  // namespace talvikko
