/*
 * Runs the general setup as a frame around six child pages that all exist from the start. A click
 * on a page button arrives in OnCommand as a notification of the button group, with the button's
 * id as its code, and ShowPage then hides one page and shows another, so entries on a hidden page
 * are kept. The print fonts are edited in copies held by the dialog. Close gathers the pages and
 * the font copies into the shared settings and ends the dialog.
 */
#include "setup/GeneralSetupDialog.h"

#include "dialogkit/ImageRadioButton.h"
#include "dialogkit/RadioGroup.h"
#include "platform/Messages.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/SetupIds.h"
#include "resources/ids/TextIds.h"
#include "setup/SetupPages.h"
#include "shell/Application.h"
#include "shell/PrintFont.h"

namespace talvikko {
namespace {

namespace dlg = ctl::profile_edit1;

// Where the pages lie in the page area, in dialog units.
constexpr int kPageX = 96;
constexpr int kPageY = 10;

// The page that a page button shows: button 200 + n shows page n.
constexpr int PageOfButton(int button) { return button - dlg::kPageGroup; }

}  // namespace

GeneralSetupDialog::GeneralSetupDialog(QWidget* parent, App& app)
    : DialogBase(parent, "PROFILE_EDIT1"),
      app_(app),
      treePrintFont_(app.settings().treePrintFont),
      printoutFont_(app.settings().printoutFont) {
  auto* group = AttachAs<RadioGroup>(dlg::kPageGroup, dlg::kOpenSavePage, dlg::kWindowOpeningPage);
  for (int id = dlg::kOpenSavePage; id <= dlg::kWindowOpeningPage; ++id) AttachAs<ImageRadioButton>(id, group);

  Settings& settings = app.settings();
  // The order here is the page numbering: Page(n) returns entry n - 1, and the page buttons count
  // in the same order.
  pages_ = {new OpenSavePage(*this, settings),    new PersonDataPage(*this, app),
            new ListSortingPage(*this, settings), new ImportExportPage(*this, settings),
            new DateFormatPage(*this, settings),  new WindowOpeningPage(*this, settings)};
  const QPoint at = UnitsToPixels(kPageX, kPageY, 0, 0).topLeft();
  for (SetupPage* page : pages_) {
    page->move(at);
    page->hide();
  }
}

void GeneralSetupDialog::SetupWindow() {
  for (SetupPage* page : pages_) page->Open();
  page_ = 1;
  ItemAs<ImageRadioButton>(dlg::kOpenSavePage)->SetChecked();
}

void GeneralSetupDialog::ShowPage(int page) {
  // Hiding must come before page_ changes, as page_ is the only record of which page is on view.
  Page(page_).hide();
  page_ = page;
  Page(page_).show();
  Page(page_).FocusFirst();
}

void GeneralSetupDialog::Close(int result, bool reset) {
  for (SetupPage* page : pages_) page->Store();
  Settings& settings = app_.settings();
  settings.treePrintFont = treePrintFont_;
  settings.printoutFont = printoutFont_;
  // The defaults come last, otherwise the values stored above would overwrite them.
  if (reset) ApplyDefaults(settings);
  EndDialog(result);
}

void GeneralSetupDialog::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case dlg::kPageGroup:
      // A code outside the button range would give a page number that Page cannot index, and at()
      // would throw.
      if (notifyCode >= dlg::kOpenSavePage && notifyCode <= dlg::kWindowOpeningPage) ShowPage(PageOfButton(notifyCode));
      return;
    // Only the dialog's copy changes here; the settings get the font in Close.
    case dlg::kTreeFont: ChoosePrintFont(treePrintFont_, this, app_); return;
    case dlg::kPrintoutFont: ChoosePrintFont(printoutFont_, this, app_); return;
    case dlg::kReset:
      if (Seam().MessageBox(this, FromAnsi(LoadText(text_id::kResetQuestion)), FromAnsi(LoadText2(text_id::kResetCaption)),
                            MessageIcon::Question, MessageButtons::YesNo) == kIdYes)
        Close(dlg::kReset, true);
      return;
    case ctl::kOk:
    // Both ids store everything and differ only in the result, which RunGeneralSetup ignores.
    case ctl::kCancel: Close(id, false); return;
    case ctl::kHelp: app_.Help(this, HelpCommand::Context, help_id::kGeneralSetup); return;
    default: DialogBase::OnCommand(id, notifyCode, param);
  }
}

void RunGeneralSetup(QWidget* parent, App& app) {
  GeneralSetupDialog dialog(parent, app);
  dialog.Execute();
}

}  // namespace talvikko
