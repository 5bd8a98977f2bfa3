// The image check boxes and radio buttons used from the keyboard: Tab reaches the ones with
// the tab-stop style, a focused one shows its frame, Space does what a click does, and the
// arrows go through a radio group choosing as they go.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialogkit/DialogBase.h"
#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/ImageRadioButton.h"
#include "dialogkit/RadioGroup.h"
#include "platform/Messages.h"
#include "tests/support/ShownDialog.h"

namespace talvikko {
namespace {

constexpr int kMale = 120;
constexpr int kFemale = 121;  // no tab stop
constexpr int kGroup = 200;
// The group's buttons from top to bottom, as in the template: the second and the third have
// their ids the other way round, for the arrows go by the dialog's order, not by the ids.
constexpr int kTop = 201;  // the group's tab stop
constexpr int kSecond = 203;
constexpr int kThird = 202;
constexpr int kBottom = 204;  // a tab stop of its own
constexpr int kFirstId = 201;
constexpr int kLastId = 204;
const DialogTemplate kKeys = {
    "KITKEYS",
    "Keys",
    200,
    120,
    {
        {ControlKind::CheckBox, kMale, "Male", kWsTabStop, 5, 5, 60, 10},
        {ControlKind::CheckBox, kFemale, "Female", 0, 70, 5, 60, 10},
        {ControlKind::GroupBox, kGroup, "", 0, 5, 20, 100, 60},
        {ControlKind::RadioButton, kTop, "top", kWsTabStop | kWsGroup, 10, 25, 80, 10},
        {ControlKind::RadioButton, kSecond, "second", 0, 10, 37, 80, 10},
        {ControlKind::RadioButton, kThird, "third", 0, 10, 49, 80, 10},
        {ControlKind::RadioButton, kBottom, "bottom", kWsTabStop, 10, 61, 80, 10},
        {ControlKind::DefButton, 1, "OK", kWsTabStop, 110, 90, 40, 14},
    }};

class KeysDialog : public DialogBase {
 public:
  KeysDialog() : DialogBase(nullptr, kKeys) {
    for (int id : {kMale, kFemale}) AttachAs<ImageCheckBox>(id);
    auto* group = AttachAs<RadioGroup>(kGroup, kFirstId, kLastId);
    for (int id = kFirstId; id <= kLastId; ++id) AttachAs<ImageRadioButton>(id, group);
  }

  ImageButton* Button(int id) const { return ItemAs<ImageButton>(id); }

  std::vector<std::pair<int, int>> commands;

 protected:
  void OnCommand(int id, int code, uint32_t param) override {
    commands.emplace_back(id, code);
    DialogBase::OnCommand(id, code, param);
  }
};

std::unique_ptr<KeysDialog> Shown() {
  std::unique_ptr<KeysDialog> d;
  test::OpenShown(d);
  d->activateWindow();
  test::Settle();
  return d;
}

void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

int FocusedId(const KeysDialog& d) { return d.ItemId(QApplication::focusWidget()); }

int DarkPixels(QWidget* w) {
  const QImage image = w->grab().toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
  return dark;
}

TEST(ImageButtonKeys, TabGoesToTheTabStopsInTemplateOrderAndTheFocusedOneShowsItsFrame) {
  auto d = Shown();
  d->FocusItem(kMale);
  const int unfocused = DarkPixels(d->Button(kTop));
  std::vector<int> reached;
  for (int i = 0; i < 4; ++i) {
    Key(Qt::Key_Tab);
    reached.push_back(FocusedId(*d));
  }
  EXPECT_EQ(reached, (std::vector<int>{kTop, kBottom, 1, kMale}));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(FocusedId(*d), kTop);
  EXPECT_GT(DarkPixels(d->Button(kTop)), unfocused);
  Key(Qt::Key_Tab);
  EXPECT_EQ(DarkPixels(d->Button(kTop)), unfocused);
  // Passing by chooses nothing; only the check box tells that it was left.
  for (int id = kFirstId; id <= kLastId; ++id) EXPECT_EQ(d->CheckState(id), 0) << "button " << id;
  for (const auto& command : d->commands) EXPECT_EQ(command, std::make_pair(kMale, notify::kKillFocus));
}

// Space on a focused control against a click on it in a dialog of its own: the same states and
// the same commands, and those are what the control is for.
TEST(ImageButtonKeys, SpaceDoesWhatAClickDoes) {
  struct Case {
    int control, before, chosen;  // chosen: the group's button chosen beforehand, or 0
    int after;
    std::vector<std::pair<int, int>> commands;
  };
  const std::vector<Case> cases = {
      {kMale, 0, 0, 1, {}},
      {kMale, 1, 0, 0, {}},
      {kMale, 2, 0, 2, {}},
      {kFemale, 0, 0, 1, {}},
      {kThird, 0, kTop, 1, {{kGroup, kThird}}},
      {kTop, 1, kTop, 1, {{kGroup, kTop}}},
      {kThird, 2, kTop, 2, {}},
  };
  for (const Case& c : cases) {
    auto byKey = Shown();
    auto byMouse = std::make_unique<KeysDialog>();
    for (KeysDialog* d : {byKey.get(), byMouse.get()}) {
      if (c.chosen) d->Button(c.chosen)->SetChecked();
      d->Button(c.control)->SetState(c.before);
      d->commands.clear();
    }
    byKey->FocusItem(c.control);
    ASSERT_EQ(FocusedId(*byKey), c.control);
    byKey->commands.clear();  // the check box focused on opening tells it was left
    Key(Qt::Key_Space);
    QTest::mouseClick(byMouse->Button(c.control), Qt::LeftButton);

    EXPECT_EQ(byKey->Button(c.control)->GetState(), c.after) << "control " << c.control << " from " << c.before;
    EXPECT_EQ(byKey->commands, c.commands) << "control " << c.control << " from " << c.before;
    EXPECT_EQ(byKey->commands, byMouse->commands) << "control " << c.control;
    for (int id = kFirstId; id <= kLastId; ++id)
      EXPECT_EQ(byKey->CheckState(id), byMouse->CheckState(id)) << "control " << c.control << ", button " << id;
  }
}

TEST(ImageButtonKeys, ArrowsGoToTheNextOrPreviousButtonOfTheGroupAndChooseIt) {
  enum Third { kUsable, kDisabled, kHidden, kGrayed };
  struct Case {
    int from, key;
    Third third;  // how the third button stands
    int to;       // the button chosen and focused afterwards
    bool reported;
  };
  const Case cases[] = {
      {kTop, Qt::Key_Down, kUsable, kSecond, true},     {kSecond, Qt::Key_Right, kUsable, kThird, true},
      {kBottom, Qt::Key_Up, kUsable, kThird, true},     {kSecond, Qt::Key_Left, kUsable, kTop, true},
      {kTop, Qt::Key_Up, kUsable, kTop, false},         {kBottom, Qt::Key_Down, kUsable, kBottom, false},
      {kSecond, Qt::Key_Down, kDisabled, kBottom, true}, {kSecond, Qt::Key_Down, kHidden, kBottom, true},
      {kSecond, Qt::Key_Down, kGrayed, kBottom, true},   {kBottom, Qt::Key_Left, kGrayed, kSecond, true},
  };
  for (const Case& c : cases) {
    auto d = Shown();
    d->Button(c.from)->SetChecked();
    if (c.third == kDisabled) d->EnableItem(kThird, false);
    if (c.third == kHidden) d->ShowItem(kThird, false);
    if (c.third == kGrayed) d->Button(kThird)->SetState(2);
    d->FocusItem(c.from);
    d->commands.clear();
    Key(c.key);

    EXPECT_EQ(FocusedId(*d), c.to) << "from " << c.from << " key " << c.key << " third " << c.third;
    for (int id = kFirstId; id <= kLastId; ++id) {
      const int expected = id == c.to ? 1 : (id == kThird && c.third == kGrayed ? 2 : 0);
      EXPECT_EQ(d->CheckState(id), expected) << "from " << c.from << " key " << c.key << ", button " << id;
    }
    const auto expected = c.reported ? std::vector<std::pair<int, int>>{{kGroup, c.to}} : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(d->commands, expected) << "from " << c.from << " key " << c.key;
  }
}

}  // namespace
}  // namespace talvikko
