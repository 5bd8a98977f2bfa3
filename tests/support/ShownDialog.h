#pragma once
// A modeless dialog that a test opens as its command does: made, set up from its template and
// the state, shown, and settled; the test's pointer owns it until the test lets it go.

#include <memory>
#include <utility>

#include "tests/support/Settle.h"

namespace talvikko::test {

template <class DialogClass, class... Arguments>
DialogClass& OpenShown(std::unique_ptr<DialogClass>& dialog, Arguments&&... arguments) {
  dialog = std::make_unique<DialogClass>(std::forward<Arguments>(arguments)...);
  dialog->Open();
  dialog->show();
  Settle();
  return *dialog;
}

}  // namespace talvikko::test
