#include "dialogkit/AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "dialogkit/ColourBox.h"
#include "dialogkit/DialogPage.h"
#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/ImageRadioButton.h"
#include "dialogkit/PaintedText.h"
#include "dialogkit/RadioGroup.h"
#include "platform/Controls.h"
#include "platform/DeviceContext.h"
#include "platform/TextCodec.h"

namespace talvikko {
namespace {

// An image check box or radio button; state 2 (grayed) reads as a mixed check.
class ImageButtonAccessible : public QAccessibleWidget {
 public:
  ImageButtonAccessible(ImageButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->GetState() == 1;
    s.checkStateMixed = Button()->GetState() == 2;
    return s;
  }

  QStringList actionNames() const override {
    if (!widget()->isEnabled()) return {};
    return role() == QAccessible::CheckBox ? QStringList{pressAction(), toggleAction()} : QStringList{pressAction()};
  }

  // Pressing is what a click does: a check box flips, a radio button is chosen.
  void doAction(const QString& action) override {
    if (!widget()->isEnabled() || (action != pressAction() && action != toggleAction())) return;
    Button()->Click();
  }

 private:
  ImageButton* Button() const { return static_cast<ImageButton*>(widget()); }
};

// A colour box: its name is the widget's, its description and value its colour.
class ColourBoxAccessible : public QAccessibleWidget {
 public:
  explicit ColourBoxAccessible(ColourBox* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description || t == QAccessible::Value) {
      const auto* box = static_cast<const ColourBox*>(widget());
      return QString::fromLatin1(PaletteColourName(box->ShownColour()).data(),
                                 static_cast<qsizetype>(PaletteColourName(box->ShownColour()).size()));
    }
    return QAccessibleWidget::text(t);
  }
};

// A painted static reads as its text; a painted display field as a read-only field whose
// value is its text.
class PaintedTextAccessible : public QAccessibleWidget {
 public:
  PaintedTextAccessible(PaintedText* text, bool field)
      : QAccessibleWidget(text, field ? QAccessible::EditableText : QAccessible::StaticText) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return FromAnsi(static_cast<const PaintedText*>(widget())->Text());
    return QAccessibleWidget::text(t);
  }
};

// A static of a template: a text reads as its text; a frame or rectangle is a border.
class StaticAccessible : public QAccessibleWidget {
 public:
  explicit StaticAccessible(StaticControl* label)
      : QAccessibleWidget(label, label->Text().empty() ? QAccessible::Border : QAccessible::StaticText) {}
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* box = qobject_cast<ImageCheckBox*>(object)) return new ImageButtonAccessible(box, QAccessible::CheckBox);
  if (auto* radio = qobject_cast<ImageRadioButton*>(object))
    return new ImageButtonAccessible(radio, QAccessible::RadioButton);
  if (auto* colour = qobject_cast<ColourBox*>(object)) return new ColourBoxAccessible(colour);
  if (auto* edit = qobject_cast<PaintedEdit*>(object)) return new PaintedTextAccessible(edit, true);
  if (auto* label = qobject_cast<PaintedStatic*>(object)) return new PaintedTextAccessible(label, false);
  if (auto* group = qobject_cast<RadioGroup*>(object)) return new QAccessibleWidget(group, QAccessible::Grouping);
  if (auto* page = qobject_cast<DialogPage*>(object)) return new QAccessibleWidget(page, QAccessible::PropertyPage);
  if (auto* label = qobject_cast<StaticControl*>(object)) return new StaticAccessible(label);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void NotifyCheckedChanged(QWidget* control) {
  QAccessible::State changed;
  changed.checked = true;
  changed.checkStateMixed = true;
  QAccessibleStateChangeEvent event(control, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace talvikko
