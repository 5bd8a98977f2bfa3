#include "dialogkit/PaintControl.h"

#include <cstddef>
#include <optional>

#include "resources/ids/CommonIds.h"

namespace talvikko {
namespace {

namespace frame = ctl::frame;

constexpr Colour kRed = {255, 0, 0};
constexpr std::size_t kMaxPaintedText = 178;  // the most of a control's text that is painted

unsigned Alignment(uint32_t style) {
  switch (style & 3) {
    case 1: return kDtCenter;
    case 2: return kDtRight;
    default: return kDtLeft;
  }
}

// One straight piece of a frame, in a pen of its own colour and width.
void Edge(DeviceContext& dc, Point from, Point to, Colour c, int width) {
  SelectedPen pen(dc, {PenStyle::Solid, width, c});
  dc.Line(from.x, from.y, to.x, to.y);
}

}  // namespace

// The frame path runs from (left, bottom - 1) up, across, down and back; a code draws all of
// it or one part, in one colour or two.
void DrawControlFrame(DeviceContext& dc, const Rect& r, int code) {
  const Point bottomLeft{r.left, r.bottom - 1};
  const Point topLeft{r.left, r.top};
  const Point topRight{r.right - 1, r.top};
  const Point bottomRight{r.right - 1, r.bottom - 1};
  auto rectangle = [&](Colour c) {
    SelectedPen pen(dc, {PenStyle::Solid, 2, c});
    dc.MoveTo(bottomLeft.x, bottomLeft.y);
    dc.LineTo(topLeft.x, topLeft.y);
    dc.LineTo(topRight.x, topRight.y);
    dc.LineTo(bottomRight.x, bottomRight.y);
    dc.LineTo(bottomLeft.x, bottomLeft.y);
  };
  auto threeD = [&](Colour leftTop, Colour rightBottom) {
    Edge(dc, bottomLeft, topLeft, leftTop, 1);
    Edge(dc, topLeft, topRight, leftTop, 1);
    Edge(dc, topRight, bottomRight, rightBottom, 1);
    Edge(dc, bottomRight, bottomLeft, rightBottom, 1);
  };
  switch (code) {
    case frame::kRedRectangle: rectangle(kRed); break;
    case frame::kRedLeftEdge: Edge(dc, topLeft, {r.left, r.bottom}, kRed, 2); break;
    case frame::kRedTopEdge: Edge(dc, topLeft, {r.right, r.top}, kRed, 2); break;
    case frame::kBlackRectangle: rectangle(kBlack); break;
    case frame::kNone:
    case 0: break;
    case frame::kRaised: threeD(kWhite, kBlack); break;
    default: threeD(kBlack, kWhite); break;  // kSunken and every positive id
  }
}

bool PaintControl(DeviceContext& dc, ControlKind kind, uint32_t style, std::string_view text, const Rect& rect,
                  int frameCode, const LogFont* font) {
  text = text.substr(0, kMaxPaintedText);
  std::optional<SelectedFont> selected;
  if (font) selected.emplace(dc, *font);
  const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
  bool painted = true;
  if (kind == ControlKind::Edit) {
    dc.FillRect(rect, Brush::Solid(kLightGray));
    DrawControlFrame(dc, rect, frameCode);
    Rect area = rect;
    unsigned format = Alignment(style);
    if (style & kEsMultiline) {
      area.left += 3;
      area.right -= 3;
      format |= kDtWordBreak;
    } else {
      // A little room between the frame and the text, so that the text does not touch the line.
      area.left += 2;
      area.right -= 2;
      format |= kDtSingleLine | kDtVCenter;
    }
    dc.DrawText(text, area, format);
  } else if (kind == ControlKind::Static) {
    const uint32_t s = style & 0xFF;
    if (s <= 2) {
      dc.FillRect(rect, Brush::Solid(kLightGray));
      Rect area = rect;
      const bool fits = dc.TextExtent(text).cx <= rect.Width();
      dc.DrawText(text, area, Alignment(s) | (fits ? kDtSingleLine | kDtVCenter : kDtWordBreak));
    } else if (s == kSsBlackFrame) {
      DrawControlFrame(dc, rect, frameCode);
    } else if (s == kSsGrayRect) {
      dc.FillRect(rect, Brush::Solid(kLightGray));
      DrawControlFrame(dc, rect, frameCode);
    } else {
      painted = false;
    }
  } else {
    painted = false;
  }
  dc.SetBkMode(oldMode);
  return painted;
}

}  // namespace talvikko
