// List boxes of dialogs: columns at the tab stops of a list with the tab-stop style, and
// lists named by the heading above them.

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Dialog.h"

namespace talvikko {
namespace {

const DialogTemplate kLists = {
    "TESTLISTS",
    "Lists",
    200,
    120,
    {
        {ControlKind::Edit, -1, "Before", kEsCenter | kEsReadOnly, 8, 8, 88, 12},
        {ControlKind::ListBox, 200, "", kLbsNotify | kWsBorder, 8, 22, 88, 60},
        {ControlKind::Edit, -1, "Now", kEsCenter | kEsReadOnly, 104, 8, 88, 12},
        {ControlKind::ListBox, 201, "", kLbsNotify | kLbsUseTabStops | kWsBorder, 104, 22, 88, 60},
    }};

// The leftmost column right of from in which the image has a dark pixel between rows top and
// bottom; -1 for none.
int FirstInkColumn(const QImage& image, int from, int top, int bottom) {
  for (int x = from; x < image.width(); ++x)
    for (int y = top; y < bottom; ++y)
      if (qGray(image.pixel(x, y)) < 100) return x;
  return -1;
}

TEST(ListBox, TextAfterATabStartsAtTheTabStopInEveryLine) {
  Dialog d(nullptr, kLists);
  auto* list = d.ItemAs<ListBoxControl>(201);
  // Another place than the tab distance Qt would use by itself.
  constexpr int kStop = 50;
  list->SetTabStops({kStop});
  for (const char* line : {"A\tone", "WW\tone", "\tone"}) list->AddString(line);
  d.show();
  QApplication::processEvents();

  const QImage image = list->viewport()->grab().toImage();
  std::vector<int> columns;
  for (int row = 0; row < list->Count(); ++row) {
    const QRect r = list->visualItemRect(list->item(row));
    // Right of the longest text before the tab, the first ink is the second column's.
    columns.push_back(FirstInkColumn(image, r.left() + 30, r.top(), r.bottom()));
  }
  ASSERT_GT(columns[0], 0);
  EXPECT_EQ(columns[1], columns[0]);
  EXPECT_EQ(columns[2], columns[0]);
  EXPECT_GE(columns[0], list->visualItemRect(list->item(0)).left() + kStop);
  EXPECT_LT(columns[0], list->visualItemRect(list->item(0)).left() + kStop + 8);
}

TEST(ListBox, AHeadingNamesTheListUnderIt) {
  Dialog d(nullptr, kLists);
  EXPECT_EQ(d.Item(200)->accessibleName(), "Before");
  EXPECT_EQ(d.Item(201)->accessibleName(), "Now");
}

}  // namespace
}  // namespace talvikko
