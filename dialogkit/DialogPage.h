#pragma once
// One page of a dialog with pages (the person data dialog, the general setup): a child dialog
// on a light gray background in the page area of its owner, only one page shown at a time.
// Its controls' commands, Enter and Escape go on to the owner unless the page handles them.

#include <string_view>
#include <vector>

#include "dialogkit/DialogBase.h"

namespace talvikko {

class DialogPage : public DialogBase {
  Q_OBJECT
 public:
  DialogPage(Dialog& owner, std::string_view resourceName);

  // The page's controls with the tab-stop style, in template order.
  std::vector<QWidget*> TabStops() const;
  // Gives the focus to the first control of the page that takes it.
  void FocusFirst();

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  Dialog& owner() const { return owner_; }

 private:
  Dialog& owner_;
};

}  // namespace talvikko
