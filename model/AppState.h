#pragma once
// What the program keeps for the whole run, apart from its windows and the printer: the
// database and its file state, the settings, the registered record types, today's date, the
// month names and the function-key texts. The program keeps one; tests make their own.

#include <array>
#include <filesystem>
#include <string>

#include "dates/DateRules.h"
#include "model/Database.h"
#include "model/ObjectStream.h"
#include "model/Profile.h"
#include "model/Settings.h"

namespace talvikko {

struct AppState {
  Database db;
  Settings settings;
  StreamTypes streamTypes;

  // Given to the help engine without a directory.
  std::string helpFileName = "TALVIKEN.HLP";
  // The system date at start-up, as day, month name and year ("22 Mar 1955").
  std::string todayText;
  // The month names and the year of the system date at start-up, for every date check.
  DateRules dateRules;
  // Slots 1-12 of the texts that F1-F8 put into entry fields; empty at start-up, never saved.
  std::array<std::string, 12> functionKeyTexts;
  // The profile file: "sukuprof.dat" in the current directory.
  std::filesystem::path profilePath = kProfileFileName;
};

// The date text of the program: day without leading zero, month name, year.
std::string MakeTodayText(int year, int month, int day);

}  // namespace talvikko
