// The date conversion dialog headless: what it offers before Start, a stop with its grayed
// and enabled controls, the answers through the keyboard and the buttons, the completion
// message, and the progress window while a large database is walked.

#include "dates/DateConversionDialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/DatesIds.h"
#include "resources/ids/HelpIds.h"
#include "shell/Application.h"
#include "tests/support/Records.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/ShownDialog.h"

namespace talvikko {
namespace {

namespace dlg = ctl::dateconvert;
using testing::ScriptedSeam;

const QString kCompleted = QStringLiteral("All dates are now converted");

class DateConversionDialogTest : public ::testing::Test {
 protected:
  // The event number is added to field::kEventDate to address that event's date. Tests keep the
  // returned reference while they append further persons, so a record has to stay at its address
  // as the database grows.
  Person& AddPerson(const char* birth, const char* death = "") {
    Person& p = test::AppendPerson(app.db(), "Someone");
    SetPersonField(p, field::kEventDate + kBirth, birth);
    SetPersonField(p, field::kEventDate + kDeath, death);
    return p;
  }

  // Puts a newly opened dialog into the fixture's member. Every test that needs a date format sets
  // it in the settings before calling this.
  DateConversionDialog& Open() { return test::OpenShown(dialog, nullptr, app); }

  std::vector<std::string> Lines(int list) const {
    std::vector<std::string> lines;
    const auto* box = dialog->ItemAs<ListBoxControl>(list);
    for (int i = 0; i < box->Count(); ++i) lines.push_back(box->LineText(i));
    return lines;
  }

  // Which of the controls that answer a stop take input.
  std::vector<bool> StopControlsEnabled() const {
    // The order is date field, Accept, Fixed OK; the tests compare the whole vector, so a new
    // entry changes each expectation.
    return {dialog->IsItemEnabled(dlg::kDate), dialog->IsItemEnabled(dlg::kAccept),
            dialog->IsItemEnabled(dlg::kFixedOk)};
  }

  // Members are destroyed in reverse order, so the dialog goes first, while the App it was opened
  // with and the seam still exist.
  ScriptedSeam seam;
  App app;
  std::unique_ptr<DateConversionDialog> dialog;
};

TEST_F(DateConversionDialogTest, OffersTheFormatsWithTheCurrentOneAndNothingToAnswerBeforeStart) {
  app.settings().dateFormat = 3;
  DateConversionDialog& d = Open();
  EXPECT_EQ(d.windowTitle(), "Conversion of date-format");
  // A line's position in this list is the number of its format: 0 is the free format, 2 is
  // 22-03-1955, 5 is 03-22-1955. The Now list leaves out the free format, so its positions are one
  // lower than the format numbers.
  const std::vector<std::string> all = {"    Free format", "    22 Mar 1955", "    22-03-1955", "    22/03/1955",
                                        "    22031955",    "    03-22-1955",  "    03/22/1955", "    03221955"};
  EXPECT_EQ(Lines(dlg::kBeforeList), all);
  EXPECT_EQ(Lines(dlg::kNowList), std::vector<std::string>(all.begin() + 1, all.end()));
  // Format 3 selects position 3 of the Before list, 22/03/1955. Position 0 of the Now list is
  // format 1, 22 Mar 1955.
  EXPECT_EQ(d.ItemAs<ListBoxControl>(dlg::kBeforeList)->Selection(), 3);
  EXPECT_EQ(d.ItemAs<ListBoxControl>(dlg::kNowList)->Selection(), 0);
  EXPECT_TRUE(d.IsItemEnabled(dlg::kStart));
  EXPECT_EQ(StopControlsEnabled(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(d.Item(dlg::kBeforeList)->accessibleName(), "Before");
  EXPECT_EQ(d.Item(dlg::kNowList)->accessibleName(), "Now");

  // Pressing the grayed answers does nothing.
  d.Press(dlg::kAccept);
  d.Press(dlg::kFixedOk);
  EXPECT_FALSE(d.Ended());
  // The flag is still false here, whereas after Start it is set even when the very first date
  // stops the walk, so this shows that neither press began a conversion.
  EXPECT_FALSE(app.db().dataChanged);
}

TEST_F(DateConversionDialogTest, AnEmptyDatabaseClosesWithoutAMessage) {
  DateConversionDialog& d = Open();
  d.Press(dlg::kStart);
  EXPECT_TRUE(d.Ended());
  // A completed walk brings a message; here the dialog just ends. DateConversionTest expects the
  // state kEnded, not kCompleted, for a database without persons.
  EXPECT_TRUE(seam.Log().empty());
}

TEST_F(DateConversionDialogTest, AStopWaitsForTheCorrectionWhichEnterStoresNormalized) {
  // Format 2 expects day-month-year with dashes, so a date already written 22 Mar 1955 does not
  // fit and stops the walk at once. The death date does fit and shows that the day is read first:
  // 01-02-1990 becomes 01 Feb 1990.
  Person& first = AddPerson("22 Mar 1955", "01-02-1990");
  Person& second = AddPerson("1899");
  app.settings().dateFormat = 2;
  DateConversionDialog& d = Open();
  d.Press(dlg::kStart);

  ASSERT_FALSE(d.Ended());
  EXPECT_EQ(d.ItemText(dlg::kDate), "22 Mar 1955");
  EXPECT_EQ(StopControlsEnabled(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(QApplication::focusWidget(), d.Item(dlg::kDate));
  // One conversion a dialog: the formats and Start are done with.
  EXPECT_FALSE(d.IsItemEnabled(dlg::kStart));
  EXPECT_FALSE(d.IsItemEnabled(dlg::kBeforeList));
  EXPECT_FALSE(d.IsItemEnabled(dlg::kNowList));
  // No date has been rewritten yet, because the first one looked at caused the stop. The flag
  // therefore goes with starting the walk, not with the first converted date.
  EXPECT_TRUE(app.db().dataChanged);

  // A correction that still does not fit stops at the same date again, without a word.
  auto* date = d.ItemAs<EditControl>(dlg::kDate);
  date->selectAll();
  QTest::keyClicks(date, "22.03.1955");
  QTest::keyClick(date, Qt::Key_Return);
  EXPECT_EQ(d.ItemText(dlg::kDate), "22.03.1955");
  EXPECT_TRUE(seam.Log().empty());

  // The message has to be scripted before the last Enter, since that key press stores the
  // correction, runs the rest of the walk and shows the message before it returns.
  seam.ExpectMessage(kCompleted);
  date->selectAll();
  QTest::keyClicks(date, "22-03-1955");
  QTest::keyClick(date, Qt::Key_Return);
  EXPECT_TRUE(d.Ended());
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(seam.LastCaption(), "Message");
  // The correction was typed as 22-03-1955, in the old format, and is stored in the new one.
  EXPECT_EQ(first.Event(kBirth).date(), "22 Mar 1955");
  EXPECT_EQ(first.Event(kDeath).date(), "01 Feb 1990");
  EXPECT_EQ(second.Event(kBirth).date(), "1899");
}

TEST_F(DateConversionDialogTest, TheDateFieldTakesWhatADateHolds) {
  AddPerson("Bad");
  app.settings().dateFormat = 2;
  DateConversionDialog& d = Open();
  d.Press(dlg::kStart);
  auto* date = d.ItemAs<EditControl>(dlg::kDate);
  // The stop put "Bad" into the field, so it is emptied first to give the typed text the full
  // length.
  date->clear();
  QTest::keyClicks(date, "sometime in the fifties");
  // 23 characters are typed and the first 15 stay, which ends the text right after "the".
  EXPECT_EQ(d.ItemText(dlg::kDate), "sometime in the");
}

TEST_F(DateConversionDialogTest, ExitAtAStopKeepsEveryDateConvertedOrAsItWas) {
  Person& first = AddPerson("01-01-1900");
  // The walk takes a person's birth before the death, so the stop at "Bad" leaves 02-02-1950
  // unvisited and in the old format, while the person before is already converted.
  Person& second = AddPerson("Bad", "02-02-1950");
  app.settings().dateFormat = 2;
  DateConversionDialog& d = Open();
  d.Press(dlg::kStart);
  ASSERT_EQ(d.ItemText(dlg::kDate), "Bad");
  d.Press(dlg::kExit);
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(first.Event(kBirth).date(), "01 Jan 1900");
  EXPECT_EQ(second.Event(kBirth).date(), "Bad");
  EXPECT_EQ(second.Event(kDeath).date(), "02-02-1950");
  EXPECT_TRUE(app.db().dataChanged);
}

TEST_F(DateConversionDialogTest, AcceptGoesOnAndTheNowListChoosesTheNewFormat) {
  Person& p = AddPerson("Bad", "22-03-1955");
  app.settings().dateFormat = 2;
  DateConversionDialog& d = Open();
  // Position 4 of the Now list is format 5. The choice has to come before Start, because both
  // lists are grayed from then on.
  d.ItemAs<ListBoxControl>(dlg::kNowList)->SetSelection(4);  // 03-22-1955
  d.Press(dlg::kStart);
  seam.ExpectMessage(kCompleted);
  d.Press(dlg::kAccept);
  EXPECT_TRUE(d.Ended());
  // Accept keeps the unreadable text as it is and goes on to the death date, where day and month
  // change places.
  EXPECT_EQ(p.Event(kBirth).date(), "Bad");
  EXPECT_EQ(p.Event(kDeath).date(), "03-22-1955");
}

TEST_F(DateConversionDialogTest, EscapeAndTheCloseBoxLeaveAtAStop) {
  for (const bool closeBox : {false, true}) {
    // Each pass starts from a new database with a single bad date, so what the first pass left
    // behind cannot influence the second.
    app.db() = Database{};
    AddPerson("Bad");
    app.settings().dateFormat = 2;
    DateConversionDialog& d = Open();
    d.Press(dlg::kStart);
    ASSERT_FALSE(d.Ended());
    if (closeBox) {
      d.close();
    } else {
      QTest::keyClick(d.Item(dlg::kDate), Qt::Key_Escape);
    }
    EXPECT_TRUE(d.Ended()) << (closeBox ? "close box" : "Escape");
  }
}

TEST_F(DateConversionDialogTest, HelpOpensTheDateConversionTopic) {
  DateConversionDialog& d = Open();
  d.Press(ctl::kHelp);
  EXPECT_EQ(app.help().lastContext(), help_id::kDateConversion);
  EXPECT_FALSE(d.Ended());
}

TEST_F(DateConversionDialogTest, ALargeDatabaseShowsTheProgressWindowWhileItWalks) {
  // Both dates fit format 2, a year alone included, so nothing stops the walk and all of it runs
  // inside the one press of Start.
  for (int i = 0; i < kMaxEntries; ++i) AddPerson("22-03-1955", "1990");
  app.settings().dateFormat = 2;
  DateConversionDialog& d = Open();
  // Timers run while the walk lets the screen be painted.
  std::vector<QString> gauges;
  QTimer watch;
  // Collects the title each time a visible progress window is found. The vector is declared before
  // the timer and so outlives the connection that writes to it.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "speedometer" && w->isVisible()) gauges.push_back(w->windowTitle());
  });
  // With an interval of zero the timer fires whenever events are processed, so even a window that
  // is shown briefly is noticed.
  watch.start(0);
  seam.ExpectMessage(kCompleted);
  d.Press(dlg::kStart);
  watch.stop();
  // This has to be an ASSERT, because front() on an empty vector is undefined.
  ASSERT_FALSE(gauges.empty());
  EXPECT_EQ(gauges.front(), "Converting dates...");
  // At counts from zero, so this is the last person, and its date shows that the walk reached the
  // end of the persons.
  EXPECT_EQ(app.db().persons.At(kMaxEntries - 1).Event(kBirth).date(), "22 Mar 1955");
  // The window goes with the walk.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "speedometer");
}

}  // namespace
}  // namespace talvikko
