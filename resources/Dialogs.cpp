/*
 * Finds a dialog template by name, searching the lists of AllDialogLists in order; the first match
 * is returned.
 */
#include "resources/DialogTemplates.h"

#include "resources/ResourceName.h"
#include "resources/dialogs/DialogLists.h"

namespace talvikko {

const DialogTemplate* FindDialog(std::string_view name) {
  for (const auto* list : AllDialogLists()) {
    for (const auto& d : *list) {
      if (SameResourceName(d.name, name)) return &d;
    }
  }
  return nullptr;
}

}  // namespace talvikko
