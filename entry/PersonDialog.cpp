/*
 * Runs a modal form that shows, edits, creates and erases one person at a time. ShowPerson fills
 * the controls from the record, the controls hold the edits, and Commit writes the modified ones
 * back through the model's operations. The shown person is only pointed at, while a new one is
 * also owned by the dialog until Commit appends it to the list. Picking another person, starting a
 * new one, opening the family window and printing all commit first and go on only when that
 * succeeds. ClearForm ends the work on a person and leaves the fields disabled.
 */
#include "entry/PersonDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>

#include "dates/EntryField.h"
#include "dialogkit/ColourBox.h"
#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/NoteField.h"
#include "dialogkit/PaintedText.h"
#include "dialogkit/PersonPickers.h"
#include "entry/DiscardQuestion.h"
#include "entry/FamilyEditDialog.h"
#include "entry/MarriageDialogs.h"
#include "entry/PersonPage.h"
#include "model/EventRecord.h"
#include "model/Changes.h"
#include "model/Links.h"
#include "platform/Messages.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "printouts/PrintoutStart.h"
#include "printouts/PrintoutWindow.h"
#include "resources/StringTable.h"
#include "resources/ids/EntryIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"

namespace talvikko {
namespace {

// Controls of the main form.
constexpr int kNameField = ctl::person_data2::kName;
constexpr int kSexBox = ctl::person_data2::kMale;
// The four page buttons have consecutive ids in page order, and OnCommand works the page out from
// the id: this id plus 2 is page 3.
constexpr int kFirstPageButton = ctl::person_data2::kData1;
constexpr int kFamilyButton = ctl::person_data2::kFamily;
constexpr int kDeleteButton = ctl::person_data2::kDelete;
constexpr int kPrintButton = ctl::person_data2::kPrint;
constexpr int kShowButton = ctl::person_data2::kShow;
constexpr int kExitButton = ctl::person_data2::kExit;
constexpr int kNewButton = ctl::person_data2::kNew;
constexpr int kFirstMarker = ctl::person_data2::kData1Marker;
constexpr int kPicker = ctl::person_data2::kPicker;
constexpr int kHelpButton = ctl::kHelp;
// After the shown page, Tab visits the page buttons, the commands and the picker.
constexpr std::array<int, 12> kFormKeyOrder = {kFirstPageButton,     kFirstPageButton + 1, kFirstPageButton + 2,
                                               kFirstPageButton + 3, kFamilyButton,        kDeleteButton,
                                               kPrintButton,         kPicker,              kShowButton,
                                               kNewButton,           kExitButton,          kHelpButton};

// Controls of the pages.
constexpr int kFirstDateField = ctl::perseditsub1::kBirthDate;
constexpr int kFirstPlaceField = ctl::perseditsub1::kBirthPlace;
constexpr int kFirstSourceButton = ctl::perseditsub1::kBirthSource;
constexpr int kFirstOtherField = ctl::perseditsub2::kMaidenName;
constexpr int kFirstFreeLabel = ctl::perseditsub2::kFreeLabel1;

// The text slots of the other data, in the order of their fields from the maiden name on.
constexpr std::array<int, 6> kOtherSlots = {kSlotMaidenName, kSlotOccupation, kSlotReference,
                                            kSlotFreeField1,  kSlotFreeField2,  kSlotFreeField3};
// In the order of texts_: the address on page 3, the notes on page 4.
constexpr std::array<int, 2> kTextSlots = {kSlotAddress, kSlotNotes};
constexpr std::array<const char*, 4> kEventNames = {"birth", "christening", "death", "burial"};
constexpr std::array<const char*, 4> kDateNames = {"Birth date", "Christening date", "Death date", "Burial date"};

constexpr int kLineCapacity = 100;  // one-line fields hold 99 characters
constexpr int kDateCapacity = 20;
constexpr int kDateBuffer = EventRecord::kDateSize;  // what a stored date holds
constexpr int kTextCapacity = 16000;
constexpr int kPickerTextLength = 80;
constexpr int kFreeLabelLength = 25;
constexpr int kMarkerColour = 13;

// Where the pages lie in the page area of the main form, in dialog units.
constexpr int kPageX = 10;
constexpr int kPageY = 64;

}  // namespace

// Only builds and names the controls; texts and enabling wait for SetupWindow.
PersonDialog::PersonDialog(QWidget* parent, App& app) : DialogBase(parent, "PERSON_DATA2"), app_(app) {
  AppState& state = app.state();
  name_ = AttachAs<EntryField>(kNameField, state, kLineCapacity);
  sex_ = AttachAs<ImageCheckBox>(kSexBox);
  for (int i = 0; i < 4; ++i) markers_[i] = AttachAs<ColourBox>(kFirstMarker + i, kMarkerColour);
  picker_ = AttachAs<PersonPickerCombo>(kPicker, state, kPickerTextLength);

  // The last two pages are made from the same template, so their text controls share one id and
  // can be told apart only by the page they are asked from.
  static constexpr std::array<const char*, 4> kPages = {"PERSEDITSUB1", "PERSEDITSUB2", "PERSEDITSUB34",
                                                        "PERSEDITSUB34"};
  // All pages lie at the same spot, so just one may be visible at a time.
  const QPoint at = UnitsToPixels(kPageX, kPageY, 0, 0).topLeft();
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i] = new PersonPage(*this, kPages[i]);
    pages_[i]->move(at);
    pages_[i]->setVisible(i == 0);
    // A page and its marker are named by the page's button.
    const QString label = AccessibleLabel(ItemText(kFirstPageButton + static_cast<int>(i)));
    pages_[i]->setAccessibleName(label);
    markers_[i]->setAccessibleName(QStringLiteral("%1 page shown").arg(label));
  }

  PersonPage& events = Page(1);
  // The date, place and source ids each run on in event order: row 2 is the death date, death
  // place and death source.
  for (std::size_t i = 0; i < 4; ++i) {
    const int row = static_cast<int>(i);
    dates_[i] = events.AttachAs<EntryField>(kFirstDateField + row, state, kDateCapacity);
    dates_[i]->checksDate = true;
    dates_[i]->setAccessibleName(kDateNames[i]);
    places_[i] = events.AttachAs<EntryField>(kFirstPlaceField + row, state, kLineCapacity);
    places_[i]->setAccessibleName(QStringLiteral("Place of %1").arg(kEventNames[i]));
    events.Item(kFirstSourceButton + row)->setAccessibleName(QStringLiteral("Source of %1").arg(kEventNames[i]));
  }

  PersonPage& others = Page(2);
  for (std::size_t i = 0; i < others_.size(); ++i)
    others_[i] = others.AttachAs<EntryField>(kFirstOtherField + static_cast<int>(i), state, kLineCapacity);
  // The free fields follow maiden name, occupation and reference in others_, so free field 1 is at
  // index 2 + 1 = 3.
  for (int field = 1; field <= 3; ++field) {
    auto* label = others.AttachAs<PaintedStatic>(kFirstFreeLabel + field - 1, kFreeLabelLength);
    label->SetText(app.settings().FreeFieldLabel(field));
    others_[static_cast<std::size_t>(2 + field)]->setAccessibleName(FromAnsi(app.settings().FreeFieldLabel(field)));
  }

  texts_[0] = Page(3).AttachAs<NoteField>(ctl::perseditsub34::kText, kTextCapacity);
  texts_[1] = Page(4).AttachAs<NoteField>(ctl::perseditsub34::kText, kTextCapacity);
  texts_[0]->setAccessibleName(QStringLiteral("Address"));
  texts_[1]->setAccessibleName(QStringLiteral("Notes"));
  // Comes last because it installs the filter on the controls that exist now; one attached later
  // would not be watched.
  WatchTabs();
}

PersonDialog::~PersonDialog() = default;

void PersonDialog::SetupWindow() {
  for (PersonPage* page : pages_) page->Open();
  markers_[0]->SetOn(true);
  ClearForm();
  // ClearForm has just disabled the fields, so work starts at the picker.
  picker_->setFocus(Qt::OtherFocusReason);
}

void PersonDialog::EnableForm(bool enable) {
  // Switches every id from the first page button through Print, so a control given a new id inside
  // that range is switched along with them.
  for (int id = kFirstPageButton; id <= kPrintButton; ++id) EnableItem(id, enable);
  for (int i = 0; i < 4; ++i) Page(1).EnableItem(kFirstSourceButton + i, enable);
  // Without a person nothing typed could be kept, so the fields take no typing then.
  std::vector<QWidget*> fields = {name_, sex_};
  for (const auto* group : {&dates_, &places_}) fields.insert(fields.end(), group->begin(), group->end());
  fields.insert(fields.end(), others_.begin(), others_.end());
  fields.insert(fields.end(), texts_.begin(), texts_.end());
  for (QWidget* field : fields) field->setEnabled(enable);
}

// Drops the person without storing anything, so whatever is to be kept must be committed before.
void PersonDialog::ClearForm() {
  setWindowTitle(FromAnsi(LoadText(text_id::kNoPersonSelected)));
  sex_->SetState(0);
  name_->SetText("");
  for (auto* field : dates_) field->SetText("");
  for (auto* field : places_) field->SetText("");
  for (auto* field : others_) field->SetText("");
  for (auto* text : texts_) text->SetText("");
  EnableForm(false);
  // For a new person this points into newPerson_, so the two are dropped together and no pointer
  // to a freed person stays behind.
  shown_ = nullptr;
  newPerson_.reset();
}

// The ClearForm call frees whatever newPerson_ owns, so the person passed in must not be owned by
// it at that moment.
void PersonDialog::ShowPerson(Person& person) {
  ClearForm();
  shown_ = &person;
  setWindowTitle(FromAnsi(person.Name().empty() ? LoadText(text_id::kNewPerson) : std::string(person.Name())));
  sex_->SetState(person.IsMale() ? 1 : 0);
  name_->SetText(person.Name());
  for (std::size_t i = 0; i < others_.size(); ++i) others_[i]->SetText(person.Slot(kOtherSlots[i]).text());
  // Events are numbered from 1 and the arrays from 0: index 2, the death, is Event(3).
  for (std::size_t i = 0; i < 4; ++i) {
    const EventRecord& event = person.Event(static_cast<int>(i) + 1);
    dates_[i]->SetText(event.date());
    places_[i]->SetText(event.place.text());
  }
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i]->SetText(person.Slot(kTextSlots[i]).text());
  EnableForm(true);
  // Needs the fields enabled already, because it focuses the first one on the page and a disabled
  // widget takes no focus.
  ShowPage(1);
}

// The Tab order as it is now: name, sex, the stops of the shown page, then the form's own
// controls. It is built anew at each Tab because the page part changes with page_.
std::vector<QWidget*> PersonDialog::TabRing() const {
  std::vector<QWidget*> ring = {name_, sex_};
  const std::vector<QWidget*> page = Page(page_).TabStops();
  ring.insert(ring.end(), page.begin(), page.end());
  for (const int id : kFormKeyOrder) ring.push_back(Item(id));
  return ring;
}

void PersonDialog::WatchTabs() {
  name_->installEventFilter(this);
  sex_->installEventFilter(this);
  // Hidden pages are watched too, since any of them may be the shown one later.
  for (const PersonPage* page : pages_)
    for (QWidget* w : page->TabStops()) w->installEventFilter(this);
  for (const int id : kFormKeyOrder) Item(id)->installEventFilter(this);
}

// Moves the focus along TabRing itself in place of Qt's own order, which does not know that the
// shown page belongs between the sex box and the page buttons.
bool PersonDialog::eventFilter(QObject* watched, QEvent* e) {
  const auto* key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e) : nullptr;
  // Tab with Ctrl, Alt or another such modifier is not taken here; Shift gives the direction, and
  // the keypad flag is ignored.
  const bool tab = key && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                   !(key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
  // For other events the ring stays empty, so the search below finds nothing and the base class
  // handles them.
  const std::vector<QWidget*> ring = tab ? TabRing() : std::vector<QWidget*>{};
  const auto at = std::find(ring.begin(), ring.end(), watched);
  if (at == ring.end()) return DialogBase::eventFilter(watched, e);

  // Backtab, or Tab together with Shift, goes backwards.
  const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
  const auto n = static_cast<std::ptrdiff_t>(ring.size());
  const std::ptrdiff_t i = at - ring.begin();
  // Stops short of a full round, so the search never comes back to the watched control; if no
  // other can take the focus, it stays where it is.
  for (std::ptrdiff_t step = 1; step < n; ++step) {
    // Adding n - step goes back without a negative index: with 20 controls, going back from 0
    // tries 19, then 18, while going forward from 19 tries 0.
    QWidget* next = ring[static_cast<std::size_t>((i + (forward ? step : n - step)) % n)];
    if (!next->isEnabled() || !next->isVisibleTo(this)) continue;
    // Set only while the focus moves. The sex box reports its loss of focus to OnCommand, which
    // would otherwise send the focus forward to the page and make Shift+Tab from there impossible.
    const QScopedValueRollback backwards(sexLeftBackwards_, watched == sex_ && !forward);
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    break;
  }
  // Taken even when nothing was focused, so Qt does not move the focus a second time.
  return true;
}

// Pages count from 1. The old page and its marker must be switched off before page_ changes, as
// both are found through it. Asking for the page already shown just brings the focus back to its
// first field.
void PersonDialog::ShowPage(int page) {
  Page(page_).hide();
  markers_[static_cast<std::size_t>(page_ - 1)]->SetOn(false);
  page_ = page;
  Page(page_).show();
  markers_[static_cast<std::size_t>(page_ - 1)]->SetOn(true);
  Page(page_).FocusFirst();
}

// Returns false only when the user chooses to correct a missing name; the caller must then leave
// the form as it is. True does not promise a person: nothing may have been shown, or a nameless
// one may have been erased, and shown_ is null in both cases.
bool PersonDialog::Commit() {
  if (!shown_) return true;
  Database& db = app_.db();
  Person& person = *shown_;
  // The form's fields reach the person through the model's operations; the views hear of the
  // whole commit once.
  const ChangeBatch batch(db.observers);

  // Remembered because the mark is cleared just below, while the picker is refilled only at the
  // end.
  const bool nameModified = name_->IsModified();
  if (nameModified) {
    SetPersonField(db, person, field::kSlot + kSlotName, name_->ReadText(kLineCapacity));
    name_->ClearModified();
  }
  // Tests the stored name, which is why the name field is written before this. The other fields
  // are not stored yet and keep their modified marks if the user goes back to correct.
  if (person.Name().empty()) {
    DialogBase question(this, "P_DATA_ERROR");
    if (question.Execute() == ctl::p_data_error::kCorrect) {
      name_->setFocus();
      return false;
    }
    // Any answer but Correct erases the person, whether new or already in the list.
    Erase();
    return true;
  }

  const bool male = sex_->GetState() == 1;
  // The sex box is compared with the record, so an unchanged sex causes no write.
  if (male != person.IsMale()) SetPersonField(db, person, field::kSex, male ? "M" : "F");
  for (std::size_t i = 0; i < others_.size(); ++i) {
    if (!others_[i]->IsModified()) continue;
    SetPersonField(db, person, field::kSlot + kOtherSlots[i], others_[i]->ReadText(kLineCapacity));
    // Cleared after storing, so the next Commit does not write the same text again.
    others_[i]->ClearModified();
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // The event number is added to the field base: index 2 gives event 3, so the death date is
    // stored under kEventDate + 3.
    const int event = static_cast<int>(i) + 1;
    if (dates_[i]->IsModified()) {
      SetPersonField(db, person, field::kEventDate + event, dates_[i]->ReadText(kDateBuffer));
      dates_[i]->ClearModified();
    }
    if (places_[i]->IsModified()) {
      SetPersonField(db, person, field::kEventPlace + event, places_[i]->ReadText(kLineCapacity));
      places_[i]->ClearModified();
    }
  }
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    if (!texts_[i]->IsModified()) continue;
    // As the field shows the text: the word wrap's line breaks become CR LF too.
    std::string text = texts_[i]->DisplayedLines();
    // Cut only now, because the added line breaks lengthen the text and can take it past the
    // limit.
    if (text.size() > static_cast<std::size_t>(kTextCapacity)) text.resize(kTextCapacity);
    SetPersonField(db, person, field::kSlot + kTextSlots[i], text);
    texts_[i]->ClearModified();
  }

  // New was refused with the list full, so the new person finds a place.
  if (newPerson_) AppendPerson(db, std::move(newPerson_));
  // Done after the new person is appended, so that the refilled list can include that person.
  // Without a changed name the picker and the focus are left alone.
  if (nameModified) {
    picker_->Refill();
    picker_->setFocus();
  }
  return true;
}

// Must look at the same fields as Commit: one left out here would be discarded without a question.
// The sex is compared with the record, as in Commit.
bool PersonDialog::FormChanged() const {
  if (!shown_) return false;
  auto modified = [](const auto& fields) {
    return std::any_of(fields.begin(), fields.end(), [](const auto* f) { return f->IsModified(); });
  };
  return name_->IsModified() || (sex_->GetState() == 1) != shown_->IsMale() || modified(others_) ||
         modified(dates_) || modified(places_) || modified(texts_);
}

// Empties the form but keeps the dialog open. The question comes only when something was changed,
// and any answer that does not allow discarding leaves the form untouched.
void PersonDialog::Discard() {
  if (FormChanged() && !MayDiscardEdits(this, text_id::kDiscardPersonChanges, text_id::kDiscardPersonCaption)) return;
  ClearForm();
  picker_->setFocus(Qt::OtherFocusReason);
}

// Needs a shown person; both callers have checked for one.
void PersonDialog::Erase() {
  Database& db = app_.db();
  // A new person never entered PersonList; clearing the form drops it.
  DeletePerson(db, *shown_, newPerson_ == nullptr);
  // Follows the deletion because it resets shown_ and frees a new person, both of which the
  // deletion still uses.
  ClearForm();
  picker_->Refill();
  picker_->setFocus();
}

// The new record stays outside the list until Commit appends it, so leaving it by Discard needs no
// removal from the list.
void PersonDialog::StartNewPerson() {
  if (Commit()) {
    Database& db = app_.db();
    // A full PersonList takes no one more; the form stays as it is.
    if (db.persons.count() >= kMaxEntries) {
      Seam().Beep();
    } else {
      auto person = db.persons.NextRecord();
      ShowPerson(*person);
      // Handed over only after ShowPerson, whose ClearForm resets newPerson_ and would free the
      // person about to be shown. Moving the pointer leaves the person in place, so shown_ stays
      // valid.
      newPerson_ = std::move(person);
    }
  }
  // Also reached when Commit returned false, where the missing name is just what has to be typed.
  name_->setFocus();
}

void PersonDialog::ShowPickedPerson() {
  // Comes before the selection is read, since Commit can erase a person and refill the picker, and
  // a person taken from it earlier might be gone.
  if (!Commit()) return;
  if (Person* picked = picker_->SelectedPerson()) ShowPerson(*picked);
}

void PersonDialog::OnCommand(int id, int notifyCode, uint32_t param) {
  if (id >= kFirstPageButton && id < kFirstPageButton + 4) {
    ShowPage(id - kFirstPageButton + 1);
  } else if (id >= kFirstSourceButton && id < kFirstSourceButton + 4) {
    // Events count from 1, so the first source button opens Event(1), the birth. The source dialog
    // changes the event directly, without waiting for Commit.
    if (shown_) RunSourceDialog(this, app_, shown_->Event(id - kFirstSourceButton + 1));
  } else {
    switch (id) {
      case kIdOk:
        // Enter on a name in the picker chooses that person, as Show does.
        if (QWidget* focus = focusWidget(); focus && (focus == picker_ || picker_->isAncestorOf(focus)) &&
                                            picker_->SelectedPerson()) {
          ShowPickedPerson();
        } else if (Commit()) {
          ClearForm();
          picker_->setFocus(Qt::OtherFocusReason);
        }
        break;
      case kIdCancel:
        // Escape only empties the form; the dialog itself is left by Exit or by closing the
        // window.
        Discard();
        break;
      case kSexBox:
        // On leaving the sex box the focus goes to the first field of the shown page, except while
        // eventFilter is moving it backwards.
        if (notifyCode == notify::kKillFocus && !sexLeftBackwards_) Page(page_).FocusFirst();
        break;
      case kFamilyButton:
        // The argument is read after Commit: if that erased a nameless person it is null, and the
        // family window opens with no individual.
        if (shown_ && Commit()) OpenFamilyEdit(this, app_, shown_);
        break;
      case kDeleteButton:
        if (shown_ && Seam().MessageBox(this, FromAnsi(LoadText(text_id::kEraseQuestion)), FromAnsi(LoadText2(text_id::kErasureCaption)),
                                        MessageIcon::Question, MessageButtons::YesNo) == kIdYes)
          Erase();
        break;
      // The person is tested after Commit, not before, because Commit also returns true when it
      // has erased a nameless person. While a printout window is open, nothing is committed or
      // started.
      case kPrintButton:
        // All data of the shown person; a name still to be corrected prints nothing yet.
        if (!app_.printouts().windowOpen && Commit() && shown_) {
          StartPersonSheet(app_.printouts(), app_.db(), *shown_);
          OpenPrintoutWindow(this, app_);
        }
        break;
      case kShowButton:
        ShowPickedPerson();
        break;
      case kPicker:
        if (notifyCode == notify::kDoubleClick) ShowPickedPerson();
        break;
      case kNewButton:
        StartNewPerson();
        break;
      case kExitButton:
        // A name still to be corrected keeps the dialog open.
        if (Commit()) EndDialog(kExitButton);
        break;
      case kHelpButton:
        app_.Help(this, HelpCommand::Context, help_id::kPersonData);
        break;
      case ctl::family_edit::kShowPerson:
        // The family relations dialog has gone: its individual is shown as Show would. The
        // form may have been edited meanwhile, so it is committed first; a name still to be
        // typed keeps the form.
        if (Person* person = LivePersonByNumber(app_.db(), LowWord(param)); person && Commit()) {
          ShowPerson(*person);
          update();
        }
        break;
      default:
        break;
    }
  }
}

void PersonDialog::closeEvent(QCloseEvent* e) {
  // A close that follows EndDialog has been dealt with already and must not commit or end again.
  // Closing the window directly stores the edits, unlike Escape, which asks and drops them.
  if (!Ended()) {
    Commit();
    EndDialog(kIdCancel);
  }
  DialogBase::closeEvent(e);
}

// Returns when the dialog has ended; what was edited is in the records by then, so no result is
// passed on.
void RunPersonDialog(QWidget* parent, App& app) {
  PersonDialog dialog(parent, app);
  dialog.Execute();
}

}  // namespace talvikko
