#pragma once
// The drawing and measuring vocabulary of the program, without any window system in it.
// Trees, printouts and charts draw through it; the platform implements it over QPainter
// (widgets, images, printers) and RecordingDC implements it deterministically for tests.
// Coordinates are device pixels; rectangles exclude their right and bottom edges, and a
// line excludes its end point, as the original window system draws them.

#include <cstdint>
#include <string_view>

#include "platform/LogFont.h"

namespace talvikko {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int cx = 0, cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Intersects(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  // The part of both; empty when they do not meet.
  Rect Intersection(const Rect& o) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Colour {
  uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kLightGray{192, 192, 192};  // the stock light-gray brush
inline constexpr Colour kGray{128, 128, 128};       // the stock gray brush

// Entry n (0-19) of the default palette: 0 black, 1-6 dark red, green, olive, navy, purple,
// teal, 7 light gray, 12 dark gray, 13 red, ..., 19 white. Other entries give black.
Colour PaletteColour(int entry);
// The colour of a palette entry as a screen reader says it ("red", "dark gray").
std::string_view PaletteColourName(int entry);

enum class PenStyle { Solid, Dot, Null };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Colour colour = kBlack;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushKind { Solid, Hatch, Pattern, Null };

struct Brush {
  BrushKind kind = BrushKind::Solid;
  Colour colour = kWhite;
  int hatchStyle = 0;  // 0 horizontal, 1 vertical, 2 forward diagonal, 3 backward diagonal, 4 cross, 5 diagonal cross
  int pattern = 0;     // Pattern: the number n of the bitmap "PATn" (1-24)
  friend bool operator==(const Brush&, const Brush&) = default;

  static Brush Solid(Colour c) { return {BrushKind::Solid, c, 0, 0}; }
  static Brush Hatch(int style, Colour c) { return {BrushKind::Hatch, c, style, 0}; }
  static Brush PatternOf(int n) { return {BrushKind::Pattern, kBlack, 0, n}; }
  static Brush NullBrush() { return {BrushKind::Null, kWhite, 0, 0}; }
};

// DrawText formats.
inline constexpr unsigned kDtLeft = 0x0, kDtCenter = 0x1, kDtRight = 0x2, kDtVCenter = 0x4,
                          kDtBottom = 0x8, kDtWordBreak = 0x10, kDtSingleLine = 0x20,
                          kDtNoClip = 0x100, kDtCalcRect = 0x400;

// Device capabilities.
enum class DeviceCap { HorzSize = 4, VertSize = 6, HorzRes = 8, VertRes = 10, LogPixelsX = 88, LogPixelsY = 90 };

enum class BkMode { Transparent = 1, Opaque = 2 };
enum class RasterOp { CopyPen = 13, XorPen = 7 };

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  // Selecting returns what was selected before, so that callers can restore it.
  virtual LogFont SelectFont(const LogFont& font) = 0;
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;
  virtual Colour SetTextColour(Colour c) = 0;
  virtual Colour SetBkColour(Colour c) = 0;
  virtual BkMode SetBkMode(BkMode mode) = 0;
  virtual RasterOp SetRasterOp(RasterOp op) = 0;

  // Measuring, in the selected font. Texts are Windows ANSI bytes.
  virtual Size TextExtent(std::string_view text) = 0;
  // Height of one line of the selected font (ascent + descent).
  virtual int LineHeight() = 0;
  virtual int DeviceCaps(DeviceCap cap) = 0;
  // The part of the device that drawing can reach (the area being repainted on a screen).
  virtual Rect ClipBox() = 0;
  // Narrows what drawing reaches, and the clip box, to their part inside rect, until the
  // matching RestoreClip gives back the area before it.
  virtual void NarrowClip(const Rect& rect) = 0;
  virtual void RestoreClip() = 0;

  // Drawing.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Returns the height of the drawn text; with kDtCalcRect only measures, widening or
  // lowering rect to the text.
  virtual int DrawText(std::string_view text, Rect& rect, unsigned format) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) = 0;
  virtual void FillRect(const Rect& rect, const Brush& brush) = 0;

  // Conveniences over the primitives.
  void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
};

// Drawing kept inside a rectangle while it is in scope.
class ClippedTo {
 public:
  ClippedTo(DeviceContext& dc, const Rect& rect) : dc_(dc) { dc.NarrowClip(rect); }
  ~ClippedTo() { dc_.RestoreClip(); }
  ClippedTo(const ClippedTo&) = delete;
  ClippedTo& operator=(const ClippedTo&) = delete;

 private:
  DeviceContext& dc_;
};

// Restores a device context's font, pen or brush when it goes out of scope.
class SelectedFont {
 public:
  SelectedFont(DeviceContext& dc, const LogFont& font) : dc_(dc), previous_(dc.SelectFont(font)) {}
  ~SelectedFont() { dc_.SelectFont(previous_); }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  DeviceContext& dc_;
  LogFont previous_;
};

class SelectedPen {
 public:
  SelectedPen(DeviceContext& dc, const Pen& pen) : dc_(dc), previous_(dc.SelectPen(pen)) {}
  ~SelectedPen() { dc_.SelectPen(previous_); }
  SelectedPen(const SelectedPen&) = delete;
  SelectedPen& operator=(const SelectedPen&) = delete;

 private:
  DeviceContext& dc_;
  Pen previous_;
};

class SelectedBrush {
 public:
  SelectedBrush(DeviceContext& dc, const Brush& brush) : dc_(dc), previous_(dc.SelectBrush(brush)) {}
  ~SelectedBrush() { dc_.SelectBrush(previous_); }
  SelectedBrush(const SelectedBrush&) = delete;
  SelectedBrush& operator=(const SelectedBrush&) = delete;

 private:
  DeviceContext& dc_;
  Brush previous_;
};

}  // namespace talvikko
