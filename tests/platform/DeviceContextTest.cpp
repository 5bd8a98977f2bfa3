/*
 * Draws through QtDeviceContext into small in-memory images and checks the pixels that come out,
 * then checks how LogFont and QFont turn into each other. Tests on the ImageContext fixture share
 * one image, one painter and one context, and read pixels with At, which closes and reopens the
 * painter. The TextOut tests build their own images, because they compare two ways of drawing the
 * same text. Expected positions follow one rule for rectangles and lines: the left and top belong
 * to the shape, the right, bottom and end point do not.
 */
#include "platform/QtDeviceContext.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/Fonts.h"

namespace talvikko {
namespace {

// The members are built in the order they are declared and destroyed in reverse: the painter needs
// the image, and the context needs both, so keep image, painter, dc in that order.
class ImageContext : public ::testing::Test {
 protected:
  ImageContext() : image(60, 40, QImage::Format_RGB32), painter(&image), dc(&painter, &image) {
    image.fill(Qt::white);
  }
  // Ends the painter so that the drawing is complete in the image before it is read, then reopens
  // it for the context to go on with. QPainter::begin resets pen, clip and transformation, so a
  // test that depends on such state must set it again or read its pixels last.
  QRgb At(int x, int y) {
    painter.end();
    const QRgb c = image.pixel(x, y);
    painter.begin(&image);
    return c;
  }
  QImage image;
  QPainter painter;
  QtDeviceContext dc;
};

TEST_F(ImageContext, FillRectCoversLeftAndTopButNotRightAndBottom) {
  // The rectangle is left, top, right, bottom, so this one paints columns 10 to 19 and rows 5 to
  // 14.
  dc.FillRect({10, 5, 20, 15}, Brush::Solid(PaletteColour(13)));
  EXPECT_EQ(At(10, 5), qRgb(255, 0, 0));
  EXPECT_EQ(At(19, 14), qRgb(255, 0, 0));
  EXPECT_EQ(At(20, 14), qRgb(255, 255, 255));
  EXPECT_EQ(At(19, 15), qRgb(255, 255, 255));
}

TEST_F(ImageContext, RoundedRectanglesStayInsideTheirRightAndBottomEdgesWhicheverWayGiven) {
  dc.SelectBrush(Brush::Solid(kGray));
  dc.RoundRect(10, 5, 30, 25, 4, 4);
  dc.RoundRect(55, 35, 35, 15, 4, 4);  // corners given the other way round, as a bar's height
  // Both calls describe a 20 by 20 shape, the second with its top left at (35, 15) once its
  // corners are put in order. The last row and column inside are therefore at +19, and +20 is
  // already background. The probes sit at the middle of each side, clear of the rounded corners.
  for (auto [left, top] : {std::pair{10, 5}, {35, 15}}) {
    EXPECT_EQ(At(left + 10, top), qRgb(0, 0, 0)) << left;
    EXPECT_EQ(At(left + 10, top - 1), qRgb(255, 255, 255)) << left;
    EXPECT_EQ(At(left + 10, top + 10), qRgb(128, 128, 128)) << left;
    EXPECT_EQ(At(left + 10, top + 19), qRgb(0, 0, 0)) << "the bottom outline " << left;
    EXPECT_EQ(At(left + 10, top + 20), qRgb(255, 255, 255)) << left;
    EXPECT_EQ(At(left, top + 10), qRgb(0, 0, 0)) << left;
    EXPECT_EQ(At(left + 19, top + 10), qRgb(0, 0, 0)) << "the right outline " << left;
    EXPECT_EQ(At(left + 20, top + 10), qRgb(255, 255, 255)) << left;
  }
}

// Texts of a font a few pixels high are copied from an image of their own; they look as the
// text drawn directly does, and larger texts are drawn directly.
TEST(TextOut, TinyTextsLookAsTheyDoDrawnDirectly) {
  for (int height : {1, 2, 3, 4, 14}) {
    QImage direct(120, 20, QImage::Format_RGB32);
    QImage copied(120, 20, QImage::Format_RGB32);
    const LogFont font = LogFont::Make(static_cast<int16_t>(-height), 700, "ARIAL");
    for (QImage* image : {&direct, &copied}) image->fill(QColor(240, 240, 240));
    {
      // The painter lives in its own scope so that it has finished with the image before the
      // comparison reads it.
      QPainter p(&direct);
      p.setRenderHint(QPainter::TextAntialiasing);
      const QFont qfont = FontFromLogFont(font, &direct);
      p.setFont(qfont);
      p.setPen(QColor(128, 0, 0));
      // drawText takes the baseline while TextOut is given the top of the text, so the ascent is
      // added to 5 here.
      p.drawText(QPoint(10, 5 + QFontMetrics(qfont, &direct).ascent()), "George III   Hanover");
    }
    {
      QPainter p(&copied);
      QtDeviceContext dc(&p, &copied);
      dc.SelectFont(font);
      dc.SetBkMode(BkMode::Transparent);
      dc.SetTextColour({128, 0, 0});
      // The same text is drawn, then another, then the first again, so that the final drawing
      // below comes after both repeated and changed texts. The fill wipes these drawings out,
      // leaving only the last one to compare.
      for (int i = 0; i < 3; ++i) dc.TextOut(10, 5, i == 1 ? "Anne" : "George III   Hanover");
      dc.SelectFont(font);
      dc.FillRect({0, 0, 120, 20}, Brush::Solid({240, 240, 240}));
      dc.TextOut(10, 5, "George III   Hanover");
    }
    int drawn = 0;
    int largest = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 120; ++x) {
        const QColor a = direct.pixelColor(x, y);
        const QColor b = copied.pixelColor(x, y);
        // Counts the pixels the direct drawing changed. Without this, two blank images would agree
        // and the test would pass having compared nothing.
        drawn += a != QColor(240, 240, 240);
        largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
      }
    }
    EXPECT_GT(drawn, 4) << height;
    // At 14 pixels the two must match exactly; the tiny heights may differ by up to 12 of 255 in a
    // colour channel.
    EXPECT_LE(largest, height == 14 ? 0 : 12) << height;
  }
}

TEST_F(ImageContext, TextsFollowAShiftedPainterAsLinesDo) {
  // A scrolled window paints with its painter shifted by the scroll offset.
  painter.translate(-5, -20);
  dc.SelectFont(LogFont::Make(-14, 400, "ARIAL"));
  dc.TextOut(10, 25, "H");
  Rect room{30, 25, 60, 45};
  dc.DrawText("H", room, kDtSingleLine);
  painter.end();
  // Gives the first row with a dark pixel in the columns from left up to but not including right,
  // or -1 when there is none, which then fails the check against 5. After the shift of 5 the texts
  // start at columns 5 and 25, so splitting at column 20 keeps them apart.
  auto firstDarkRow = [&](int left, int right) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = left; x < right; ++x)
        if (qGray(image.pixel(x, y)) < 128) return y;
    return -1;
  };
  const int textOut = firstDarkRow(0, 20), drawText = firstDarkRow(20, 60);
  EXPECT_GE(textOut, 5);
  EXPECT_LT(textOut, 12) << "the text's top at 25 - 20, below the line's own leading";
  EXPECT_EQ(textOut, drawText);
  painter.begin(&image);
}

// A window paints the client area below its menu bar with the painter moved to where the area
// lies. A text at a point lands in the area as a framed text does, on the background the
// context starts with (opaque).
TEST(TextOut, LandsInAnAreaThatStandsInsideItsWindow) {
  class Area : public QWidget {
   public:
    using QWidget::QWidget;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.fillRect(rect(), Qt::white);
      QtDeviceContext dc(&p, this);
      dc.TextOut(10, 10, "Hanover");
      Rect room{10, 40, 110, 60};
      dc.DrawText("Hanover", room, kDtSingleLine);
    }
  };
  QWidget window;
  window.resize(200, 120);
  Area area(&window);
  area.setGeometry(30, 25, 150, 80);
  QImage image(window.size(), QImage::Format_RGB32);
  image.fill(Qt::gray);
  window.render(&image);
  // QRect's right and bottom are the last pixels inside it, hence the <= in both loops. The gray
  // the image starts with is lighter than 100, so only text counts as dark.
  auto darkIn = [&](const QRect& r) {
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) dark += qGray(image.pixel(x, y)) < 100;
    return dark;
  };
  // The area stands at (30, 25) in the window, so the framed text at (10, 40) is looked for at
  // (40, 65) and the text at (10, 10) at (40, 35).
  const int framed = darkIn({40, 65, 100, 20});
  EXPECT_GT(framed, 30);
  EXPECT_EQ(darkIn({40, 35, 100, 20}), framed) << "the text at a point, 30 across and 25 down in the window";
  EXPECT_EQ(darkIn(image.rect()), 2 * framed) << "and nowhere else";
}

TEST_F(ImageContext, ANarrowedClipKeepsDrawingInsideItUntilItIsGivenBack) {
  const Brush red = Brush::Solid(PaletteColour(13));
  const Brush navy = Brush::Solid(PaletteColour(4));
  const Rect whole{0, 0, 60, 40};
  EXPECT_EQ(dc.ClipBox(), whole);
  {
    const ClippedTo outer(dc, {10, 10, 50, 30});
    EXPECT_EQ(dc.ClipBox(), (Rect{10, 10, 50, 30}));
    {
      // Clips nest by intersection: columns 40 to 60 meet 10 to 50 in 40 to 50, and rows 0 to 40
      // meet 10 to 30 in 10 to 30. The end of each scope brings back the clip that was in force
      // before it.
      const ClippedTo inner(dc, {40, 0, 60, 40});
      EXPECT_EQ(dc.ClipBox(), (Rect{40, 10, 50, 30}));
      dc.FillRect(whole, red);
    }
    EXPECT_EQ(dc.ClipBox(), (Rect{10, 10, 50, 30}));
    dc.FillRect({0, 0, 60, 12}, Brush::Solid(kGray));
  }
  {
    // Nothing of this area lies on the 60 by 40 device. The empty clip must stop all drawing, not
    // count as having no clip, or the navy fill would cover the whole image.
    const ClippedTo outside(dc, {100, 100, 120, 120});
    EXPECT_TRUE(dc.ClipBox().IsEmpty());
    dc.FillRect(whole, navy);
  }
  EXPECT_EQ(dc.ClipBox(), whole);
  dc.FillRect({0, 35, 60, 40}, navy);
  // Pixels are read only now, since At reopens the painter and would drop a clip still in force.
  EXPECT_EQ(At(45, 20), qRgb(255, 0, 0));
  EXPECT_EQ(At(30, 20), qRgb(255, 255, 255)) << "inside the outer area only";
  EXPECT_EQ(At(45, 5), qRgb(255, 255, 255)) << "above the outer area";
  EXPECT_EQ(At(20, 11), qRgb(128, 128, 128));
  EXPECT_EQ(At(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(At(5, 20), qRgb(255, 255, 255)) << "an area outside the device clips everything";
  EXPECT_EQ(At(5, 37), qRgb(0, 0, 128)) << "the whole device again";
}

TEST_F(ImageContext, LinesLeaveOutTheirEndPoint) {
  dc.Line(5, 5, 15, 5);
  dc.Line(30, 2, 30, 12);
  EXPECT_EQ(At(5, 5), qRgb(0, 0, 0));
  EXPECT_EQ(At(14, 5), qRgb(0, 0, 0));
  EXPECT_EQ(At(15, 5), qRgb(255, 255, 255));
  EXPECT_EQ(At(30, 11), qRgb(0, 0, 0));
  EXPECT_EQ(At(30, 12), qRgb(255, 255, 255));
}

TEST_F(ImageContext, AnXorOutlineDrawnTwiceVanishesAndHasAllFourCorners) {
  // Each segment leaves out its end point, which the next one draws as its start, and the last
  // ends where the first began. So every corner is drawn exactly once; a corner drawn twice in one
  // outline would cancel itself under XOR.
  auto outline = [&] {
    dc.SetRasterOp(RasterOp::XorPen);
    dc.SelectPen({PenStyle::Solid, 1, {255, 0, 0}});
    dc.MoveTo(10, 10);
    dc.LineTo(40, 10);
    dc.LineTo(40, 30);
    dc.LineTo(10, 30);
    dc.LineTo(10, 10);
  };
  outline();
  const QRgb cyan = qRgb(0, 255, 255);  // red XOR white
  for (auto [x, y] : {std::pair{10, 10}, {40, 10}, {40, 30}, {10, 30}, {25, 10}, {40, 20}}) {
    EXPECT_EQ(At(x, y), cyan) << x << "," << y;
  }
  // Cyan XOR red gives white again, so the second outline must restore each pixel the first one
  // changed.
  outline();
  painter.end();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(ImageContext, MeasuresInPixelsOfTheSelectedFont) {
  dc.SelectFont(LogFont::Make(-14, 700, "ARIAL"));
  const Size one = dc.TextExtent("M");
  const Size two = dc.TextExtent("MM");
  // Two letters may measure one pixel more or less than twice the rounded width of one.
  EXPECT_NEAR(two.cx, 2 * one.cx, 1);  // advances are fractional
  EXPECT_GE(one.cy, 14);
  EXPECT_LE(one.cy, 18);
  EXPECT_EQ(dc.LineHeight(), one.cy);
  EXPECT_EQ(dc.DeviceCaps(DeviceCap::HorzRes), 60);
  EXPECT_EQ(dc.DeviceCaps(DeviceCap::VertRes), 40);
}

TEST(Fonts, ArialIsDrawnInLiberationSansOfTheCharacterHeight) {
  const QFont f = FontFromLogFont(LogFont::Make(-42, 700, "ARIAL"));
  EXPECT_EQ(f.family(), "Liberation Sans");
  EXPECT_EQ(f.pixelSize(), 42);
  EXPECT_EQ(f.weight(), QFont::Bold);
  // A positive height is the whole cell: the character size is smaller.
  const QFont cell = FontFromLogFont(LogFont::Make(42, 400, "ARIAL"));
  EXPECT_LT(cell.pixelSize(), 42);
  EXPECT_GT(cell.pixelSize(), 30);
}

TEST(Fonts, AChosenFontBecomesACharacterHeightInPixels) {
  QFont points(QStringLiteral("Liberation Sans"));
  points.setPointSize(12);  // 16 pixels at 96 per inch
  QFont pixels(QStringLiteral("Liberation Serif"));
  pixels.setPixelSize(20);
  pixels.setBold(true);
  const LogFont base = LogFont::Make(-10, 400, "HELV");
  // Liberation Sans goes back to the face name ARIAL, the reverse of the mapping tested above,
  // while Liberation Serif keeps its own name. Heights come out negative, which marks them as
  // character heights.
  const LogFont fromPoints = LogFontFromFont(points, base);
  EXPECT_EQ(fromPoints.height, -16);
  EXPECT_EQ(fromPoints.weight, 400);
  EXPECT_EQ(fromPoints.Face(), "ARIAL");
  const LogFont fromPixels = LogFontFromFont(pixels, base);
  EXPECT_EQ(fromPixels.height, -20);
  EXPECT_EQ(fromPixels.weight, 700);
  EXPECT_EQ(fromPixels.Face(), "Liberation Serif");
}

}  // namespace
}  // namespace talvikko
