/*
 * Holds the installation values of the preferences and converts them to and from a fixed record of
 * 329 bytes. ToBytes and FromBytes go through the fields in the same order, and that order is the
 * file format. Stream reading and writing both pass through this byte form, as does comparison, so
 * a field left out of ToBytes would be neither saved nor noticed as changed.
 */
#include "model/Settings.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

template <std::size_t N>
void WriteFlags(ObjectWriter& out, const std::array<bool, N>& flags) {
  for (bool flag : flags) out.Byte(flag ? 1 : 0);
}

template <std::size_t N>
void ReadFlags(ObjectReader& in, std::array<bool, N>& flags) {
  for (bool& flag : flags) flag = in.Byte() != 0;
}

LogFont ReadFont(ObjectReader& in) {
  // first gives the span the fixed length in its type that FromBytes is called with.
  return LogFont::FromBytes(in.Bytes(LogFont::kStreamSize).first<LogFont::kStreamSize>());
}

}  // namespace

// Every new Settings loads the label texts, so the string table must be usable before one is made,
// even one that is about to be overwritten from a file.
Settings::Settings() { ApplyDefaults(*this); }

// Also works on a record already in use, so each field has to be set here: the initial values in
// the class do not apply again.
void ApplyDefaults(Settings& s) {
  for (TreeItemFlags& set : s.treeItems) {
    set.fill(false);
    set[0] = set[1] = set[5] = true;  // name, birth date, death date
  }
  s.treePrintFont = LogFont::Make(-42, 400, "ARIAL");
  s.printoutFont = s.treePrintFont;
  s.printoutItems.fill(0);
  s.useBackup = s.autoSave = s.autoOpen = false;
  s.fullSizeWindows.fill(false);
  s.reserved1.fill(0);
  s.SetAutoOpenFile("");
  s.mainWindowRect = {60, 60, 560, 310};
  // The three labels have consecutive text ids, with field 1 at kFirstFreeFieldLabel itself.
  for (int field = 1; field <= 3; ++field) s.SetFreeFieldLabel(field, LoadText(text_id::kFirstFreeFieldLabel + field - 1));
  s.sortOrder = 1;
  s.freeFieldTags.fill(0);
  s.dateFormat = 0;
  s.reserved2.fill(0);
}

std::array<uint8_t, Settings::kRecordSize> Settings::ToBytes() const {
  ObjectWriter out;
  for (const TreeItemFlags& set : treeItems) WriteFlags(out, set);
  out.Bytes(treePrintFont.ToBytes());
  out.Bytes(printoutFont.ToBytes());
  for (int16_t item : printoutItems) out.Int16(item);
  for (bool flag : {useBackup, autoSave, autoOpen}) out.Byte(flag ? 1 : 0);
  WriteFlags(out, fullSizeWindows);
  out.Bytes(reserved1);
  autoOpenFile.Write(out);
  for (int16_t word : {mainWindowRect.left, mainWindowRect.top, mainWindowRect.right, mainWindowRect.bottom})
    out.Int16(word);
  for (const auto& label : freeFieldLabels) label.Write(out);
  out.Int16(sortOrder);
  for (int16_t tag : freeFieldTags) out.Int16(tag);
  out.Int16(dateFormat);
  out.Bytes(reserved2);

  const std::vector<uint8_t> written = out.Take();
  std::array<uint8_t, kRecordSize> bytes{};
  // The copy runs for the length written, so the fields together must not exceed kRecordSize. A
  // new field needs a larger size and a matching read in FromBytes.
  std::copy(written.begin(), written.end(), bytes.begin());
  return bytes;
}

Settings Settings::FromBytes(std::span<const uint8_t, kRecordSize> bytes) {
  ObjectReader in(bytes);
  Settings s;
  for (TreeItemFlags& set : s.treeItems) ReadFlags(in, set);
  s.treePrintFont = ReadFont(in);
  s.printoutFont = ReadFont(in);
  for (int16_t& item : s.printoutItems) item = in.Int16();
  s.useBackup = in.Byte() != 0;
  s.autoSave = in.Byte() != 0;
  s.autoOpen = in.Byte() != 0;
  ReadFlags(in, s.fullSizeWindows);
  in.ReadInto(s.reserved1);
  s.autoOpenFile.Read(in);
  s.mainWindowRect.left = in.Int16();
  s.mainWindowRect.top = in.Int16();
  s.mainWindowRect.right = in.Int16();
  s.mainWindowRect.bottom = in.Int16();
  for (auto& label : s.freeFieldLabels) label.Read(in);
  s.sortOrder = in.Int16();
  for (int16_t& tag : s.freeFieldTags) tag = in.Int16();
  s.dateFormat = in.Int16();
  in.ReadInto(s.reserved2);
  return s;
}

void Settings::Write(ObjectWriter& out) const { out.Bytes(ToBytes()); }

// Lays the bytes present over a full default record before decoding. With 300 bytes left in the
// stream, bytes 0 to 299 come from it and 300 to 328 stay at the installation values. Because it
// takes whatever remains, up to 329 bytes, a short record is recognised only at the end of the
// stream.
std::unique_ptr<Settings> Settings::Read(ObjectReader& in) {
  std::array<uint8_t, kRecordSize> bytes = Settings().ToBytes();
  const auto present = in.Bytes(std::min(in.remaining(), kRecordSize));
  std::copy(present.begin(), present.end(), bytes.begin());
  return std::make_unique<Settings>(FromBytes(bytes));
}

std::optional<int> FreeFieldWithTag(const Settings& settings, int tag) {
  // 0 marks an unused free field, so without this test a search for 0 would return the first
  // unused one.
  if (tag <= 0) return std::nullopt;
  // The lowest field wins when several share a meaning: tags 0, 3, 3 give field 2 for tag 3.
  for (int field = 1; field <= 3; ++field)
    if (settings.freeFieldTags[static_cast<std::size_t>(field - 1)] == tag) return field;
  return std::nullopt;
}

// Has to run before ReadProfile is given the same StreamTypes.
void RegisterSettingsType(StreamTypes& types) {
  types.Register(Settings::kTypeId,
                 [](ObjectReader& in, const StreamTypes&) -> std::unique_ptr<Streamable> { return Settings::Read(in); });
}

}  // namespace talvikko
