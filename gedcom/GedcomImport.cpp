#include "gedcom/GedcomImport.h"

#include <memory>
#include <type_traits>

#include "gedcom/CrossReferences.h"
#include "gedcom/GedcomFile.h"
#include "gedcom/GedcomLine.h"
#include "gedcom/ImportFiller.h"
#include "platform/Codepage.h"

namespace talvikko {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <class List>
void AppendNewRecords(List& list, int count) {
  using Record = std::remove_reference_t<decltype(list.At(0))>;
  for (int i = 0; i < count; ++i) list.Append(std::make_unique<Record>(0));
}

void ReportProgress(const ImportCallbacks& callbacks, int done, int total) {
  if (callbacks.progress) callbacks.progress(done, total);
}

}  // namespace

ImportResult ImportGedcom(std::span<const uint8_t> bytes, const Settings& settings, const ImportCallbacks& callbacks) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  CharacterSet characterSet = CharacterSet::kAnsi;
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
    characterSet = CharacterSet::kUtf8;
  }

  ImportResult result;
  CrossReferences persons;
  CrossReferences families;
  std::string_view raw;
  for (LineReader lines(text); lines.Next(raw);) {
    const GedcomLine line = ParseGedcomLine(raw);
    if (line.tagCode == tag::kIndi) persons.Add(line.crossReference);
    if (line.tagCode == tag::kFam) families.Add(line.crossReference);
  }
  result.personCount = persons.count();
  result.familyCount = families.count();
  if (result.personCount > kMaxEntries || result.familyCount > kMaxEntries) {
    result.refused = true;
    return result;
  }
  AppendNewRecords(result.persons, result.personCount);
  AppendNewRecords(result.families, result.familyCount);

  const int total = result.personCount + result.familyCount;
  ReportProgress(callbacks, 0, total);
  ImportFiller filler(result, persons, families, settings, characterSet);
  for (LineReader lines(text); lines.Next(raw);) {
    const GedcomLine line = ParseGedcomLine(raw);
    if (line.IsBlank()) continue;
    const int done = filler.recordsDone();
    const bool handled = filler.Handle(line);
    if (filler.recordsDone() != done) ReportProgress(callbacks, filler.recordsDone(), total);
    if (handled) continue;
    result.unknownLines.emplace_back(raw);
    if (callbacks.unknownLine) callbacks.unknownLine(raw);
  }
  return result;
}

std::optional<ImportResult> ImportGedcomFile(const std::filesystem::path& path, const Settings& settings,
                                             const ImportCallbacks& callbacks) {
  const std::optional<GedcomText> text = ReadGedcomFile(path);
  if (!text) return std::nullopt;
  ImportResult result = ImportGedcom(text->bytes, settings, callbacks);
  result.readToEnd = text->readToEnd;
  return result;
}

std::string ImportedDatabaseName(std::string_view gedcomFileName) {
  std::size_t last = gedcomFileName.size();
  while (last > 0 && (static_cast<unsigned char>(gedcomFileName[last - 1]) & 0xC0) == 0x80) --last;
  if (last > 0) --last;  // the lead byte of the last character
  const std::string lastCharacter = Utf8ToAnsi(gedcomFileName.substr(last));
  const bool lowerCase = AnsiUpper(lastCharacter) != lastCharacter;
  return std::string(gedcomFileName.substr(0, last)) + (lowerCase ? "n" : "N");
}

bool AdoptImport(Database& db, ImportResult&& result, std::string_view gedcomFileName) {
  if (result.refused) return false;
  const ChangeBatch batch(db.observers);
  db.persons = std::move(result.persons);
  db.families = std::move(result.families);
  db.currentFileName = ImportedDatabaseName(gedcomFileName);
  // A file of that name is never replaced unasked: the first save then asks for a name.
  std::error_code error;
  db.hasFileName =
      std::filesystem::symlink_status(db.currentFileName, error).type() == std::filesystem::file_type::not_found;
  db.observers.Replaced();
  db.MarkChanged();
  db.observers.Named();
  return true;
}

}  // namespace talvikko
