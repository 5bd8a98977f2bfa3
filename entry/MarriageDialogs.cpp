// The spouse selection and the marriage data dialog.

#include "entry/MarriageDialogs.h"

#include <algorithm>

#include "dates/EntryField.h"
#include "dialogkit/DialogBase.h"
#include "dialogkit/PaintedText.h"
#include "dialogkit/PersonText.h"
#include "entry/DiscardQuestion.h"
#include "shell/FamilyMembers.h"
#include "model/Changes.h"
#include "model/Family.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "resources/StringTable.h"
#include "resources/ids/EntryIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"

namespace talvikko {
namespace {

namespace ss = ctl::select_spouse;
namespace md = ctl::marriage_data;

// What a reader of a date keeps (as a stored date, 15 characters) and of a place (99 characters).
constexpr int kDateBuffer = EventRecord::kDateSize;
constexpr int kPlaceBuffer = 100;
constexpr int kDateFieldCapacity = 20;

// The row index is the answer: row 0 is "none of the listed" and row k is marriage k, so the rows
// must stay in marriage order with nothing put between them.
class SelectSpouseDialog : public DialogBase {
 public:
  SelectSpouseDialog(QWidget* parent, const Database& db, const Person& person)
      : DialogBase(parent, "SELECT_SPOUSE"), db_(db), person_(person) {
    AttachAs<PaintedStatic>(ss::kPerson, 70);
  }

 protected:
  void SetupWindow() override {
    SetItemText(ss::kPerson, person_.Name());
    auto* rows = ItemAs<ListBoxControl>(ss::kSpouses);
    rows->AddString(LoadText(text_id::kNoneOfTheListed));
    // Each marriage gets a row, even one whose family is not found. If the second of three were
    // left out, choosing the third would answer 2 instead of 3.
    for (int k = 1; k <= person_.marriageCount(); ++k) {
      const Family* family = FamilyByNumber(db_, person_.Marriage(k));
      // The other partner of the marriage: the wife for a man, the husband for a woman, and 0 when
      // there is no family to ask.
      const int spouse = !family ? 0 : person_.IsMale() ? family->wife() : family->husband();
      rows->AddString(PersonDisplayText(PersonByNumber(db_, spouse)));
    }
    rows->SetSelection(0);
  }

  void OnCommand(int id, int, uint32_t) override {
    if (id == ss::kOkButton || id == kIdOk) {
      // A negative selection, meaning no row is selected, becomes 0 and so counts as none of the
      // listed.
      EndDialog(std::max(0, ItemAs<ListBoxControl>(ss::kSpouses)->Selection()));
    } else if (id == kIdCancel) {
      EndDialog(0);
    }
  }

 private:
  const Database& db_;
  const Person& person_;
};

// The controls alone hold the edits until Store writes them to the family, which must therefore
// outlive the dialog.
class MarriageDataDialog : public DialogBase {
 public:
  MarriageDataDialog(QWidget* parent, App& app, Family& family)
      : DialogBase(parent, "MARRIAGE_DATA"), app_(app), family_(family) {
    date_ = AttachAs<EntryField>(md::kDate, app.state(), kDateFieldCapacity);
    divorce_ = AttachAs<EntryField>(md::kDivorceDate, app.state(), kDateFieldCapacity);
    date_->checksDate = true;
    divorce_->checksDate = true;
    ItemAs<EditControl>(md::kPlace)->SetCapacity(kPlaceBuffer);
    // The labels beside the fields say only "Date" and "Place"; their headings tell which.
    date_->setAccessibleName(QStringLiteral("Marriage date"));
    Item(md::kPlace)->setAccessibleName(QStringLiteral("Marriage place"));
    divorce_->setAccessibleName(QStringLiteral("Divorce date"));
  }

 protected:
  void SetupWindow() override {
    ShowFamilyMembers(*this, app_.db(), family_);
    date_->SetText(family_.marriage().date());
    divorce_->SetText(family_.divorceDate());
    SetItemText(md::kPlace, family_.marriage().place.text());
  }

  void OnCommand(int id, int, uint32_t) override {
    if (id == md::kSource) {
      // The source dialog works on the marriage event itself, so a source stored there stays even
      // when this dialog is then cancelled.
      RunSourceDialog(this, app_, family_.marriage());
    } else if (id == md::kOkButton || id == kIdOk) {
      Store();
      EndDialog(md::kOkButton);
    } else if (id == kIdCancel) {
      // Escape and the close box store nothing; what was typed goes only after a Yes.
      const bool edited = date_->IsModified() || divorce_->IsModified() || ItemAs<EditControl>(md::kPlace)->IsModified();
      if (!edited || MayDiscardEdits(this, text_id::kDiscardMarriageChanges, text_id::kDiscardMarriageCaption))
        EndDialog(kIdCancel);
    }
  }

 private:
  // Every field is stored, edited or not, so a date that no longer fits the date format is
  // checked again.
  void Store() {
    Database& db = app_.db();
    // One batch spans the three fields, so the observers hear of them as one change.
    const ChangeBatch batch(db.observers);
    SetFamilyField(db, family_, familyfield::kMarriageDate, date_->ReadText(kDateBuffer));
    std::string place = ItemText(md::kPlace);
    // The buffer size counts one character more than a place may have: with 100, a place of 120
    // characters is cut to 99.
    if (place.size() > kPlaceBuffer - 1) place.resize(kPlaceBuffer - 1);
    SetFamilyField(db, family_, familyfield::kMarriagePlace, place);
    SetFamilyField(db, family_, familyfield::kDivorceDate, divorce_->ReadText(kDateBuffer));
  }

  App& app_;
  Family& family_;
  EntryField* date_ = nullptr;
  EntryField* divorce_ = nullptr;
};

}  // namespace

// Execute hands back the value given to EndDialog. SetDroppedParent uses it directly as a marriage
// number, after setting 0 apart.
int RunSelectSpouse(QWidget* parent, App& app, const Person& person) {
  SelectSpouseDialog dialog(parent, app.db(), person);
  return dialog.Execute();
}

// The result of Execute is not needed, since Store has already written the fields when OK ends the
// dialog.
void RunMarriageData(QWidget* parent, App& app, Family& family) {
  MarriageDataDialog dialog(parent, app, family);
  dialog.Execute();
}

}  // namespace talvikko
