// The look of the dialogs on the rendered pixels: framed statics, colour boxes, the images of
// the check boxes and radio buttons, and the pattern brushes.

#include <QImage>
#include <gtest/gtest.h>

#include "dialogkit/ColourBox.h"
#include "dialogkit/DialogBase.h"
#include "dialogkit/DialogLook.h"
#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/ImageRadioButton.h"

namespace talvikko {
namespace {

// Renders single widgets with grab() and compares chosen pixels or whole areas with expected
// colours. The template here serves the first two tests: it has two gray rectangles told apart by
// their ids, and an empty static, 190, that a ColourBox is attached to. The strip test makes its
// controls without a dialog, and the brush test makes a DialogLook of its own so that the count of
// loaded patterns starts at 0.
const DialogTemplate kFrames = {
    "KITFRAMES",
    "Frames",
    120,
    80,
    {
        {ControlKind::Static, -1, "", kSsGrayRect, 5, 5, 40, 20},
        {ControlKind::Static, -2, "", kSsGrayRect, 50, 5, 40, 20},
        {ControlKind::Static, 190, "", kSsLeft, 5, 40, 20, 8},
    }};

const QColor kLightGrayPixel(192, 192, 192);

TEST(DialogBase, GrayRectanglesAreSunkenOrRaisedByTheirId) {
  struct Case {
    int id;
    QColor topLeft, bottomRight;
  };
  DialogBase d(nullptr, kFrames);
  for (const Case c : {Case{-1, Qt::black, Qt::white}, Case{-2, Qt::white, Qt::black}}) {
    const QImage image = d.Item(c.id)->grab().toImage();
    const int w = image.width(), h = image.height();
    // The middle of each side is sampled, since a corner belongs to two sides at once.
    EXPECT_EQ(image.pixelColor(0, h / 2), c.topLeft) << c.id;
    EXPECT_EQ(image.pixelColor(w / 2, 0), c.topLeft) << c.id;
    EXPECT_EQ(image.pixelColor(w - 1, h / 2), c.bottomRight) << c.id;
    EXPECT_EQ(image.pixelColor(w / 2, h - 1), c.bottomRight) << c.id;
    EXPECT_EQ(image.pixelColor(w / 2, h / 2), kLightGrayPixel) << c.id;
  }
}

TEST(ColourBox, ShowsItsColourWhenOnAndDarkGrayWhenOff) {
  struct Case {
    bool on;
    QColor inside;
  };
  DialogBase d(nullptr, kFrames);
  auto* box = d.AttachAs<ColourBox>(190, 13);
  for (const Case c : {Case{true, QColor(255, 0, 0)}, Case{false, QColor(128, 128, 128)}}) {
    // One box goes from on to off, so the second pass also shows that the frame stays while the
    // inside changes.
    box->SetOn(c.on);
    const QImage image = box->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << c.on;  // a positive id: sunken
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white)) << c.on;
    // One pixel in from the corners the fill has already begun, so the frame is one pixel wide.
    EXPECT_EQ(image.pixelColor(1, 1), c.inside) << c.on;
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), c.inside) << c.on;
  }
}

// Outside a dialog the box is 13 pixels, so the strip's images appear pixel for pixel.
TEST(ImageButton, DrawsTheStripImageOfItsState) {
  const ControlTemplate checkBox{ControlKind::CheckBox, 120, "Male", 0, 0, 0, 0, 0};
  const ControlTemplate radio{ControlKind::RadioButton, 201, "one", 0, 0, 0, 0, 0};
  ImageCheckBox check(nullptr, checkBox);
  ImageRadioButton button(nullptr, radio);
  struct Case {
    ImageButton* control;
    int state, stripX;
  };
  const QImage strip = SharedLook().ControlStrip().toImage();
  ASSERT_EQ(strip.size(), QSize(86, 13));
  // Six images of 13 pixels follow each other from x = 8: 8 + 6 * 13 = 86, the strip's full width.
  for (const Case c : {Case{&check, 0, 8}, Case{&check, 1, 21}, Case{&check, 2, 34}, Case{&button, 0, 47},
                       Case{&button, 1, 60}, Case{&button, 2, 73}}) {
    c.control->resize(80, 17);
    c.control->SetState(c.state);
    ASSERT_EQ(c.control->BoxSize(), 13);
    // QImage compares the format too, so the grab is first brought to the strip's.
    const QImage image = c.control->grab().toImage().convertToFormat(strip.format());
    // The box is centred in the height: (17 - 13) / 2 = 2 pixels down.
    EXPECT_EQ(image.copy(0, 2, 13, 13), strip.copy(c.stripX, 0, 13, 13)) << c.stripX;
  }
}

TEST(DialogLook, PatternBrushesExistForOneToTwentyFourAndLoadOnce) {
  DialogLook look;
  for (int n : {0, 25, -1}) EXPECT_FALSE(look.PatternBrush(n)) << n;
  EXPECT_EQ(look.LoadedPatterns(), 0);
  const auto first = look.PatternBrush(3);
  const auto second = look.PatternBrush(3);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->texture().isNull());
  // Equal cache keys mean that both brushes share one pixmap, not two equal copies.
  EXPECT_EQ(first->texture().cacheKey(), second->texture().cacheKey());
  EXPECT_EQ(look.LoadedPatterns(), 1);
  EXPECT_TRUE(look.PatternBrush(24));
  EXPECT_EQ(look.LoadedPatterns(), 2);
}

}  // namespace
}  // namespace talvikko
