#pragma once
// The family relations dialog ("FAMILY_EDIT"): a modeless window about one person, the
// individual, showing the parents, spouses and children, in which links are made and undone
// by dragging persons between the list of all persons and the family diagram. Every change is
// made at once in the records; the dialog keeps no copy of any data, so closing it loses
// nothing.

#include <QCursor>
#include <cstdint>
#include <vector>

#include "dialogkit/DialogBase.h"
#include "dialogkit/PersonDrag.h"
#include "model/DatabaseObserver.h"
#include "shell/SeamPrompts.h"

class QWidget;

namespace talvikko {

class App;
class EditControl;
class Family;
class OrderedPersonList;
class PaintedStatic;
class Person;
class PersonField;
class PersonPickerList;

class FamilyEditDialog : public DialogWindowBase, public PersonDragHost {
  Q_OBJECT
 public:
  // individual: the person to show at once, or none.
  FamilyEditDialog(QWidget* parent, App& app, Person* individual);
  // With an individual shown, the parent window hears ctl::family_edit::kShowPerson with the
  // individual's number, so the person dialog can show that person.
  ~FamilyEditDialog() override;

  // The individual while one is shown; none before the first one is dropped.
  Person* Individual() const;
  bool adoptiveMode() const { return adoptive_; }
  // A person is being dragged between the dialog's controls; no control starts another drag.
  bool DragActive() const override { return dragActive_; }

  // Records were changed elsewhere (a person created, named or erased): the person list is
  // filled again and the family read anew from the records.
  void Reload();

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  bool OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;
  // A left-button release over the dialog itself or over a control that takes no drop ends a
  // drag without effect.
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // A child row of the children list: the family it belongs to and its place among that family's children.
  struct ChildRow {
    int16_t family;
    int position;
  };

  // A person or family of the database by number; none for 0, beyond the list and for a
  // placeholder.
  Person* LivePerson(int number) const;
  Family* LiveFamily(int number) const;
  // A new family appended to FamilyList with the person as husband or wife; none when the
  // person cannot take another marriage (said) or the list is full.
  Family* NewFamilyWith(Person& spouse);

  void WatchReleases();
  void Refresh();
  void ShowParents(const Person& individual);
  void SearchPersons();
  void MoveChildRow(uint32_t param);
  void MoveSpouseRow(uint32_t param);
  void OpenMarriageData();

  void StartDrag(int source, Person* person);
  void SetDragCursors(int kind);
  void EndDrag();
  void Drop(int target);
  // The rules of a drop by its target, once it is known to be allowed.
  void ApplyDrop(int target, Person& dragged);
  void AddDroppedChild(Person& individual, Person& child);
  void AddDroppedChildTo(Person& child, Family& family);
  // A link that would make somebody his own ancestor is refused with a beep and a message.
  bool RefusedAsLoop(bool loop);
  void SetDroppedParent(Person& individual, Person& parent, bool asFather);
  void RemoveDroppedLink(Person& individual, Person& dragged);

  App& app_;
  // What the dialog and the record operations of a drop ask or tell stands over this dialog.
  SeamPrompts prompts_;
  PersonPickerList* persons_ = nullptr;
  EditControl* search_ = nullptr;
  PersonField* individualField_ = nullptr;
  PersonField* fatherField_ = nullptr;
  PersonField* motherField_ = nullptr;
  PaintedStatic* fatherCaption_ = nullptr;
  PaintedStatic* motherCaption_ = nullptr;
  OrderedPersonList* spouses_ = nullptr;
  OrderedPersonList* children_ = nullptr;
  QCursor moveman_;
  DatabaseWatch watch_;
  // The dialog is changing records itself: it refreshes afterwards, without reading its
  // person list anew.
  bool changing_ = false;

  // The individual by person number (0 while none is shown), so that a person erased while
  // the dialog is open is never reached through a stale reference.
  int16_t individual_ = 0;
  bool adoptive_ = false;
  bool dragActive_ = false;
  int dragSource_ = 0;
  Person* dragged_ = nullptr;

  // What the rows of the two marriage lists stand for, in row order: the marriage (1-6) of
  // each spouse row, and the family and place of each child row.
  std::vector<int> spouseRows_;
  std::vector<ChildRow> childRows_;
};

// Makes the dialog and shows it as a window of its own; it frees itself when it is closed.
FamilyEditDialog* OpenFamilyEdit(QWidget* parent, App& app, Person* individual);

}  // namespace talvikko
