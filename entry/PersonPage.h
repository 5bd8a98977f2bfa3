#pragma once
// One page of the person data dialog. The clipboard buttons of the address and notes pages
// act on the page's text field itself; everything else goes on to the dialog.

#include <string_view>

#include "dialogkit/DialogPage.h"

namespace talvikko {

class PersonPage : public DialogPage {
  Q_OBJECT
 public:
  PersonPage(Dialog& owner, std::string_view resourceName) : DialogPage(owner, resourceName) {}

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;
};

}  // namespace talvikko
