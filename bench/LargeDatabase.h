#pragma once
// A large database for the benchmarks: persons with names, occupations, notes and events with
// places, sources and quality marks; families of two spouses with marriage data; every person
// from the fifth on a child, four to a family.

#include <memory>
#include <string>

#include "model/Database.h"
#include "model/Links.h"

namespace talvikko {

inline void SetBenchEvent(Person& p, int event, int n) {
  p.Event(event).SetDate(std::to_string(1 + n % 28) + "." + std::to_string(1 + n % 12) + "." +
                         std::to_string(1700 + n % 300));
  p.Event(event).place.Set("Parish " + std::to_string(n % 500));
  p.Event(event).source.Set("Parish register " + std::to_string(n % 90) + "\r\npage " + std::to_string(n % 400));
  p.Event(event).SetQuality(std::to_string(n % 4));
}

// Spouses 2f-1 and 2f make family f. `families` must be at least a quarter of `persons`.
inline std::unique_ptr<Database> MakeLargeDatabase(int persons, int families) {
  auto db = std::make_unique<Database>();
  for (int n = 1; n <= persons; ++n) {
    auto p = std::make_unique<Person>(static_cast<int16_t>(n));
    p->SetSex(n % 2);
    p->Slot(kSlotName).Set("Given" + std::to_string(n) + " Surname" + std::to_string(n % 700));
    p->Slot(kSlotOccupation).Set("Farmer");
    p->Slot(kSlotNotes).Set("Notes of person " + std::to_string(n) + "\r\nsecond line of the notes\r\n\r\nlast line");
    SetBenchEvent(*p, kBirth, n);
    if (n % 3 == 0) SetBenchEvent(*p, kDeath, n + 7);
    db->persons.Append(std::move(p));
  }
  for (int f = 1; f <= families; ++f) {
    auto family = std::make_unique<Family>(static_cast<int16_t>(f));
    family->SetHusbandNumber(static_cast<int16_t>(2 * f - 1));
    family->SetWifeNumber(static_cast<int16_t>(2 * f));
    family->SetMarriageDate("1." + std::to_string(1 + f % 12) + "." + std::to_string(1720 + f % 280));
    family->SetMarriagePlace("Church " + std::to_string(f % 300));
    family->marriage().source.Set("Marriage book " + std::to_string(f % 50) + "\r\nentry " + std::to_string(f));
    db->families.Append(std::move(family));
    AddMarriage(db->persons.At(static_cast<std::size_t>(2 * f - 2)), static_cast<int16_t>(f));
    AddMarriage(db->persons.At(static_cast<std::size_t>(2 * f - 1)), static_cast<int16_t>(f));
  }
  for (int n = 5; n <= persons; ++n)
    AddChild(db->persons.At(static_cast<std::size_t>(n - 1)), db->families.At(static_cast<std::size_t>((n - 1) / 4 - 1)));
  return db;
}

}  // namespace talvikko
