#include "dialogkit/OrderedPersonList.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cstdint>
#include <utility>
#include <vector>

#include "dialogkit/PersonDrag.h"
#include "dialogkit/PersonText.h"
#include "model/ListMove.h"
#include "model/Person.h"
#include "platform/Dialog.h"
#include "platform/Messages.h"
#include "platform/ModalSeam.h"
#include "platform/QtDeviceContext.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

namespace {

constexpr int kMoveUpItem = menu_id::person_popup::kMoveUp;
constexpr int kMoveDownItem = menu_id::person_popup::kMoveDown;
constexpr int kTextIndent = 5;
const QColor kFocusText(255, 255, 0);

}  // namespace

// Draws each line as the list's owner: the name in its marriage colour on white, or yellow on
// black for the selected line drawn after a focus change.
class OrderedLineDelegate : public QStyledItemDelegate {
 public:
  explicit OrderedLineDelegate(OrderedPersonList* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const Person* person = list_->PersonAt(index.row());
    if (!person) return;
    const bool focusDrawn = index.row() == list_->focusDrawnLine_ && (option.state & QStyle::State_Selected);
    painter->save();
    painter->fillRect(option.rect, focusDrawn ? QColor(Qt::black) : QColor(Qt::white));
    QFont font = option.font;
    // The lines keep the crisp text of the window system, with no blending into the background;
    // fully hinted, so that each letter keeps the whole-pixel width it is drawn with and no gaps
    // open up inside the names.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    painter->setFont(font);
    painter->setPen(focusDrawn ? kFocusText : ToQColor(PaletteColour(person->generation())));
    painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      FromAnsi(PersonDisplayText(person)));
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), QFontMetrics(option.font).height()};
  }

 private:
  OrderedPersonList* list_;
};

OrderedPersonList::OrderedPersonList(QWidget* parent, const ControlTemplate& t, AppState& state)
    : ListBoxControl(parent, t), state_(state) {
  setItemDelegate(new OrderedLineDelegate(this));
}

void OrderedPersonList::reset() {
  ListBoxControl::reset();
  focusDrawnLine_ = -1;
}

void OrderedPersonList::rowsInserted(const QModelIndex& parent, int start, int end) {
  ListBoxControl::rowsInserted(parent, start, end);
  focusDrawnLine_ = -1;
}

void OrderedPersonList::Add(Person* person, int colour) {
  if (!person) return;
  person->SetGeneration(static_cast<int16_t>(colour));
  addItem(QString());
  const int line = count() - 1;
  SetItemData(line, reinterpret_cast<intptr_t>(person));
  // The line has no text of its own; screen readers get the name.
  item(line)->setData(Qt::AccessibleTextRole, FromAnsi(PersonDisplayText(person)));
}

Person* OrderedPersonList::PersonAt(int line) const { return reinterpret_cast<Person*>(ItemData(line)); }

void OrderedPersonList::ChangeCursor(int kind) { ChangeListCursor(*this, kind); }

void OrderedPersonList::FocusDraw(int line) {
  focusDrawnLine_ = line;
  viewport()->update();
}

void OrderedPersonList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  ListBoxControl::currentChanged(current, previous);
  FocusDraw(current.row());  // -1 for no line
}

void OrderedPersonList::focusInEvent(QFocusEvent* e) {
  ListBoxControl::focusInEvent(e);
  FocusDraw(currentRow());
}

void OrderedPersonList::focusOutEvent(QFocusEvent* e) {
  ListBoxControl::focusOutEvent(e);
  FocusDraw(currentRow());
}

void OrderedPersonList::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) return;
  ListBoxControl::mousePressEvent(e);
}

void OrderedPersonList::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) {
    // A drag takes the place of the list's own selecting by moving the mouse.
    StartDragOnMove(*e, OwningDialog(this), id(), PersonAt(Selection()));
    return;
  }
  ListBoxControl::mouseMoveEvent(e);
}

void OrderedPersonList::mouseReleaseEvent(QMouseEvent* e) {
  DropOnRelease(*e, this, OwningDialog(this), id());
  ListBoxControl::mouseReleaseEvent(e);
  if (e->button() != Qt::RightButton || !PointerOver(this, *e)) return;
  // What a left click there would do: the line under the pointer is selected.
  const QModelIndex under = indexAt(viewport()->mapFromGlobal(e->globalPosition()).toPoint());
  setFocus(Qt::MouseFocusReason);
  if (under.isValid()) {
    SetSelection(under.row());
    Notify(this, notify::kSelChange);
  }
  OfferMove();
}

void OrderedPersonList::contextMenuEvent(QContextMenuEvent* e) {
  if (e->reason() != QContextMenuEvent::Keyboard) return;  // the mouse's menu comes on the release
  e->accept();
  OfferMove();
}

void OrderedPersonList::OfferMove() {
  const std::vector<std::pair<int, QString>> items = {{kMoveUpItem, FromAnsi(LoadText(text_id::kMoveUp))},
                                                      {kMoveDownItem, FromAnsi(LoadText(text_id::kMoveDown))}};
  const int chosen = Seam().PopupMenu(this, {width(), 0}, items);
  if (chosen != kMoveUpItem && chosen != kMoveDownItem) return;
  const int line = Selection();
  if (line < 0) {
    Seam().Beep();
    Seam().MessageBox(this, FromAnsi(LoadText(text_id::kChoosePerson)), FromAnsi(LoadText(text_id::kMessageCaption)),
                      MessageIcon::Information, MessageButtons::Ok);
    return;
  }
  if (Dialog* dialog = OwningDialog(this))
    dialog->SendCommand(id() + kMoveCommandOffset, 0,
                        MakeLong(static_cast<uint16_t>(chosen == kMoveUpItem ? kMoveUp : kMoveDown), static_cast<uint16_t>(line + 1)));
}

}  // namespace talvikko
