#pragma once
// The family database of a run: the two collections and the state of the file they come
// from. The program keeps one; tests make their own.

#include <string>

#include "model/DatabaseObserver.h"
#include "model/RecordList.h"

namespace talvikko {

inline constexpr const char* kNoFileName = "NONAME.GEN";

struct Database {
  PersonList persons;
  FamilyList families;
  std::string currentFileName = kNoFileName;  // a full path, case kept
  // currentFileName was opened, saved or chosen; without it, a name other than NONAME.GEN is
  // one an import proposed while another file has it.
  bool hasFileName = false;
  bool dataChanged = false;  // memory differs from the file
  // The views of this database; see DatabaseObserver.h.
  DatabaseObservers observers;

  // What every change of records ends with: dataChanged is set and the observers hear of it.
  void MarkChanged() {
    dataChanged = true;
    observers.Changed();
  }
};

// The record at the 1-based number (which may be a placeholder); none for 0 and for a
// number beyond the collection.
Person* PersonByNumber(Database& db, int number);
const Person* PersonByNumber(const Database& db, int number);
Family* FamilyByNumber(Database& db, int number);
const Family* FamilyByNumber(const Database& db, int number);

// The same, but none also for a placeholder: the record of a person or family that exists.
Person* LivePersonByNumber(Database& db, int number);
const Person* LivePersonByNumber(const Database& db, int number);
Family* LiveFamilyByNumber(Database& db, int number);
const Family* LiveFamilyByNumber(const Database& db, int number);

}  // namespace talvikko
