/*
 * Passes changes on to the record operations and reports them to the database. Where the operation
 * answers true or false, only true marks the database changed; the two event setters mark it on
 * every call, even if the text stays the same.
 */
#include "model/Changes.h"

#include "model/Links.h"

namespace talvikko {
namespace {

// The record operation's answer, with the database marked changed when it changed something.
bool Marked(Database& db, bool changed) {
  if (changed) db.MarkChanged();
  return changed;
}

template <class Record, class List>
Record* AppendNumbered(Database& db, List& list, std::unique_ptr<Record> record) {
  // The number is the place counted from 1, so it is set before the list grows: after 4 records
  // the new one gets 5.
  record->SetNumber(static_cast<int16_t>(list.count() + 1));
  // The pointer is taken before the move, after which `record` can no longer be relied on.
  Record* added = record.get();
  if (!list.Append(std::move(record))) return nullptr;
  db.MarkChanged();
  return added;
}

}  // namespace

bool SetPersonField(Database& db, Person& person, int code, FieldValue value) {
  // Without the database argument this picks the record operation, not this function again.
  return Marked(db, SetPersonField(person, code, value));
}

bool SetFamilyField(Database& db, Family& family, int code, FieldValue value) {
  return Marked(db, SetFamilyField(family, code, value));
}

bool SetHusband(Database& db, Person& person, Family& family, UserPrompts& prompts) {
  return Marked(db, SetHusband(person, family, prompts));
}

bool SetWife(Database& db, Person& person, Family& family, UserPrompts& prompts) {
  return Marked(db, SetWife(person, family, prompts));
}

bool AddChild(Database& db, Person& person, Family& family) { return Marked(db, AddChild(person, family)); }

void SetEventSource(Database& db, EventRecord& event, std::string_view source) {
  event.source.Set(source);
  db.MarkChanged();
}

void SetEventQuality(Database& db, EventRecord& event, std::string_view quality) {
  event.SetQuality(quality);
  db.MarkChanged();
}

Person* AppendPerson(Database& db, std::unique_ptr<Person> person) {
  return AppendNumbered(db, db.persons, std::move(person));
}

Family* AppendFamily(Database& db, std::unique_ptr<Family> family) {
  return AppendNumbered(db, db.families, std::move(family));
}

}  // namespace talvikko
