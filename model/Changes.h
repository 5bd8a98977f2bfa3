#pragma once
// The changes the windows make to the records of a database. Each goes through the record
// operation of the same name and, when it changed something, marks the database changed,
// which sets dataChanged and tells the database's observers (once, at the end of a
// ChangeBatch). The record operations themselves serve records that are not yet any
// database's (the GEDCOM import, the test builders).

#include <memory>
#include <string_view>

#include "model/Database.h"
#include "model/EventRecord.h"
#include "model/UserPrompts.h"

namespace talvikko {

bool SetPersonField(Database& db, Person& person, int code, FieldValue value);
bool SetFamilyField(Database& db, Family& family, int code, FieldValue value);
bool SetHusband(Database& db, Person& person, Family& family, UserPrompts& prompts);
bool SetWife(Database& db, Person& person, Family& family, UserPrompts& prompts);
bool AddChild(Database& db, Person& person, Family& family);

// The source text and the data-quality mark of an event of a person or of a marriage.
void SetEventSource(Database& db, EventRecord& event, std::string_view source);
void SetEventQuality(Database& db, EventRecord& event, std::string_view quality);

// A new record made apart (PersonList::NextRecord) enters its collection, numbered for its
// place; none when the collection is full, and the record is then destroyed.
Person* AppendPerson(Database& db, std::unique_ptr<Person> person);
Family* AppendFamily(Database& db, std::unique_ptr<Family> family);

}  // namespace talvikko
