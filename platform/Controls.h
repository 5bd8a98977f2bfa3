#pragma once
// The standard controls that dialog templates are made of: statics, edits, buttons, check
// boxes, radio buttons, group boxes, list boxes, combo boxes and icons. Each knows its
// control id and style and reports to its dialog as the window system's controls do.
// The program's own controls derive from ControlBase too, so dialogs treat all alike.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/DialogTemplates.h"

namespace talvikko {

class Dialog;

class ControlBase {
 public:
  explicit ControlBase(const ControlTemplate& t) : tmpl_(t) {}
  virtual ~ControlBase() = default;

  int id() const { return tmpl_.id; }
  uint32_t controlStyle() const { return tmpl_.style; }
  const ControlTemplate& Template() const { return tmpl_; }

  // The control's text in Windows ANSI bytes (multi-line texts with CR LF).
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view ansi) = 0;
  // 0 off, 1 on, 2 grayed; controls without a check state give 0 and ignore the setting.
  virtual int CheckState() const { return 0; }
  virtual void SetCheckState(int) {}

 protected:
  // Sends the control's id with a notification code to the dialog that owns it.
  void Notify(const QWidget* self, int code) const;
  // The dialog that owns the control, or nullptr.
  static Dialog* OwningDialog(const QWidget* self);

 private:
  ControlTemplate tmpl_;
};

// A static: text (left, centred or right), black frame (style 7) or gray rectangle (style 8).
// A dialog may paint it itself (DialogBase paints statics with negative ids).
class StaticControl : public QWidget, public ControlBase {
  Q_OBJECT
 public:
  StaticControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override { return text_; }
  void SetText(std::string_view ansi) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::string text_;
};

// A single-line edit. The capacity is the number of bytes of its text buffer: the field
// accepts capacity - 1 characters.
class EditControl : public QLineEdit, public ControlBase {
  Q_OBJECT
 public:
  EditControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override;
  void SetText(std::string_view ansi) override;
  void SetCapacity(int capacity);
  // Whether the user changed the text since it was last set.
  bool IsModified() const { return isModified(); }
  void ClearModified() { setModified(false); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  // Typing a character a record cannot hold beeps and changes nothing.
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  // The first focus after a text was set, unless by a click, selects the text whole.
  void focusInEvent(QFocusEvent* e) override;

 private:
  void SelectAllFromTheBeginning();  // the caret at the beginning, so that stays in view
  bool selectOnFocus_ = false;
};

// A multi-line edit with word wrap; lines are separated by CR LF in its text. Like the single-line
// edit it accepts capacity - 1 characters: what does not fit of an insertion is left out, and
// the text already there stays whole.
class MultiLineEditControl : public QPlainTextEdit, public ControlBase {
  Q_OBJECT
 public:
  MultiLineEditControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override;
  void SetText(std::string_view ansi) override;
  void SetCapacity(int capacity);
  bool IsModified() const;
  void ClearModified();
  // The lines as the field shows them, soft line breaks of the word wrap included, joined with CR LF.
  std::string DisplayedLines() const;

 protected:
  // Typing a character a record cannot hold beeps and changes nothing; a paste or a drop has
  // such characters replaced, and the dialog says how many.
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void KeepWithinCapacity();

  int capacity_ = 0;
  int changeEnd_ = 0;  // where the text's last change ended
};

class ButtonControl : public QPushButton, public ControlBase {
  Q_OBJECT
 public:
  ButtonControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override;
  void SetText(std::string_view ansi) override;
};

class CheckBoxControl : public QCheckBox, public ControlBase {
  Q_OBJECT
 public:
  CheckBoxControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override;
  void SetText(std::string_view ansi) override;
  int CheckState() const override;
  void SetCheckState(int state) override;
};

class RadioButtonControl : public QRadioButton, public ControlBase {
  Q_OBJECT
 public:
  RadioButtonControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override;
  void SetText(std::string_view ansi) override;
  int CheckState() const override { return isChecked() ? 1 : 0; }
  void SetCheckState(int state) override { setChecked(state == 1); }
};

class GroupBoxControl : public QGroupBox, public ControlBase {
  Q_OBJECT
 public:
  GroupBoxControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override;
  void SetText(std::string_view ansi) override;
};

// A list box. Changes of the selection and double-clicks made by the user are reported
// (LBS_NOTIFY); changes made by the program are not, as with the window system's list boxes.
class ListBoxControl : public QListWidget, public ControlBase {
  Q_OBJECT
 public:
  ListBoxControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override;  // the selected line's text
  void SetText(std::string_view) override {}

  int AddString(std::string_view ansi);  // sorted in when the style asks for it; returns the index
  void ResetContent();
  int Count() const { return count(); }
  int Selection() const;                 // -1 when none
  void SetSelection(int index);          // -1 clears it
  std::string LineText(int index) const;
  void SetItemData(int index, intptr_t data);
  intptr_t ItemData(int index) const;
  // Scrolls so that the line is the topmost visible one.
  void SetTopIndex(int index);
  int TopIndex() const;
  // For a list with the tab-stop style: where the text after each tab character of a line
  // starts, in pixels from the start of the line's text.
  void SetTabStops(std::vector<int> stops);
};

// A combo box: a drop-down with an edit part (CBS_DROPDOWN) or a drop-down list.
class ComboBoxControl : public QComboBox, public ControlBase {
  Q_OBJECT
 public:
  ComboBoxControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override;
  void SetText(std::string_view ansi) override;

  int AddString(std::string_view ansi);
  void ResetContent();
  int Count() const { return count(); }
  // The chosen line. In an editable combo it is the line the edit part names: a name typed
  // or completed there counts at once, also when a button is pressed by its key and the
  // edit part keeps the focus; -1 when the edit names no line.
  int Selection() const;
  void SetSelection(int index);
  std::string LineText(int index) const;
};

// An icon resource shown at its place.
class IconControl : public QLabel, public ControlBase {
  Q_OBJECT
 public:
  IconControl(QWidget* parent, const ControlTemplate& t);
  std::string Text() const override { return std::string(Template().text); }
  void SetText(std::string_view) override {}
};

// The standard control for a template entry.
QWidget* MakeStandardControl(QWidget* parent, const ControlTemplate& t);

// A label's text as screen readers give it: without the "&" that marks its mnemonic.
QString AccessibleLabel(std::string_view ansi);

}  // namespace talvikko
