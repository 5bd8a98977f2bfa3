/*
 * Turns a GEDCOM file's bytes into an ImportResult and later moves that result into the database.
 * ImportGedcom decodes the bytes, refuses what it cannot use, indexes the records, appends that
 * many new ones and then lets an ImportFiller take the logical lines one after another. The
 * database itself changes only in AdoptImport.
 */
#include "gedcom/GedcomImport.h"

#include <memory>
#include <type_traits>

#include "gedcom/GedcomFile.h"
#include "gedcom/ImportFiller.h"
#include "gedcom/LogicalLines.h"
#include "gedcom/RecordIndex.h"
#include "gedcom/TextEncoding.h"
#include "platform/Codepage.h"

namespace talvikko {
namespace {

template <class List>
void AppendNewRecords(List& list, int count) {
  using Record = std::remove_reference_t<decltype(list.At(0))>;
  for (int i = 0; i < count; ++i) list.Append(std::make_unique<Record>(0));
}

// A GEDCOM file begins with a level-0 HEAD line (blank lines passed over).
bool BeginsWithHeader(std::string_view text) {
  LogicalLine first;
  return LogicalLineReader(text).Next(first) && first.line.level == 0 && first.line.tagCode == tag::kHead;
}

}  // namespace

ImportResult ImportGedcom(std::span<const uint8_t> bytes, const Settings& settings, const ImportCallbacks& callbacks) {
  ImportResult result;
  const DecodedText decoded(bytes);
  if (decoded.encoding() == Encoding::kUtf32) {
    result.refusal = Refusal::kUnreadableEncoding;
    return result;
  }
  const std::string_view text = decoded.text();
  if (!BeginsWithHeader(text)) {
    result.refusal = Refusal::kNotGedcom;
    return result;
  }

  const DeclaredCharacterSet characterSet(decoded.setOfTheBytes());
  const RecordIndex index = IndexRecords(text, characterSet);
  result.personCount = index.persons.count();
  result.familyCount = index.families.count();
  // Checked before any record is made: exactly kMaxEntries of either kind still passes, one more
  // refuses the file.
  if (result.personCount > kMaxEntries || result.familyCount > kMaxEntries) {
    result.refusal = Refusal::kTooManyRecords;
    return result;
  }
  AppendNewRecords(result.persons, result.personCount);
  AppendNewRecords(result.families, result.familyCount);

  if (callbacks.progress) callbacks.progress(0, result.personCount + result.familyCount);
  ImportFiller filler(result, index, settings, characterSet, callbacks);
  LogicalLine line;
  for (LogicalLineReader lines(text); lines.Next(line);) filler.Take(line);
  return result;
}

std::optional<ImportResult> ImportGedcomFile(const std::filesystem::path& path, const Settings& settings,
                                             const ImportCallbacks& callbacks) {
  const std::optional<GedcomText> text = ReadGedcomFile(path);
  if (!text) return std::nullopt;
  ImportResult result = ImportGedcom(text->bytes, settings, callbacks);
  // ImportGedcom is given only the bytes and leaves readToEnd at true, so the reader's finding is
  // carried over here.
  result.readToEnd = text->readToEnd;
  return result;
}

std::string ImportedDatabaseName(std::string_view gedcomFileName) {
  // Steps back over UTF-8 continuation bytes to find where the last character starts: a name
  // ending in the bytes C3 A4 loses both, one ending in "d" loses a single byte.
  std::size_t last = gedcomFileName.size();
  while (last > 0 && (static_cast<unsigned char>(gedcomFileName[last - 1]) & 0xC0) == 0x80) --last;
  if (last > 0) --last;  // the lead byte of the last character
  const std::string lastCharacter = Utf8ToAnsi(gedcomFileName.substr(last));
  const bool lowerCase = AnsiUpper(lastCharacter) != lastCharacter;
  return std::string(gedcomFileName.substr(0, last)) + (lowerCase ? "n" : "N");
}

bool AdoptImport(Database& db, ImportResult&& result, std::string_view gedcomFileName) {
  if (result.refused()) return false;
  const ChangeBatch batch(db.observers);
  db.persons = std::move(result.persons);
  db.families = std::move(result.families);
  db.currentFileName = ImportedDatabaseName(gedcomFileName);
  // A file of that name is never replaced unasked: the first save then asks for a name.
  std::error_code error;
  // The link itself is examined, so a dangling one counts as taken; a failed query gives a type
  // other than not_found and so also leaves hasFileName false.
  db.hasFileName =
      std::filesystem::symlink_status(db.currentFileName, error).type() == std::filesystem::file_type::not_found;
  // Observers are told only now, with records and name already in place, so that what they read is
  // the new database.
  db.observers.Replaced();
  db.MarkChanged();
  db.observers.Named();
  return true;
}

}  // namespace talvikko
