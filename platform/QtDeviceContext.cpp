/*
 * Carries out the device context's calls on a QPainter, translating colours, pens, brushes and
 * text formats into Qt's. Selections are only stored, with font metrics and the Qt pen prepared at
 * once; the drawing methods put them on the painter just before they draw. Texts drawn at a point
 * go through a cache of layouts that holds for one font, while measuring uses the metrics alone
 * and so works without a painter. Clip areas form a stack, and each narrowing has to be undone in
 * reverse order.
 */
#include "platform/QtDeviceContext.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <cstdlib>
#include <utility>

#include "platform/Bitmaps.h"
#include "platform/Fonts.h"
#include "platform/TextCodec.h"

namespace talvikko {
namespace {

// Vertical centring and bottom alignment count only together with the single-line flag; other
// texts start at the top. If both centre and right are set, centre wins.
int QtFlags(unsigned format) {
  int flags = 0;
  if (format & kDtCenter) flags |= Qt::AlignHCenter;
  else if (format & kDtRight) flags |= Qt::AlignRight;
  else flags |= Qt::AlignLeft;
  if (format & kDtSingleLine) {
    flags |= Qt::TextSingleLine;
    if (format & kDtVCenter) flags |= Qt::AlignVCenter;
    else if (format & kDtBottom) flags |= Qt::AlignBottom;
    else flags |= Qt::AlignTop;
  } else {
    flags |= Qt::AlignTop;
    if (format & kDtWordBreak) flags |= Qt::TextWordWrap;
  }
  if (format & kDtNoClip) flags |= Qt::TextDontClip;
  return flags;
}

// Fonts up to this height draw their texts through images of them; a margin on either side
// keeps the glyphs that reach beyond their advance.
constexpr int kTinyFontHeight = 4;
constexpr int kTinyTextMargin = 2;

// The end point of a line is not drawn: step one pixel back along the longer axis.
QPoint BeforeEnd(QPoint from, QPoint to) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  // From (0,0) to (5,2) this gives (4,2). Equal points would still be moved by one, so the caller
  // sorts them out first.
  if (std::abs(dx) >= std::abs(dy)) return {to.x() - (dx > 0 ? 1 : -1), to.y()};
  return {to.x(), to.y() - (dy > 0 ? 1 : -1)};
}

}  // namespace

QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

QBrush ToQBrush(const Brush& b) {
  switch (b.kind) {
    case BrushKind::Solid: return QBrush(ToQColor(b.colour));
    case BrushKind::Hatch: {
      static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                    Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
      // An unknown hatch style falls back to the first, horizontal one.
      const int i = (b.hatchStyle >= 0 && b.hatchStyle < 6) ? b.hatchStyle : 0;
      return QBrush(ToQColor(b.colour), kHatches[i]);
    }
    case BrushKind::Pattern: {
      const QPixmap pattern = LoadBitmap("PAT" + std::to_string(b.pattern));
      // A pattern whose bitmap does not load fills nothing.
      return pattern.isNull() ? QBrush(Qt::NoBrush) : QBrush(pattern);
    }
    case BrushKind::Null: return QBrush(Qt::NoBrush);
  }
  return QBrush(Qt::NoBrush);
}

QPen ToQPen(const Pen& p) {
  if (p.style == PenStyle::Null) return QPen(Qt::NoPen);
  QPen pen(ToQColor(p.colour));
  pen.setStyle(p.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
  // Cosmetic keeps a thin pen one pixel wide whatever the painter's scale; wider pens scale with
  // the drawing.
  if (p.width <= 1) {
    pen.setWidth(1);
    pen.setCosmetic(true);
  } else {
    pen.setWidth(p.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

QtDeviceContext::QtDeviceContext(QPainter* painter, const QPaintDevice* device, QRect clip)
    : painter_(painter), device_(device), clip_(clip), metrics_(qfont_, device) {
  // Replaces the default font and the metrics first built from it, so that description, Qt font
  // and metrics agree from the start.
  SelectFont(LogFont::Make(-13, 400, "ARIAL"));
  qpen_ = ToQPen(pen_);
  if (painter_) {
    // Without antialiasing, lines and edges fill whole pixels; only text is smoothed.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
}

LogFont QtDeviceContext::SelectFont(const LogFont& font) {
  qfont_ = FontFromLogFont(font, device_);
  metrics_ = QFontMetrics(qfont_, device_);
  // The cache is keyed by text alone, so layouts of the former font would otherwise be drawn again
  // under the new one.
  laidOut_.clear();
  return std::exchange(font_, font);
}

Pen QtDeviceContext::SelectPen(const Pen& pen) {
  qpen_ = ToQPen(pen);
  return std::exchange(pen_, pen);
}
Brush QtDeviceContext::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Colour QtDeviceContext::SetTextColour(Colour c) { return std::exchange(textColour_, c); }
Colour QtDeviceContext::SetBkColour(Colour c) { return std::exchange(bkColour_, c); }
BkMode QtDeviceContext::SetBkMode(BkMode mode) { return std::exchange(bkMode_, mode); }
RasterOp QtDeviceContext::SetRasterOp(RasterOp op) { return std::exchange(rasterOp_, op); }

Size QtDeviceContext::TextExtent(std::string_view text) {
  return {metrics_.horizontalAdvance(FromAnsi(text)), metrics_.height()};
}

int QtDeviceContext::LineHeight() { return metrics_.height(); }

int QtDeviceContext::DeviceCaps(DeviceCap cap) {
  if (!device_) return 0;
  switch (cap) {
    case DeviceCap::HorzSize: return device_->widthMM();
    case DeviceCap::VertSize: return device_->heightMM();
    case DeviceCap::HorzRes: return device_->width();
    case DeviceCap::VertRes: return device_->height();
    case DeviceCap::LogPixelsX: return device_->logicalDpiX();
    case DeviceCap::LogPixelsY: return device_->logicalDpiY();
  }
  return 0;
}

// Right and bottom are exclusive, hence left plus width: QRect::right() would give one less. An
// area 100 wide at 0 yields right 100.
Rect QtDeviceContext::ClipBox() {
  QRect r = clip_;
  // No area given is the whole device; a narrowed area that came out empty stays empty.
  if (r.isEmpty() && device_ && formerClips_.empty()) r = QRect(0, 0, device_->width(), device_->height());
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void QtDeviceContext::NarrowClip(const Rect& rect) {
  FormerClip former{clip_};
  // Must run before the push below: ClipBox takes an empty area for the whole device only while
  // the stack is empty.
  const Rect narrowed = ClipBox().Intersection(rect);
  clip_ = QRect(narrowed.left, narrowed.top, narrowed.Width(), narrowed.Height());
  if (painter_) {
    former.clipping = painter_->hasClipping();
    if (former.clipping) former.region = painter_->clipRegion();
    // Intersecting keeps a clip the painter already had, such as the area being repainted; with
    // clipping off there is nothing to intersect, so the rectangle simply becomes the clip.
    painter_->setClipRect(clip_, former.clipping ? Qt::IntersectClip : Qt::ReplaceClip);
  }
  formerClips_.push_back(std::move(former));
}

// Undoes the latest NarrowClip, and does nothing when none is open. The saved region is needed
// because an intersection cannot be reversed.
void QtDeviceContext::RestoreClip() {
  if (formerClips_.empty()) return;
  FormerClip former = std::move(formerClips_.back());
  formerClips_.pop_back();
  clip_ = former.clip;
  if (!painter_) return;
  if (former.clipping) {
    painter_->setClipRegion(former.region);
  } else {
    painter_->setClipping(false);
  }
}

// Set anew before drawing, since TextOut leaves the painter's background mode transparent. Callers
// check first that there is a painter.
void QtDeviceContext::ApplyMode() {
  painter_->setCompositionMode(rasterOp_ == RasterOp::XorPen ? QPainter::RasterOp_SourceXorDestination
                                                               : QPainter::CompositionMode_SourceOver);
  painter_->setBackgroundMode(bkMode_ == BkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_->setBackground(ToQColor(bkColour_));
}

void QtDeviceContext::ApplyPen() {
  painter_->setPen(qpen_);
  ApplyMode();
}

void QtDeviceContext::ApplyBrush() { painter_->setBrush(ToQBrush(brush_)); }

void QtDeviceContext::TextOut(int x, int y, std::string_view text) {
  if (!painter_) return;
  // The transparent hash lets the view be looked up directly; a string is built only when the text
  // is new.
  auto found = laidOut_.find(text);
  if (found == laidOut_.end()) {
    QStaticText laid(FromAnsi(text));
    // Left to itself, Qt would guess the format, and a text that looks like markup would be drawn
    // as rich text.
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), qfont_);
    found = laidOut_.emplace(std::string(text), LaidOutText{std::move(laid), {}, {}}).first;
  }
  LaidOutText& laid = found->second;
  ApplyMode();
  if (bkMode_ == BkMode::Opaque) {
    const int width = metrics_.horizontalAdvance(laid.text.text());
    painter_->fillRect(QRect(x, y, width, metrics_.height()), ToQColor(bkColour_));
  }
  // With its cell filled, the text goes on as on a transparent background. Qt draws a laid-out
  // text in its opaque mode without the painter's shifts (a window's scroll offset, the place
  // of a client area in its window), so it would land elsewhere or nowhere.
  painter_->setBackgroundMode(Qt::TransparentMode);
  if (const QImage* tiny = TinyText(laid)) {
    // The image holds the text shifted right by the margin, so it is placed that much further left
    // to bring the text back to x.
    painter_->drawImage(QPoint(x - kTinyTextMargin, y), *tiny);
    return;
  }
  painter_->setFont(qfont_);
  painter_->setPen(ToQColor(textColour_));
  // The laid-out text stands with the top of its line at the point, as the text's cell does.
  painter_->drawStaticText(QPoint(x, y), laid.text);
}

// The pointer leads into the cache entry and holds until another font is selected or the image is
// made again in another colour.
const QImage* QtDeviceContext::TinyText(LaidOutText& laid) {
  if (metrics_.height() > kTinyFontHeight || rasterOp_ != RasterOp::CopyPen) return nullptr;
  if (painter_->paintEngine()->type() != QPaintEngine::Raster) return nullptr;
  // Anything beyond a shift, such as scaling or rotation, would stretch the copied pixels instead
  // of drawing the glyphs at their final size.
  if (painter_->worldTransform().type() > QTransform::TxTranslate) return nullptr;
  if (laid.tiny.isNull() || laid.tinyColour != textColour_) {
    // The margin counts on both sides: an advance of 30 makes an image 34 wide.
    QImage image(metrics_.horizontalAdvance(laid.text.text()) + 2 * kTinyTextMargin, metrics_.height(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(painter_->renderHints());
    p.setFont(qfont_);
    p.setPen(ToQColor(textColour_));
    p.drawStaticText(QPoint(kTinyTextMargin, 0), laid.text);
    // The painter has to let go of the image before it is moved into the cache.
    p.end();
    laid.tiny = std::move(image);
    laid.tinyColour = textColour_;
  }
  return &laid.tiny;
}

// Returns the height of the text. With the calculating flag nothing is drawn, and the rectangle's
// right and bottom are set to what the text needs.
int QtDeviceContext::DrawText(std::string_view text, Rect& rect, unsigned format) {
  const QString s = FromAnsi(text);
  const QRect r(rect.left, rect.top, rect.Width(), rect.Height());
  const int flags = QtFlags(format);
  if (format & kDtCalcRect) {
    // A positive width limits the lines when word breaking is asked for. Otherwise a square of 1
    // << 20 (1048576) units stands in, wide enough that ordinary texts do not wrap.
    const QRect need = metrics_.boundingRect(r.width() > 0 ? r : QRect(r.topLeft(), QSize(1 << 20, 1 << 20)), flags, s);
    rect.right = rect.left + need.width();
    rect.bottom = rect.top + need.height();
    return need.height();
  }
  if (!painter_) return metrics_.boundingRect(r, flags, s).height();
  ApplyMode();
  painter_->setFont(qfont_);
  painter_->setPen(ToQColor(textColour_));
  QRect drawn;
  painter_->drawText(r, flags, s, &drawn);
  return drawn.height();
}

void QtDeviceContext::MoveTo(int x, int y) { position_ = {x, y}; }

void QtDeviceContext::LineTo(int x, int y) {
  const QPoint from(position_.x, position_.y);
  const QPoint to(x, y);
  // The position moves on even when nothing is drawn, so that the next line starts in the right
  // place.
  position_ = {x, y};
  if (!painter_ || from == to || pen_.style == PenStyle::Null) return;
  ApplyPen();
  // Leaving out the last pixel keeps the joint of two connected thin lines from being drawn twice,
  // which under the XOR operation would erase it.
  if (pen_.width <= 1) {
    const QPoint last = BeforeEnd(from, to);
    // A step of one pixel, as from (3,3) to (4,3), leaves just its starting point.
    if (last == from) {
      painter_->drawPoint(from);
    } else {
      painter_->drawLine(from, last);
    }
  } else {
    painter_->drawLine(from, to);
  }
}

void QtDeviceContext::Rectangle(int left, int top, int right, int bottom) {
  if (!painter_) return;
  ApplyPen();
  ApplyBrush();
  // Qt's one-pixel outline reaches one past the width given, hence the minus one: from 10 to 20
  // the width is 9 and the outline covers columns 10 to 19.
  painter_->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtDeviceContext::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  if (!painter_) return;
  ApplyPen();
  ApplyBrush();
  // As Rectangle: the outline runs along the last column and row inside right and bottom.
  const QRect r(std::min(left, right), std::min(top, bottom), std::abs(right - left) - 1, std::abs(bottom - top) - 1);
  // Qt takes radii, while the parameters are the full width and height of the corner ellipse.
  painter_->drawRoundedRect(r, ellipseWidth / 2.0, ellipseHeight / 2.0);
}

// Uses the brush passed in and leaves the selected one alone. There is no outline, so the full
// width and height are filled, right and bottom excluded.
void QtDeviceContext::FillRect(const Rect& rect, const Brush& brush) {
  if (!painter_ || rect.IsEmpty()) return;
  ApplyMode();
  painter_->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQBrush(brush));
}

}  // namespace talvikko
