#pragma once
// The GEDCOM export: the whole database as a GEDCOM file for other genealogy programs, from
// source "TALVIK" to destination "PAF" in the ANSI character set. It walks the persons and
// then the families, skipping placeholders, and changes no data.

#include <filesystem>
#include <string>
#include <string_view>

#include "gedcom/GedcomFile.h"
#include "model/Database.h"
#include "model/Settings.h"

namespace talvikko {

// The file's bytes, each line ended by CR LF and at most 255 characters long before it: a
// longer value goes on over CONC lines. Names are written as "given /surname/", so that other
// programs find the surname. A data-quality mark other than the "0" of a new event is written
// also where there is no source to go with it, and the marriage's too, so that what was read
// from another program's file comes back. `todayText` goes into the header's DATE line, the
// file's name (as the file system spells it) in capitals into its FILE line.
std::string ExportGedcom(const Database& db, const Settings& settings, std::string_view todayText,
                         std::string_view fileName);

// Exports into the file at `path`, which the FILE line names.
WriteOutcome ExportGedcomFile(const Database& db, const Settings& settings, std::string_view todayText,
                              const std::filesystem::path& path);

}  // namespace talvikko
