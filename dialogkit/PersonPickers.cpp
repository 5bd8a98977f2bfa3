#include "dialogkit/PersonPickers.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "dialogkit/PersonDrag.h"
#include "platform/Dialog.h"
#include "platform/Messages.h"
#include "platform/TextCodec.h"
#include "resources/ids/MenuIds.h"

namespace talvikko {
namespace {

constexpr int kListSortMenu = menu_id::person_popup::kFirstListSort;
constexpr int kComboSortMenu = menu_id::person_popup::kFirstComboSort;

QStringList ScreenLines(const std::vector<std::string>& lines) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texts << FromAnsi(line);
  return texts;
}

// The pop-up menus of the pickers open at the control's top-right corner.
QPoint TopRight(const QWidget* control) { return {control->width(), 0}; }

}  // namespace

// ---- PersonPickerList

PersonPickerList::PersonPickerList(QWidget* parent, const ControlTemplate& t, AppState& state, Dragging dragging)
    : ListBoxControl(parent, t), state_(state), entries_(state), dragging_(dragging) {}

void PersonPickerList::Refill() {
  ResetContent();
  // Added as they come, whatever the resource's style: line i must stay entry i.
  addItems(ScreenLines(entries_.Refill()));
}

Person* PersonPickerList::SelectedPerson() const { return entries_.PersonAt(Selection()); }

void PersonPickerList::ChangeCursor(int kind) { ChangeListCursor(*this, kind); }

void PersonPickerList::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) return;
  ListBoxControl::mousePressEvent(e);
}

void PersonPickerList::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_ == Dragging::On && (e->buttons() & Qt::LeftButton)) {
    // A drag takes the place of the list's own selecting by moving the mouse.
    const int line = Selection();
    if (line >= 0 && LineText(line) != "????") StartDragOnMove(*e, OwningDialog(this), id(), SelectedPerson());
    return;
  }
  ListBoxControl::mouseMoveEvent(e);
}

void PersonPickerList::mouseReleaseEvent(QMouseEvent* e) {
  if (dragging_ == Dragging::On) DropOnRelease(*e, this, OwningDialog(this), id());
  ListBoxControl::mouseReleaseEvent(e);
  if (e->button() == Qt::RightButton && PointerOver(this, *e) &&
      entries_.ChooseSortKind(this, TopRight(this), kListSortMenu))
    Refill();
}

void PersonPickerList::contextMenuEvent(QContextMenuEvent* e) {
  if (e->reason() != QContextMenuEvent::Keyboard) return;  // the mouse's menu comes on the release
  e->accept();
  if (entries_.ChooseSortKind(this, TopRight(this), kListSortMenu)) Refill();
}

// ---- PersonPickerCombo

PersonPickerCombo::PersonPickerCombo(QWidget* parent, const ControlTemplate& t, AppState& state, int textLength)
    : ComboBoxControl(parent, t), entries_(state) {
  if (QLineEdit* edit = lineEdit()) {
    edit->setMaxLength(std::max(1, textLength - 1));
    // The right button belongs to the sort menu, not to the edit's own menu.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->installEventFilter(this);
  }
  Refill();
}

void PersonPickerCombo::Refill() {
  ResetContent();
  addItems(ScreenLines(entries_.Refill()));
  // Qt makes the first line current when an empty combo gets lines; a refilled picker has no
  // choice yet.
  SetSelection(-1);
}

Person* PersonPickerCombo::SelectedPerson() const { return entries_.PersonAt(Selection()); }

void PersonPickerCombo::contextMenuEvent(QContextMenuEvent* e) {
  if (e->reason() != QContextMenuEvent::Keyboard) return;
  e->accept();
  if (entries_.ChooseSortKind(this, TopRight(this), kComboSortMenu)) Refill();
}

bool PersonPickerCombo::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lineEdit()) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
      if (entries_.ChooseSortKind(this, TopRight(this), kComboSortMenu)) Refill();
      return true;
    }
    if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
      Notify(this, notify::kDoubleClick);
  }
  return ComboBoxControl::eventFilter(watched, e);
}

}  // namespace talvikko
