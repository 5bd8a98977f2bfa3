/*
 * Builds dialog controls as Qt widgets from template entries and passes their events on.
 * MakeStandardControl picks the class by kind, and its constructor runs Common, applies the style
 * bits and, where there is something to report, connects Qt signals to ControlBase::Notify. That
 * finds the owning Dialog among the parents and sends it the control's id with a code. Texts cross
 * the interface as ANSI bytes and are converted at the Qt calls. The edit fields refuse typing
 * that does not fit a record, but let a paste through with the unfit characters replaced.
 */
#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <optional>

#include "platform/Bitmaps.h"
#include "platform/Dialog.h"
#include "platform/HoldableText.h"
#include "platform/Messages.h"
#include "platform/ModalSeam.h"
#include "platform/TabStopDelegate.h"
#include "platform/TextCodec.h"

namespace talvikko {
namespace {

// Only the two lowest style bits count, so the other flags may stay in the argument; 0 and 3 both
// give left.
Qt::Alignment HorizontalAlignment(uint32_t style) {
  switch (style & 3) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

// Multi-line texts: CR LF in the records, \n on the screen.
QString ToScreenLines(std::string_view ansi) {
  QString s = FromAnsi(ansi);
  // The pair must go first: were lone carriage returns replaced before it, "a\r\nb" would become
  // "a\n\nb" and show an empty line.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

std::string FromScreenLines(const QString& text) {
  QString s = text;
  s.replace(QChar('\n'), QStringLiteral("\r\n"));
  return ToAnsi(s);
}

void Common(QWidget* w, const ControlTemplate& t) {
  w->setObjectName(QStringLiteral("control%1").arg(t.id));
  if (t.style & kWsDisabled) w->setEnabled(false);
  // An explicitly hidden child stays hidden when its dialog is shown later.
  if (t.style & kWsHidden) w->hide();
}

}  // namespace

// Starts above the control and takes the nearest Dialog, however many plain widgets lie between.
Dialog* ControlBase::OwningDialog(const QWidget* self) {
  for (QWidget* w = self->parentWidget(); w; w = w->parentWidget()) {
    if (auto* d = dynamic_cast<Dialog*>(w)) return d;
  }
  return nullptr;
}

void ControlBase::Notify(const QWidget* self, int code) const {
  // Without a Dialog among the parents the notification is dropped.
  if (Dialog* d = OwningDialog(self)) d->SendCommand(id(), code);
}

// ---- StaticControl

StaticControl::StaticControl(QWidget* parent, const ControlTemplate& t)
    : QWidget(parent), ControlBase(t), text_(t.text) {
  Common(this, t);
  setAccessibleName(AccessibleLabel(text_));
}

void StaticControl::SetText(std::string_view ansi) {
  text_ = std::string(ansi);
  setAccessibleName(AccessibleLabel(text_));
  // Paints at once instead of queuing an update, so the new text shows even if the caller works on
  // without returning to the event loop.
  repaint();
}

void StaticControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The dialog is asked first; when it returns true, nothing more is drawn here.
  if (Dialog* d = OwningDialog(this); d && d->PaintControl(this, p)) return;
  const uint32_t kind = controlStyle() & 0xFF;
  const QRect r = rect();
  if (kind == kSsBlackFrame || kind == kSsGrayRect) {
    p.setPen(kind == kSsBlackFrame ? Qt::black : Qt::gray);
    // A one-pixel outline reaches one pixel beyond the rectangle's size: in a control 100 wide, a
    // rectangle 99 wide puts the right edge on column 99, the last visible one.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return;
  }
  if (kind > kSsRight) return;
  p.setFont(font());
  const QString text = FromAnsi(text_);
  int flags = static_cast<int>(HorizontalAlignment(kind)) | Qt::AlignTop | Qt::TextShowMnemonic;
  // Wraps only a text too wide for one line. The mnemonic marks are left out of the measure
  // because they are drawn as an underline and take no width.
  if (p.fontMetrics().horizontalAdvance(QString(text).remove(QChar('&'))) > r.width()) flags |= Qt::TextWordWrap;
  p.drawText(r, flags, text);
}

// ---- What the edit fields take

namespace {

// Typed text a record cannot hold: the key beeps and does nothing.
bool RefusedTyping(const QString& typed) {
  // Beeps as a side effect, so ask once per event, and only for a field that is not read-only, as
  // the callers do.
  if (TypedTextFits(typed)) return false;
  Seam().Beep();
  return true;
}

// A composed character from an input method arrives without a key: it is refused the same way,
// and the field gets the event without it.
QInputMethodEvent* Composition(QInputMethodEvent* e, std::optional<QInputMethodEvent>& withoutIt) {
  // The result is either the event itself or the copy in the caller's optional, which must
  // therefore outlive the base class call. The copy keeps the preedit text and attributes and has
  // an empty commit string.
  if (!RefusedTyping(e->commitString())) return e;
  withoutIt.emplace(e->preeditString(), e->attributes());
  return &*withoutIt;
}

// What else reaches a single-line field (a paste, a drop, a middle click) has the characters a
// record cannot hold replaced, and the field's dialog says how many.
class HoldableValidator : public QValidator {
 public:
  explicit HoldableValidator(QWidget* field) : QValidator(field), field_(field) {}

  // Never rejects: it corrects the input in place and accepts it, so the rest of a paste survives.
  State validate(QString& input, int& pos) const override {
    int replaced = 0;
    const QString whole = HoldableText(input, replaced);
    if (replaced == 0) return Acceptable;
    int alsoBefore = 0;
    // The caret goes after the cleaned form of what stood before it, as a replacement may differ
    // in length. This needs the original input, hence before the assignment; the second count is
    // thrown away, since those characters are already in the first.
    pos = static_cast<int>(HoldableText(input.left(pos), alsoBefore).size());
    input = whole;
    ReportReplacedCharacters(field_, replaced);
    return Acceptable;
  }

 private:
  QWidget* field_;
};

}  // namespace

// ---- EditControl

EditControl::EditControl(QWidget* parent, const ControlTemplate& t) : QLineEdit(parent), ControlBase(t) {
  Common(this, t);
  setAlignment(HorizontalAlignment(t.style) | Qt::AlignVCenter);
  setReadOnly(t.style & kEsReadOnly);
  setFrame(true);
  // Set before the signal is connected, so the template's text is not reported as a change.
  setText(FromAnsi(t.text));
  setValidator(new HoldableValidator(this));
  // textChanged also fires for changes made by the program, so a later SetText with a different
  // text reaches the dialog too.
  connect(this, &QLineEdit::textChanged, this, [this] { Notify(this, notify::kEditChange); });
}

void EditControl::keyPressEvent(QKeyEvent* e) {
  if (!isReadOnly() && RefusedTyping(e->text())) return;
  QLineEdit::keyPressEvent(e);
}

void EditControl::inputMethodEvent(QInputMethodEvent* e) {
  std::optional<QInputMethodEvent> withoutIt;
  QLineEdit::inputMethodEvent(isReadOnly() ? e : Composition(e, withoutIt));
}

std::string EditControl::Text() const { return ToAnsi(text()); }

void EditControl::SetText(std::string_view ansi) {
  setText(FromAnsi(ansi));
  // A text longer than the field shows from its beginning, not its end. Given to the field
  // that has the focus, or given before the dialog puts the focus there (a dialog fills its
  // fields before it shows), the text is selected whole, so that typing replaces it; a click
  // into the field puts the caret where it clicks.
  if (window()->focusWidget() == this) {
    SelectAllFromTheBeginning();
  } else {
    setCursorPosition(0);
    selectOnFocus_ = true;
  }
}

void EditControl::SelectAllFromTheBeginning() {
  const int length = static_cast<int>(text().size());
  // A negative length selects backwards: for "abcd" it runs from 4 to 0 and leaves the caret at 0.
  setSelection(length, -length);
}

void EditControl::focusInEvent(QFocusEvent* e) {
  // The base class goes first: on focus by Tab it may select everything with the caret at the end,
  // which the selection below then turns round.
  QLineEdit::focusInEvent(e);
  if (selectOnFocus_ && e->reason() != Qt::MouseFocusReason) SelectAllFromTheBeginning();
  // Cleared after a click too, so the whole selection is offered for one focus only and later ones
  // follow QLineEdit.
  selectOnFocus_ = false;
}

// A buffer of 10 bytes takes 9 characters. Qt cuts a text that is already longer at once.
void EditControl::SetCapacity(int capacity) { setMaxLength(std::max(1, capacity - 1)); }

void EditControl::paintEvent(QPaintEvent* e) {
  {
    // The inner block ends this painter before QLineEdit opens its own, as a widget can have only
    // one active painter.
    QPainter p(this);
    if (Dialog* d = OwningDialog(this); d && d->PaintControl(this, p)) return;
  }
  QLineEdit::paintEvent(e);
}

// ---- MultiLineEditControl

MultiLineEditControl::MultiLineEditControl(QWidget* parent, const ControlTemplate& t)
    : QPlainTextEdit(parent), ControlBase(t) {
  Common(this, t);
  setReadOnly(t.style & kEsReadOnly);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setTabChangesFocus(true);
  // As the template gives it: a scroll bar only with the scroll-bar style, and the lines
  // centred or right-aligned in a field of that style.
  if (!(t.style & kWsVScroll)) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(HorizontalAlignment(t.style));
  document()->setDefaultTextOption(option);
  // Filled before the signals are connected, so the first text is neither reported nor cut.
  SetText(t.text);
  // contentsChange comes before textChanged, so changeEnd_ is up to date when KeepWithinCapacity
  // runs: 5 characters inserted at 10 give 15.
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { changeEnd_ = position + added; });
  connect(this, &QPlainTextEdit::textChanged, this, &MultiLineEditControl::KeepWithinCapacity);
}

// Runs after every change and reports only a text that fits. With capacity 11 and 8 characters
// present, pasting 5 at position 3 gives length 13, excess 3 and changeEnd_ 8; positions 5 to 8
// are cut, so two pasted characters stay and the old text is whole. A capacity of 0 means no
// limit.
void MultiLineEditControl::KeepWithinCapacity() {
  const int length = static_cast<int>(toPlainText().size());
  const int excess = capacity_ > 0 ? length - (capacity_ - 1) : 0;
  if (excess <= 0) {
    Notify(this, notify::kEditChange);
    return;
  }
  // Cut the end of what was just inserted; a change that cannot give back enough (the whole
  // text set anew) is cut at the end of the text.
  const int end = changeEnd_ >= excess && changeEnd_ <= length ? changeEnd_ : length;
  QTextCursor cut(document());
  cut.setPosition(end - excess);
  cut.setPosition(end, QTextCursor::KeepAnchor);
  cut.removeSelectedText();  // changes the text again, which then fits and is reported
}

void MultiLineEditControl::keyPressEvent(QKeyEvent* e) {
  if (!isReadOnly() && RefusedTyping(e->text())) return;
  QPlainTextEdit::keyPressEvent(e);
}

void MultiLineEditControl::inputMethodEvent(QInputMethodEvent* e) {
  std::optional<QInputMethodEvent> withoutIt;
  QPlainTextEdit::inputMethodEvent(isReadOnly() ? e : Composition(e, withoutIt));
}

void MultiLineEditControl::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
  int replaced = 0;
  // Goes in as plain text at the cursor, and the change then passes through KeepWithinCapacity
  // like any other.
  insertPlainText(HoldableText(source->text(), replaced));
  ReportReplacedCharacters(this, replaced);
}

std::string MultiLineEditControl::Text() const { return FromScreenLines(toPlainText()); }

void MultiLineEditControl::SetText(std::string_view ansi) {
  setPlainText(ToScreenLines(ansi));
  // Comes last because setting the text, and any cut it sets off, may mark the document modified;
  // the flag is to tell of later changes only.
  document()->setModified(false);
}

// Only stored: a text already too long is cut at its next change, unlike in the single-line field.
void MultiLineEditControl::SetCapacity(int capacity) { capacity_ = capacity; }

bool MultiLineEditControl::IsModified() const { return document()->isModified(); }

void MultiLineEditControl::ClearModified() { document()->setModified(false); }

// Each text block is one paragraph, and its layout knows where the wrap broke it. "one two three"
// broken before "three" gives the ranges 0 to 8 and 8 to 13, so two lines.
std::string MultiLineEditControl::DisplayedLines() const {
  QStringList lines;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    const QString text = b.text();
    const QTextLayout* layout = b.layout();
    // An empty paragraph, or one not laid out yet, is taken whole, so it still counts as a line.
    if (!layout || layout->lineCount() <= 1) {
      lines << text;
      continue;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines << text.mid(line.textStart(), line.textLength());
    }
  }
  return ToAnsi(lines.join(QStringLiteral("\r\n")));
}

// ---- Buttons

ButtonControl::ButtonControl(QWidget* parent, const ControlTemplate& t)
    : QPushButton(FromAnsi(t.text), parent), ControlBase(t) {
  Common(this, t);
  // In a QDialog an auto-default button takes over the Return key when focused; switched off, the
  // key stays with the template's default button.
  setAutoDefault(false);
  setDefault(t.kind == ControlKind::DefButton);
  connect(this, &QPushButton::clicked, this, [this] { Notify(this, notify::kClicked); });
}

std::string ButtonControl::Text() const { return ToAnsi(text()); }
void ButtonControl::SetText(std::string_view ansi) { setText(FromAnsi(ansi)); }

CheckBoxControl::CheckBoxControl(QWidget* parent, const ControlTemplate& t)
    : QCheckBox(FromAnsi(t.text), parent), ControlBase(t) {
  Common(this, t);
  connect(this, &QCheckBox::clicked, this, [this] { Notify(this, notify::kClicked); });
}

std::string CheckBoxControl::Text() const { return ToAnsi(text()); }
void CheckBoxControl::SetText(std::string_view ansi) { setText(FromAnsi(ansi)); }

int CheckBoxControl::CheckState() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBoxControl::SetCheckState(int state) {
  // Tristate is not switched off again, so the user's later clicks pass through the grayed state
  // too.
  if (state == 2) setTristate(true);
  setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

RadioButtonControl::RadioButtonControl(QWidget* parent, const ControlTemplate& t)
    : QRadioButton(FromAnsi(t.text), parent), ControlBase(t) {
  Common(this, t);
  // Qt would otherwise clear every other radio button of the same parent, across groups. Nothing
  // in this class unchecks the others.
  setAutoExclusive(false);
  connect(this, &QRadioButton::clicked, this, [this] {
    // Without auto-exclusion a click toggles, so clicking a chosen button would turn it off; it is
    // set again before the dialog hears of it.
    setChecked(true);
    Notify(this, notify::kClicked);
  });
}

std::string RadioButtonControl::Text() const { return ToAnsi(text()); }
void RadioButtonControl::SetText(std::string_view ansi) { setText(FromAnsi(ansi)); }

GroupBoxControl::GroupBoxControl(QWidget* parent, const ControlTemplate& t)
    : QGroupBox(FromAnsi(t.text), parent), ControlBase(t) {
  Common(this, t);
}

std::string GroupBoxControl::Text() const { return ToAnsi(title()); }
void GroupBoxControl::SetText(std::string_view ansi) { setTitle(FromAnsi(ansi)); }

// ---- ListBoxControl

ListBoxControl::ListBoxControl(QWidget* parent, const ControlTemplate& t) : QListWidget(parent), ControlBase(t) {
  Common(this, t);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  // Only what the user does is reported, as the window system's list boxes do.
  connect(this, &QListWidget::itemPressed, this, [this] { Notify(this, notify::kSelChange); });
  connect(this, &QListWidget::itemDoubleClicked, this, [this] { Notify(this, notify::kDoubleClick); });
}

std::string ListBoxControl::Text() const { return Selection() < 0 ? std::string() : LineText(Selection()); }

int ListBoxControl::AddString(std::string_view ansi) {
  const QString text = FromAnsi(ansi);
  int index = count();
  if (controlStyle() & kLbsSort) {
    // The window system sorts list boxes by text without regard to case.
    index = 0;
    while (index < count() && QString::compare(item(index)->text(), text, Qt::CaseInsensitive) <= 0) ++index;
  }
  insertItem(index, text);
  return index;
}

void ListBoxControl::ResetContent() { clear(); }

int ListBoxControl::Selection() const {
  // Asks for the selected items, not the current row, because a row can be current without being
  // selected.
  const auto items = selectedItems();
  return items.isEmpty() ? -1 : row(items.front());
}

void ListBoxControl::SetSelection(int index) {
  if (index < 0 || index >= count()) {
    clearSelection();
    // Clears the current row as well, so that the keyboard does not go on from the old line.
    setCurrentRow(-1);
    return;
  }
  setCurrentRow(index);
  item(index)->setSelected(true);
}

std::string ListBoxControl::LineText(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? ToAnsi(it->text()) : std::string();
}

void ListBoxControl::SetItemData(int index, intptr_t data) {
  // Stored as a 64-bit integer, which holds a pointer-sized value. ItemData gives 0 both for a
  // line without data and for an index out of range.
  if (QListWidgetItem* it = item(index)) it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
}

intptr_t ListBoxControl::ItemData(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? static_cast<intptr_t>(it->data(Qt::UserRole).toLongLong()) : 0;
}

void ListBoxControl::SetTopIndex(int index) {
  if (QListWidgetItem* it = item(index)) scrollToItem(it, QAbstractItemView::PositionAtTop);
}

void ListBoxControl::SetTabStops(std::vector<int> stops) {
  // The caller may give the stops in any order; the delegate gets them ascending.
  std::sort(stops.begin(), stops.end());
  setItemDelegate(new TabStopDelegate(this, std::move(stops)));
}

int ListBoxControl::TopIndex() const {
  // Probes a point just inside the view's corner; an empty list has no line there and gives 0.
  const QModelIndex top = indexAt(QPoint(2, 2));
  return top.isValid() ? top.row() : 0;
}

// ---- ComboBoxControl

ComboBoxControl::ComboBoxControl(QWidget* parent, const ControlTemplate& t) : QComboBox(parent), ControlBase(t) {
  Common(this, t);
  setEditable((t.style & 3) != kCbsDropDownList);
  // Otherwise pressing Return in the edit part would add the typed text to the list as a new line.
  setInsertPolicy(QComboBox::NoInsert);
  // activated fires for the user's choice, even of the same line again, and not for SetSelection.
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { Notify(this, notify::kSelChange); });
}

std::string ComboBoxControl::Text() const { return ToAnsi(currentText()); }

void ComboBoxControl::SetText(std::string_view ansi) {
  if (isEditable()) setEditText(FromAnsi(ansi));
}

int ComboBoxControl::AddString(std::string_view ansi) {
  addItem(FromAnsi(ansi));
  return count() - 1;
}

void ComboBoxControl::ResetContent() { clear(); }

int ComboBoxControl::Selection() const {
  if (!isEditable() || itemText(currentIndex()) == currentText()) return currentIndex();
  // An emptied edit part names nothing; a text is matched as the completion matches it,
  // ignoring case, and of lines alike the first counts.
  return currentText().isEmpty() ? -1 : findText(currentText(), Qt::MatchFixedString);
}

void ComboBoxControl::SetSelection(int index) { setCurrentIndex(index); }

std::string ComboBoxControl::LineText(int index) const { return ToAnsi(itemText(index)); }

// ---- IconControl

IconControl::IconControl(QWidget* parent, const ControlTemplate& t) : QLabel(parent), ControlBase(t) {
  Common(this, t);
  setPixmap(LoadIcon(t.text).pixmap(32, 32));
  setAccessibleName(FromAnsi(t.text));
}

QString AccessibleLabel(std::string_view ansi) { return FromAnsi(ansi).remove(QChar('&')); }

// The new widget belongs to its parent, which deletes it.
QWidget* MakeStandardControl(QWidget* parent, const ControlTemplate& t) {
  switch (t.kind) {
    case ControlKind::Static: return new StaticControl(parent, t);
    case ControlKind::Edit:
      if (t.style & kEsMultiline) return new MultiLineEditControl(parent, t);
      return new EditControl(parent, t);
    case ControlKind::Button:
    case ControlKind::DefButton: return new ButtonControl(parent, t);
    case ControlKind::CheckBox: return new CheckBoxControl(parent, t);
    case ControlKind::RadioButton: return new RadioButtonControl(parent, t);
    case ControlKind::GroupBox: return new GroupBoxControl(parent, t);
    case ControlKind::ListBox: return new ListBoxControl(parent, t);
    case ControlKind::ComboBox: return new ComboBoxControl(parent, t);
    case ControlKind::Icon: return new IconControl(parent, t);
  }
  // A kind outside the cases above becomes a static.
  return new StaticControl(parent, t);
}

}  // namespace talvikko
