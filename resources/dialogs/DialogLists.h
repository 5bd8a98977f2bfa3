/*
 * Connects the dialog templates to whoever looks them up by gathering the lists of ten subsystems
 * behind one function. Each accessor returns a reference to a list, and AllDialogLists collects
 * the addresses of those lists without copying a template.
 */
#pragma once
// The dialog templates of each subsystem; FindDialog searches all of them.

#include <vector>

#include "resources/DialogTemplates.h"

namespace talvikko {

const std::vector<DialogTemplate>& ShellDialogs();
const std::vector<DialogTemplate>& InstallerDialogs();
const std::vector<DialogTemplate>& DatesDialogs();
const std::vector<DialogTemplate>& EntryDialogs();
const std::vector<DialogTemplate>& GedcomDialogs();
const std::vector<DialogTemplate>& TreeDialogs();
const std::vector<DialogTemplate>& FamilyDialogs();
const std::vector<DialogTemplate>& StatisticsDialogs();
const std::vector<DialogTemplate>& SetupDialogs();
const std::vector<DialogTemplate>& PrintoutDialogs();

// A subsystem declared above but left out here is not reached through this function. The pointers
// need lists that outlive the call, so an accessor must not return a temporary.
inline std::vector<const std::vector<DialogTemplate>*> AllDialogLists() {
  return {&ShellDialogs(), &InstallerDialogs(), &DatesDialogs(), &EntryDialogs(),
          &GedcomDialogs(), &TreeDialogs(), &FamilyDialogs(), &StatisticsDialogs(),
          &SetupDialogs(), &PrintoutDialogs()};
}

}  // namespace talvikko
