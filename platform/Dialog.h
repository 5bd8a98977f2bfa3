#pragma once
// A dialog made from its template: the controls of the resource are created at their places
// (dialog units converted with the dialog font), the program's own control classes are
// attached by control id, and commands reach the dialog as (id, notification code).
// Modal dialogs run through the modal seam; modeless ones are shown as windows of their own.

#include <QDialog>
#include <QFont>
#include <QPainter>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/DialogTemplates.h"

namespace talvikko {

class Dialog : public QDialog {
  Q_OBJECT

 public:
  Dialog(QWidget* parent, std::string_view resourceName);
  // A dialog from a template that is not a resource of the program (tests).
  Dialog(QWidget* parent, const DialogTemplate& dialogTemplate);
  ~Dialog() override;

  const DialogTemplate& Template() const { return *template_; }
  std::string_view ResourceName() const { return template_->name; }
  // The font the dialog's controls are drawn in (Liberation Sans in the template's size).
  const QFont& DialogFont() const { return dialogFont_; }
  // Pixels of dialog units, with the dialog font's base units.
  QRect UnitsToPixels(int x, int y, int cx, int cy) const;

  // Runs the dialog modally through the modal seam; returns the end code.
  int Execute();
  // Makes the dialog a modeless window: set up and shown.
  void Create();
  // Sets the dialog up (once): what the window system does before a dialog is first shown.
  void Open();

  // Ends the dialog with its end code; a modeless one closes its window (and is freed when it
  // is to be freed on closing). A modeless dialog ends so, not with close(), which does
  // nothing inside the close that the close box began.
  void EndDialog(int result);
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

  // The first control with this id, or nullptr.
  QWidget* Item(int id) const;
  template <class T>
  T* ItemAs(int id) const { return dynamic_cast<T*>(Item(id)); }
  int ItemId(const QWidget* control) const;  // 0 when the widget is not a control of this dialog
  std::vector<int> ItemIds() const;          // in template order

  // Puts a control of the program in place of the template's control with this id, with the
  // same place, text and style; the constructor of a dialog attaches its controls.
  // make(parent, template) builds the widget.
  QWidget* Attach(int id, const std::function<QWidget*(QWidget* parent, const ControlTemplate&)>& make);
  template <class T, class... Args>
  T* AttachAs(int id, Args&&... args) {
    return static_cast<T*>(Attach(id, [&](QWidget* parent, const ControlTemplate& t) {
      return new T(parent, t, std::forward<Args>(args)...);
    }));
  }

  // Texts of controls in Windows ANSI bytes: edits, statics, buttons, the edit of a combo box.
  std::string ItemText(int id) const;
  void SetItemText(int id, std::string_view text);
  void EnableItem(int id, bool enable);
  bool IsItemEnabled(int id) const;
  void ShowItem(int id, bool show);
  // Check state of check boxes and radio buttons: 0 off, 1 on, 2 grayed.
  int CheckState(int id) const;
  void SetCheckState(int id, int state);
  // Checks radio button `check` and unchecks every other with an id from first to last.
  void CheckRadioButton(int first, int last, int check);
  // Which of the buttons with the ids first to last is checked, counted from 1; 0 for none.
  int CheckedPosition(int first, int last) const;
  void FocusItem(int id);

  // Delivers a command as a control or a menu sends it.
  void SendCommand(int id, int notifyCode = 0, uint32_t param = 0);
  // What a click on a push button does: the button's command to the dialog.
  void Press(int id);

  // Lets a dialog paint one of its statics or edits itself; false leaves the control's own
  // painting. DialogBase paints the controls with negative ids.
  virtual bool PaintControl(QWidget* control, QPainter& painter);

 protected:
  // After the controls exist and before the dialog is first shown.
  virtual void SetupWindow() {}
  // Commands from controls, menus and other windows. Ids 1 (Enter) and 2 (Escape, close box)
  // end the dialog with that id unless a dialog handles them.
  virtual void OnCommand(int id, int notifyCode, uint32_t param);
  // Private messages; return true when handled.
  virtual bool OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t& result);
  // The id that Enter sends: the default button's, else 1.
  int DefaultCommandId() const;

  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void accept() override;

 private:
  struct Control {
    const ControlTemplate* tmpl;
    QWidget* widget;  // the standard control, or the program's control attached in its place
    int id() const { return tmpl->id; }
  };

  void BuildControls();
  // The menu bar of a template that names a menu resource, above the controls.
  void BuildMenuBar();
  QRect ControlGeometry(const ControlTemplate& t, const QWidget& w) const;
  void NameControlsForAccessibility();

  const DialogTemplate* template_;
  QFont dialogFont_;
  int baseX_ = 6, baseY_ = 13;
  std::vector<Control> controls_;
  bool opened_ = false;
  bool modeless_ = false;  // made a window of its own by Create
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace talvikko
