#pragma once
// One page of the person data dialog: a child dialog on a light gray background in the page
// area of its owner. Its controls' commands, Enter and Escape go on to the owner; the
// clipboard buttons of the address and notes pages act on the page's text field itself.

#include <string_view>
#include <vector>

#include "dialogkit/DialogBase.h"

namespace talvikko {

class PersonPage : public DialogBase {
  Q_OBJECT
 public:
  // The text field of the address and notes pages.
  static constexpr int kTextField = 101;

  PersonPage(Dialog& owner, std::string_view resourceName);

  // The page's controls with the tab-stop style, in template order.
  std::vector<QWidget*> TabStops() const;
  // Gives the focus to the first control of the page that takes it.
  void FocusFirst();

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  Dialog& owner_;
};

}  // namespace talvikko
