/*
 * Runs a DateConversion from a modal dialog, one stretch of the walk at a time. Start, Accept and
 * Fixed-Ok each wrap a single call of the conversion and hand it to Walk, which runs it under a
 * progress gauge. The state it returns goes to Show, which opens the date controls for the next
 * correction or closes the dialog. The position in the walk lives in conversion_ alone.
 */
#include "dates/DateConversionDialog.h"

#include <algorithm>

#include "dates/DateFormats.h"
#include "dialogkit/ProgressGauge.h"
#include "model/EventRecord.h"
#include "model/UserPrompts.h"
#include "platform/Controls.h"
#include "resources/StringTable.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/DatesIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"
#include "shell/Messages.h"

namespace talvikko {
namespace {

namespace dlg = ctl::dateconvert;
using State = DateConversion::State;

// The date field holds what a stored date holds, so Fixed-Ok stores what the user sees.
constexpr int kDateCapacity = EventRecord::kDateSize;

}  // namespace

DateConversionDialog::DateConversionDialog(QWidget* parent, App& app)
    : DialogBase(parent, "DATECONVERT"), app_(app), conversion_(app.db(), app.state().dateRules) {
  if (auto* date = ItemAs<EditControl>(dlg::kDate)) {
    date->SetCapacity(kDateCapacity);
    date->setAccessibleName(QStringLiteral("Date that does not fit"));
  }
}

void DateConversionDialog::SetupWindow() {
  auto* before = ItemAs<ListBoxControl>(dlg::kBeforeList);
  auto* now = ItemAs<ListBoxControl>(dlg::kNowList);
  // Row numbers are read back as format numbers, so this order matters: the first list holds
  // formats 0-7 at rows 0-7, the second lacks the free format and holds 1-7 at rows 0-6.
  for (int format = kFreeFormat; format < kDateFormatCount; ++format) {
    before->AddString(DateFormatLine(format));
    if (IsFixedFormat(format)) now->AddString(DateFormatLine(format));
  }
  before->SetSelection(app_.settings().dateFormat);
  now->SetSelection(0);
}

void DateConversionDialog::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case dlg::kStart: {
      // At a stop a second Start would return kStopped again, and Show would overwrite a
      // half-typed correction with the stored date.
      if (conversion_.state() != State::kBeforeStart) return;
      // One conversion a dialog: the formats are fixed from here on.
      for (const int control : {dlg::kStart, dlg::kBeforeList, dlg::kNowList}) EnableItem(control, false);
      const int inFormat = std::max(ItemAs<ListBoxControl>(dlg::kBeforeList)->Selection(), 0);
      // A negative selection counts as row 0. The added 1 makes up for the absent free format: row
      // 3 gives format 4, shown as 22031955.
      const int outFormat = std::max(ItemAs<ListBoxControl>(dlg::kNowList)->Selection(), 0) + 1;
      Walk([&] { return conversion_.Start(inFormat, outFormat); });
      return;
    }
    case dlg::kAccept: Walk([&] { return conversion_.Accept(); }); return;
    case dlg::kFixedOk: {
      const std::string text = ItemText(dlg::kDate);
      // FixedOk gets a view into the local text, which is still alive because Walk runs the
      // stretch before it returns.
      Walk([&] { return conversion_.FixedOk(text); });
      return;
    }
    case dlg::kExit: EndDialog(dlg::kExit); return;
    case ctl::kHelp: app_.Help(this, HelpCommand::Context, help_id::kDateConversion); return;
    // Enter with no default button to press: nothing to do while the walk runs.
    case ctl::kOk: return;
    default: DialogBase::OnCommand(id, notifyCode, param);
  }
}

void DateConversionDialog::Walk(const std::function<State()>& stretch) {
  for (const int control : {dlg::kDate, dlg::kAccept, dlg::kFixedOk}) EnableItem(control, false);
  State state;
  {
    // The callback holds a reference to the gauge, so it is cleared before the block destroys the
    // gauge. The block also ends the gauge before Show puts up a message or closes the dialog.
    ProgressGauge gauge(this, LoadText(text_id::kConvertingDates));
    conversion_.SetProgress([&gauge](int done, int total) { gauge.Progress(done, total); });
    state = stretch();
    conversion_.SetProgress({});
  }
  Show(state);
}

void DateConversionDialog::Show(State state) {
  switch (state) {
    case State::kStopped:
      SetItemText(dlg::kDate, conversion_.StoppedDate());
      for (const int control : {dlg::kDate, dlg::kAccept, dlg::kFixedOk}) EnableItem(control, true);
      FocusItem(dlg::kDate);
      return;
    case State::kCompleted:
      ShowMessage(msg::kDatesConverted, false, this);
      EndDialog(dlg::kExit);
      return;
    case State::kEnded: EndDialog(dlg::kExit); return;
    // Accept or Fixed-Ok before Start ends here, since the conversion returns its state unchanged;
    // the dialog stays open.
    case State::kBeforeStart: return;
  }
}

void RunDateConversion(QWidget* parent, App& app) {
  DateConversionDialog dialog(parent, app);
  dialog.Execute();
}

}  // namespace talvikko
