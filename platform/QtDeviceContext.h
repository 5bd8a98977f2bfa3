#pragma once
// The device context over Qt: drawing with a QPainter on a widget, an image or a printer
// page, measuring with the fonts of the device. Without a painter the context only measures
// (the printer's context between print jobs).

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStaticText>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/DeviceContext.h"

class QPaintDevice;

namespace talvikko {

class QtDeviceContext : public DeviceContext {
 public:
  // clip: the area being repainted, in the painter's coordinates; empty means the whole device.
  QtDeviceContext(QPainter* painter, const QPaintDevice* device, QRect clip = {});

  QPainter* painter() const { return painter_; }
  const QPaintDevice* device() const { return device_; }
  // The Qt font of the selected font description.
  const QFont& QtFont() const { return qfont_; }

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
  // Texts drawn in the selected font, laid out once: a picture that repeats its texts (a tree
  // whose ancestors recur on many lines) draws each again without shaping it again. A text of
  // a font a few pixels high is also drawn once into an image of its own in its colour and then
  // copied: a scaled-down picture of many of them (the overview of a large tree) takes a
  // fraction of the time, and at that size the copy looks as the text does.
  struct LaidOutText {
    QStaticText text;
    QImage tiny;
    Colour tinyColour;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  void ApplyPen();
  void ApplyBrush();
  void ApplyMode();
  // The image of a tiny text, or none where texts are drawn as they are: larger fonts, a
  // printer, a scaled painter, the XOR raster operation.
  const QImage* TinyText(LaidOutText& text);

  // The area and the painter's clipping before each NarrowClip not yet restored.
  struct FormerClip {
    QRect clip;
    bool clipping = false;
    QRegion region;
  };

  QPainter* painter_;
  const QPaintDevice* device_;
  QRect clip_;
  std::vector<FormerClip> formerClips_;
  LogFont font_;
  QFont qfont_;
  // The selected font measured on the device once, not for every text.
  QFontMetrics metrics_;
  // By the text's Windows ANSI bytes; emptied when another font is selected.
  std::unordered_map<std::string, LaidOutText, TextHash, std::equal_to<>> laidOut_;
  Pen pen_;
  QPen qpen_;  // the selected pen made once, not for every line
  Brush brush_;
  Colour textColour_ = kBlack;
  Colour bkColour_ = kWhite;
  BkMode bkMode_ = BkMode::Opaque;
  RasterOp rasterOp_ = RasterOp::CopyPen;
  Point position_;
};

QColor ToQColor(Colour c);
QBrush ToQBrush(const Brush& brush);
QPen ToQPen(const Pen& pen);

}  // namespace talvikko
