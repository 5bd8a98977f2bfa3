#include "platform/Dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <cmath>
#include <stdexcept>

#include "platform/Controls.h"
#include "platform/MenuBar.h"
#include "platform/Messages.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/Menus.h"

namespace talvikko {
namespace {

const DialogTemplate& TemplateOrThrow(std::string_view name) {
  const DialogTemplate* t = FindDialog(name);
  if (!t) throw std::invalid_argument("no dialog resource " + std::string(name));
  return *t;
}

// How far (dialog units) a label may stand to the left of the field it names.
constexpr int kLabelGap = 8;

bool TakesLabel(ControlKind k) {
  return k == ControlKind::Edit || k == ControlKind::ListBox || k == ControlKind::ComboBox;
}

// A label is a static with a text, or a heading: a read-only edit with a fixed text and no id
// of its own (a negative one), as some dialogs head their lists.
bool IsLabel(const ControlTemplate& t) {
  if (t.text.empty()) return false;
  return t.kind == ControlKind::Static || (t.kind == ControlKind::Edit && t.id < 0 && (t.style & kEsReadOnly));
}

// As in the window system, Tab passes by a control without the tab-stop style (a read-only
// display field, an instruction text) and the dialog does not open with the focus there; a
// click still focuses a field.
void KeepTabStop(QWidget& w, uint32_t style) {
  if (style & kWsTabStop) return;
  w.setFocusPolicy((w.focusPolicy() & Qt::ClickFocus) ? Qt::ClickFocus : Qt::NoFocus);
}

}  // namespace

Dialog::Dialog(QWidget* parent, std::string_view resourceName)
    : Dialog(parent, TemplateOrThrow(resourceName)) {}

Dialog::Dialog(QWidget* parent, const DialogTemplate& dialogTemplate)
    : QDialog(parent), template_(&dialogTemplate) {
  setObjectName(FromAnsi(template_->name));
  setWindowTitle(FromAnsi(template_->caption));
  dialogFont_ = QFont(QStringLiteral("Liberation Sans"));
  dialogFont_.setPointSize(template_->fontPoints);
  setFont(dialogFont_);
  const QFontMetrics m(dialogFont_);
  static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  baseX_ = std::max(1, static_cast<int>(std::lround(m.horizontalAdvance(kAlphabet) / 52.0)));
  baseY_ = std::max(1, m.height());
  if (template_->childPage) setWindowFlags(Qt::Widget);
  setFixedSize(UnitsToPixels(0, 0, template_->cx, template_->cy).size());
  BuildControls();
  BuildMenuBar();
}

Dialog::~Dialog() = default;

QRect Dialog::UnitsToPixels(int x, int y, int cx, int cy) const {
  auto px = [&](int v) { return static_cast<int>(std::lround(v * baseX_ / 4.0)); };
  auto py = [&](int v) { return static_cast<int>(std::lround(v * baseY_ / 8.0)); };
  return {px(x), py(y), px(cx), py(cy)};
}

QRect Dialog::ControlGeometry(const ControlTemplate& t, const QWidget& w) const {
  QRect r = UnitsToPixels(t.x, t.y, t.cx, t.cy);
  // A drop-down combo box's height in a template includes its dropped list; the box itself is
  // one line high.
  if (t.kind == ControlKind::ComboBox) r.setHeight(std::min(r.height(), w.sizeHint().height()));
  return r;
}

void Dialog::BuildMenuBar() {
  const MenuResource* menu = template_->menu.empty() ? nullptr : FindMenu(template_->menu);
  if (!menu) return;
  auto* bar = new QMenuBar(this);
  FillMenuBar(*bar, *menu, [this](int id) { SendCommand(id); });
  // The template places the controls in the client area, which starts below the menu bar.
  const int barHeight = bar->sizeHint().height();
  for (const Control& c : controls_) c.widget->move(c.widget->pos() + QPoint(0, barHeight));
  bar->setGeometry(0, 0, width(), barHeight);
  setFixedSize(width(), height() + barHeight);
}

void Dialog::BuildControls() {
  for (const ControlTemplate& t : template_->controls) {
    QWidget* w = MakeStandardControl(this, t);
    w->setGeometry(ControlGeometry(t, *w));
    KeepTabStop(*w, t.style);
    controls_.push_back({&t, w});
  }
  NameControlsForAccessibility();
}

// A field is named by the label beside it (just to its left on the same row), or else by the
// label just above it, so screen readers and tests can find it by what the user reads. A label
// further to the left names something else (the family diagram's "Individual" is not the name
// of the spouse list beside the individual's field).
void Dialog::NameControlsForAccessibility() {
  for (Control& c : controls_) {
    if (!TakesLabel(c.tmpl->kind) || !c.widget->accessibleName().isEmpty()) continue;
    if (IsLabel(*c.tmpl)) {
      c.widget->setAccessibleName(AccessibleLabel(c.tmpl->text).trimmed());
      continue;
    }
    const ControlTemplate* best = nullptr;
    int bestDistance = 1 << 30;
    for (const Control& l : controls_) {
      const ControlTemplate& s = *l.tmpl;
      if (!IsLabel(s)) continue;
      const int midY = s.y + s.cy / 2;
      const int gap = c.tmpl->x - (s.x + s.cx);
      const bool leftOf = gap >= -2 && gap <= kLabelGap && midY >= c.tmpl->y && midY <= c.tmpl->y + c.tmpl->cy;
      const bool above = s.y + s.cy <= c.tmpl->y + 2 && s.x < c.tmpl->x + c.tmpl->cx && s.x + s.cx > c.tmpl->x;
      int distance = 1 << 30;
      if (leftOf) distance = c.tmpl->x - (s.x + s.cx);
      else if (above) distance = 1000 + c.tmpl->y - (s.y + s.cy);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = &s;
      }
    }
    if (best) c.widget->setAccessibleName(AccessibleLabel(best->text).trimmed());
  }
}

QWidget* Dialog::Attach(int id, const std::function<QWidget*(QWidget*, const ControlTemplate&)>& make) {
  for (Control& c : controls_) {
    if (c.id() != id) continue;
    QWidget* replacement = make(this, *c.tmpl);
    // A new child lands on top of its siblings; take the place of the replaced control in the
    // template's order (a group box lies under its radio buttons).
    replacement->stackUnder(c.widget);
    replacement->setGeometry(c.widget->geometry());
    if (!c.widget->accessibleName().isEmpty() && replacement->accessibleName().isEmpty())
      replacement->setAccessibleName(c.widget->accessibleName());
    replacement->setVisible(!c.widget->isHidden());
    replacement->setEnabled(c.widget->isEnabled());
    KeepTabStop(*replacement, c.tmpl->style);
    QWidget::setTabOrder(c.widget, replacement);
    delete c.widget;
    c.widget = replacement;
    return replacement;
  }
  throw std::invalid_argument("dialog " + std::string(template_->name) + " has no control " + std::to_string(id));
}

QWidget* Dialog::Item(int id) const {
  for (const Control& c : controls_) {
    if (c.id() == id) return c.widget;
  }
  return nullptr;
}

int Dialog::ItemId(const QWidget* control) const {
  for (const Control& c : controls_) {
    if (c.widget == control) return c.id();
  }
  return 0;
}

std::vector<int> Dialog::ItemIds() const {
  std::vector<int> ids;
  for (const Control& c : controls_) ids.push_back(c.id());
  return ids;
}

std::string Dialog::ItemText(int id) const {
  const auto* c = dynamic_cast<const ControlBase*>(Item(id));
  return c ? c->Text() : std::string();
}

void Dialog::SetItemText(int id, std::string_view text) {
  if (auto* c = dynamic_cast<ControlBase*>(Item(id))) c->SetText(text);
}

void Dialog::EnableItem(int id, bool enable) {
  if (QWidget* w = Item(id)) w->setEnabled(enable);
}

bool Dialog::IsItemEnabled(int id) const {
  const QWidget* w = Item(id);
  return w && w->isEnabled();
}

void Dialog::ShowItem(int id, bool show) {
  if (QWidget* w = Item(id)) w->setVisible(show);
}

int Dialog::CheckState(int id) const {
  const auto* c = dynamic_cast<const ControlBase*>(Item(id));
  return c ? c->CheckState() : 0;
}

void Dialog::SetCheckState(int id, int state) {
  if (auto* c = dynamic_cast<ControlBase*>(Item(id))) c->SetCheckState(state);
}

void Dialog::CheckRadioButton(int first, int last, int check) {
  for (const Control& c : controls_) {
    if (c.id() < first || c.id() > last) continue;
    if (auto* b = dynamic_cast<ControlBase*>(c.widget)) b->SetCheckState(c.id() == check ? 1 : 0);
  }
}

int Dialog::CheckedPosition(int first, int last) const {
  for (int id = first; id <= last; ++id) {
    if (CheckState(id) == 1) return id - first + 1;
  }
  return 0;
}

void Dialog::FocusItem(int id) {
  if (QWidget* w = Item(id)) w->setFocus(Qt::OtherFocusReason);
}

void Dialog::SendCommand(int id, int notifyCode, uint32_t param) { OnCommand(id, notifyCode, param); }

void Dialog::Press(int id) {
  QWidget* w = Item(id);
  if (w && !w->isEnabled()) return;  // a grayed button does nothing
  SendCommand(id, notify::kClicked);
}

void Dialog::OnCommand(int id, int, uint32_t) {
  if (id == kIdOk || id == kIdCancel) EndDialog(id);
}

bool Dialog::OnMessage(int, uintptr_t, intptr_t, intptr_t&) { return false; }

bool Dialog::PaintControl(QWidget*, QPainter&) { return false; }

int Dialog::DefaultCommandId() const {
  for (const Control& c : controls_) {
    if (c.tmpl->kind == ControlKind::DefButton && c.widget->isEnabled()) return c.id();
  }
  return kIdOk;
}

int Dialog::Execute() { return Seam().RunDialog(*this); }

void Dialog::Open() {
  if (opened_) return;
  opened_ = true;
  ended_ = false;
  SetupWindow();
}

void Dialog::Create() {
  modeless_ = true;
  Open();
  show();
}

void Dialog::EndDialog(int result) {
  ended_ = true;
  result_ = result;
  if (isModal() && isVisible()) {
    done(result);
  } else if (modeless_ && isVisible()) {
    close();  // inside the dialog's own close, the close under way
  } else {
    hide();
  }
}

bool Dialog::event(QEvent* e) {
  if (e->type() == MessageEvent::EventType()) {
    auto* m = static_cast<MessageEvent*>(e);
    m->handled = OnMessage(m->message, m->wParam, m->lParam, m->result);
    return true;
  }
  return QDialog::event(e);
}

void Dialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    SendCommand(kIdCancel);
    return;
  }
  if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
    // Shift+F10 opens the focused control's pop-up menu, as the menu key does.
    if (QWidget* focus = focusWidget()) {
      const QPoint at = focus->rect().center();
      QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
      QApplication::sendEvent(focus, &menu);
    }
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // A button with the focus is pressed by Enter; otherwise Enter is the default command.
    if (auto* b = dynamic_cast<ButtonControl*>(focusWidget())) {
      Press(b->id());
    } else {
      SendCommand(DefaultCommandId());
    }
    return;
  }
  QDialog::keyPressEvent(e);
}

// The close box is Cancel, as Escape is, and the window closes once the dialog has ended.
void Dialog::closeEvent(QCloseEvent* e) {
  if (!ended_) SendCommand(kIdCancel);
  e->setAccepted(ended_);
}

// Qt's own Enter and Escape handling is replaced by the commands above.
void Dialog::reject() { SendCommand(kIdCancel); }
void Dialog::accept() { SendCommand(DefaultCommandId()); }

}  // namespace talvikko
