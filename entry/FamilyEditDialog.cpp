// The family relations dialog as a window: its controls, the refresh from the records, the
// search in the person list, the move commands, the marriage data, the drag with its cursors
// and what the parent hears when the dialog goes. The drop rules are in FamilyEditDrop.cpp.

#include "entry/FamilyEditDialog.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <array>

#include "dialogkit/OrderedPersonList.h"
#include "dialogkit/PaintedText.h"
#include "dialogkit/PersonField.h"
#include "dialogkit/PersonPickers.h"
#include "entry/MarriageDialogs.h"
#include "model/Links.h"
#include "platform/Bitmaps.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/QtDeviceContext.h"
#include "platform/Window.h"
#include "resources/StringTable.h"
#include "resources/ids/EntryIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"

namespace talvikko {

using namespace ctl::family_edit;

namespace {

constexpr int kFieldCapacity = 100;
// The captions hold their longest text, "Adoptive father", with its terminating zero.
constexpr int kCaptionLength = 16;
// The selected person of a search stands on the third visible row of the list.
constexpr int kRowsAboveFound = 2;

}  // namespace

// Only attaches the controls and notes the individual; filling them waits for SetupWindow.
FamilyEditDialog::FamilyEditDialog(QWidget* parent, App& app, Person* individual)
    : DialogWindowBase(parent, "FAMILY_EDIT"),
      app_(app),
      prompts_(app, this),
      moveman_(LoadCursor("moveman")),
      // The persons of a replaced database are gone: the dialog closes with them, telling
      // nobody. Records changed elsewhere (an erased person's record is gone) are read anew;
      // the dialog's own changes refresh only the family, as every drop does.
      watch_(app.db().observers, {.replaced =
                                      [this] {
                                        // Cleared before closing, so that the destructor finds no
                                        // individual and sends the parent nothing.
                                        individual_ = 0;
                                        EndDialog(kIdCancel);
                                      },
                                  .changed =
                                      [this] {
                                        // changing_ is true while a move command of this dialog
                                        // edits the records; that command calls Refresh itself
                                        // afterwards.
                                        if (!changing_) Reload();
                                      }}) {
  setObjectName(QStringLiteral("familyedit"));
  SetBackground(QBrush(ToQColor(kLightGray)));
  AppState& state = app.state();
  persons_ = AttachAs<PersonPickerList>(kPersons, state, PersonPickerList::Dragging::On);
  individualField_ = AttachAs<PersonField>(kIndividual, state, kFieldCapacity);
  fatherField_ = AttachAs<PersonField>(kFather, state, kFieldCapacity);
  motherField_ = AttachAs<PersonField>(kMother, state, kFieldCapacity);
  fatherCaption_ = AttachAs<PaintedStatic>(kFatherCaption, kCaptionLength);
  motherCaption_ = AttachAs<PaintedStatic>(kMotherCaption, kCaptionLength);
  spouses_ = AttachAs<OrderedPersonList>(kSpouses, state);
  children_ = AttachAs<OrderedPersonList>(kChildren, state);
  search_ = ItemAs<EditControl>(kSearch);
  search_->SetCapacity(kFieldCapacity);
  // The search field and the person list have no label on the screen.
  search_->setAccessibleName(QStringLiteral("Search"));
  persons_->setAccessibleName(QStringLiteral("Persons"));
  Item(kInstruction)->setAccessibleName(QStringLiteral("Instruction"));

  // The number is taken only if looking it up gives back this very record, so a person who is not
  // in this database is not shown.
  if (individual && LivePersonByNumber(app.db(), individual->number()) == individual)
    individual_ = individual->number();
}

// However the dialog goes, the parent is asked to show the individual, whose number travels in the
// low word of the parameter.
FamilyEditDialog::~FamilyEditDialog() {
  dragActive_ = false;
  const Person* individual = Individual();
  if (!individual) return;
  const uint32_t param = MakeLong(static_cast<uint16_t>(individual->number()), 0);
  // While the parent is itself being destroyed it is neither any more, and hears nothing.
  if (auto* dialog = dynamic_cast<Dialog*>(parentWidget()))
    dialog->SendCommand(kShowPerson, 0, param);
  else if (auto* window = dynamic_cast<Window*>(parentWidget()))
    window->SendCommand(kShowPerson, 0, param);
}

Person* FamilyEditDialog::LivePerson(int number) const { return LivePersonByNumber(app_.db(), number); }

Family* FamilyEditDialog::LiveFamily(int number) const { return LiveFamilyByNumber(app_.db(), number); }

// The individual is kept as a number and looked up at each use, because the record can be erased
// while the dialog is open. Callers must be ready for null.
Person* FamilyEditDialog::Individual() const { return LivePerson(individual_); }

// Runs once the controls are attached: the cursor change reaches into them, and WatchReleases sees
// only the widgets that exist by then.
void FamilyEditDialog::SetupWindow() {
  persons_->Refill();
  dragActive_ = false;
  SetDragCursors(0);
  WatchReleases();
  // Without an individual the refresh leaves the fields at "????" and Marriage data grayed.
  Refresh();
}

// For changes made elsewhere. Refresh alone leaves the person list untouched, so the dialog's own
// moves do not refill it.
void FamilyEditDialog::Reload() {
  persons_->Refill();
  Refresh();
}

// Empties everything first and then fills in what the records still give, so a missing individual,
// parent or spouse leaves a blank and no stale entry.
void FamilyEditDialog::Refresh() {
  Person* individual = Individual();
  EnableItem(kMarriageData, individual && individual->marriageCount() > 0);
  spouses_->ResetContent();
  children_->ResetContent();
  // The row vectors are cleared and filled in step with the two lists: list row r, counted from 0,
  // belongs to element r.
  spouseRows_.clear();
  childRows_.clear();
  fatherField_->ShowPerson(nullptr);
  motherField_->ShowPerson(nullptr);
  individualField_->ShowPerson(individual);
  if (!individual) return;
  ShowParents(*individual);
  for (int i = 1; i <= individual->marriageCount(); ++i) {
    const Family* family = LiveFamily(individual->Marriage(i));
    if (!family) continue;
    if (Person* spouse = LivePerson(individual->IsMale() ? family->wife() : family->husband())) {
      spouses_->Add(spouse, i);
      // Keeps the marriage number, which can differ from the row. If the second of three marriages
      // has no spouse on record, spouseRows_ is {1, 3} and the second row stands for marriage 3.
      spouseRows_.push_back(i);
    }
    // The children are listed even if the marriage gave no spouse row.
    for (int c = 1; c <= family->childCount(); ++c) {
      if (Person* child = LivePerson(family->Child(c))) {
        children_->Add(child, i);
        // The position counts within the family, not the list. After a first family with two
        // children, the fourth row is position 2 of the second family.
        childRows_.push_back({family->number(), c});
      }
    }
  }
}

void FamilyEditDialog::ShowParents(const Person& individual) {
  if (adoptive_) {
    fatherCaption_->SetText(LoadText(text_id::kAdoptiveFather));
    motherCaption_->SetText(LoadText(text_id::kAdoptiveMother));
    fatherField_->ShowPerson(LivePerson(individual.adoptiveFatherNumber()));
    motherField_->ShowPerson(LivePerson(individual.adoptiveMotherNumber()));
    return;
  }
  // Each caption is chosen on its own: a person with only an adoptive father gets the star text
  // for the father and the plain one for the mother.
  fatherCaption_->SetText(LoadText(individual.adoptiveFatherNumber() != 0 ? text_id::kFatherStar : text_id::kFather));
  motherCaption_->SetText(LoadText(individual.adoptiveMotherNumber() != 0 ? text_id::kMotherStar : text_id::kMother));
  if (const Family* parents = LiveFamily(individual.parentFamily())) {
    fatherField_->ShowPerson(LivePerson(parents->husband()));
    motherField_->ShowPerson(LivePerson(parents->wife()));
  }
}

void FamilyEditDialog::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case kSearch:
      if (notifyCode == notify::kEditChange) SearchPersons();
      break;
    // A list's move command is the list's id plus an offset; the parameter carries the row in its
    // high word.
    case kChildren + kMoveCommandOffset: MoveChildRow(param); break;
    case kSpouses + kMoveCommandOffset: MoveSpouseRow(param); break;
    case kSwitchParents:
      // Without an individual adoptive_ must not flip, as nothing on the screen would show it.
      if (Individual()) {
        adoptive_ = !adoptive_;
        Refresh();
      }
      break;
    case kMarriageData: OpenMarriageData(); break;
    case kExit:
    case kIdCancel: EndDialog(kIdCancel); break;
    case ctl::kHelp: app_.Help(this, HelpCommand::Context, help_id::kFamilyRelations); break;
    // Enter (kIdOk) leaves the window open: it has no OK, and Enter after typing a search
    // text must not close it.
    default: break;
  }
}

// Finds the first line that begins with the typed text, ignoring case. Lines show the sort key
// when the list is sorted by first name, last name or reference, so the text is matched against
// that key; otherwise it is matched against the name.
void FamilyEditDialog::SearchPersons() {
  const QString text = search_->text();
  int found = -1;
  for (int line = 0; line < persons_->Count() && found < 0; ++line)
    if (persons_->item(line)->text().startsWith(text, Qt::CaseInsensitive)) found = line;
  // With no match this is -1, which clears the earlier selection. Empty text matches the first
  // line.
  persons_->SetSelection(found);
  if (found >= 0) persons_->SetTopIndex(std::max(0, found - kRowsAboveFound));
}

void FamilyEditDialog::MoveChildRow(uint32_t param) {
  // Rows count from 1 in the message, so 0 is refused below and row 1 is element 0.
  const std::size_t row = HighWord(param);
  if (row < 1 || row > childRows_.size()) return;
  const ChildRow& child = childRows_[row - 1];
  if (Family* family = LiveFamily(child.family)) {
    // Holds back the Reload that a change notice would start, which would clear childRows_ while
    // child still refers into it. The flag returns to its old value at the end of the block,
    // before Refresh.
    const QScopedValueRollback changing(changing_, true);
    MoveChild(app_.db(), *family, child.position, LowWord(param));
  }
  Refresh();
}

void FamilyEditDialog::MoveSpouseRow(uint32_t param) {
  const std::size_t row = HighWord(param);
  Person* individual = Individual();
  if (!individual || row < 1 || row > spouseRows_.size()) return;
  {
    const QScopedValueRollback changing(changing_, true);
    // The row is turned into a marriage number first, since marriages without a listed spouse have
    // no row.
    MoveMarriage(app_.db(), *individual, spouseRows_[row - 1], LowWord(param));
  }
  Refresh();
}

void FamilyEditDialog::OpenMarriageData() {
  int row = spouses_->Selection();
  // A sole spouse need not be selected first.
  if (row < 0 && spouses_->Count() == 1) row = 0;
  const Person* individual = Individual();
  // Stays null if no row is chosen, the individual is gone or the family no longer exists; all
  // three end in the message. The button can be enabled with no spouse listed, as it depends only
  // on the marriage count.
  Family* family = nullptr;
  if (individual && row >= 0 && static_cast<std::size_t>(row) < spouseRows_.size())
    family = LiveFamily(individual->Marriage(spouseRows_[static_cast<std::size_t>(row)]));
  if (family)
    RunMarriageData(this, app_, *family);
  else
    prompts_.ShowMessage(msg::kChooseSpouse, true);
  FocusItem(kSearch);
}

// ---- The drag

void FamilyEditDialog::WatchReleases() {
  const std::array<const QWidget*, 6> dragControls = {persons_, individualField_, fatherField_,
                                                      motherField_, spouses_,        children_};
  for (QWidget* w : findChildren<QWidget*>()) {
    // Inner widgets count as well: the mouse events of a list arrive at its viewport, which is a
    // child of the control.
    const bool takesDrops = std::any_of(dragControls.begin(), dragControls.end(),
                                        [w](const QWidget* c) { return c == w || c->isAncestorOf(w); });
    // On all other widgets a release has to end the drag, which eventFilter does.
    if (!takesDrops) w->installEventFilter(this);
  }
}

bool FamilyEditDialog::OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t& result) {
  switch (message) {
    case wm::kDragStart: StartDrag(static_cast<int>(wParam), reinterpret_cast<Person*>(lParam)); return true;
    case wm::kDragDrop: Drop(static_cast<int>(wParam)); return true;
    default: return DialogWindowBase::OnMessage(message, wParam, lParam, result);
  }
}

void FamilyEditDialog::StartDrag(int source, Person* person) {
  // Drag starts are posted, so further moves can queue more of them before the first is handled.
  // The later ones are ignored here, and the first source and person stand.
  if (dragActive_ || !person) return;
  dragActive_ = true;
  dragSource_ = source;
  dragged_ = person;
  SetDragCursors(1);
}

void FamilyEditDialog::SetDragCursors(int kind) {
  persons_->ChangeCursor(kind);
  // For the fields this also drops their hold on the mouse, so moving on with the button down no
  // longer selects text.
  for (PersonField* field : {individualField_, fatherField_, motherField_}) field->ChangeCursor(kind);
  spouses_->ChangeCursor(kind);
  children_->ChangeCursor(kind);
  // Child widgets that set no cursor of their own take this one over.
  setCursor(kind == 1 ? moveman_ : QCursor(Qt::ArrowCursor));
}

// Leaves the records alone: it restores the cursors and forgets the dragged person, so the pointer
// is not kept beyond the drag.
void FamilyEditDialog::EndDrag() {
  SetDragCursors(0);
  dragActive_ = false;
  dragged_ = nullptr;
}

// A release on the dialog's bare area, including one handed over by DropOnRelease, ends the drag
// with nothing dropped.
void FamilyEditDialog::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && dragActive_) EndDrag();
  DialogWindowBase::mouseReleaseEvent(e);
}

// Sees the releases on widgets that take no drops. The drag ends, but the event is not swallowed
// here and goes on to the base class.
bool FamilyEditDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
      dragActive_)
    EndDrag();
  return DialogWindowBase::eventFilter(watched, e);
}

// The dialog deletes itself when closed, so the caller must not delete it or use the returned
// pointer after that.
FamilyEditDialog* OpenFamilyEdit(QWidget* parent, App& app, Person* individual) {
  auto* dialog = new FamilyEditDialog(parent, app, individual);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->Create();
  return dialog;
}

}  // namespace talvikko
