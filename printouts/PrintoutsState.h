#pragma once
// What the printouts keep for the whole run: the print context that the starters of a
// printout fill and that the preview and the text file use, the print list it refers to,
// whether a printout window is open, and the name last chosen for a text file.

#include <memory>
#include <string>

#include "printouts/PrintContext.h"
#include "printouts/PrintList.h"

namespace talvikko {

struct PrintoutsState {
  // The layouts read the records and settings through the context.
  PrintoutsState(const Database& db, const Settings& settings, std::string todayText) {
    context.db = &db;
    context.settings = &settings;
    context.todayText = std::move(todayText);
  }

  // Replaces the print list (the previous one and its items are discarded).
  void SetPrintList(std::unique_ptr<PrintList> list) {
    context.printList = list.get();
    printList = std::move(list);
  }
  void DiscardPrintList() { SetPrintList(nullptr); }

  PrintContext context;
  std::unique_ptr<PrintList> printList;
  bool windowOpen = false;
  std::string textFileName = "*.txt";
};

}  // namespace talvikko
