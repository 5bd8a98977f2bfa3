#pragma once
// The user's preferences (type id 1002, 329 bytes in the stream): what trees show, the print
// fonts, the printout choices, backup, automatic saving and opening, the main window's
// place, the free fields' labels and GEDCOM meanings, the sort order and the date format.
// Flags are bytes 0/1 in the stream; any other byte reads as on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "model/FixedText.h"
#include "model/ObjectStream.h"
#include "platform/LogFont.h"

namespace talvikko {

// Flag i (1-16) at index i - 1: the tree shows display item i; flag 16 is the spouses.
using TreeItemFlags = std::array<bool, 16>;

struct WindowRect {
  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct Settings final : Streamable {
  static constexpr std::size_t kRecordSize = 329;
  static constexpr std::size_t kAutoOpenFileSize = 41;  // at most 40 characters
  static constexpr std::size_t kLabelSize = 16;         // at most 15 characters

  // A new record holds the installation values.
  Settings();

  // Sets 1-3: ancestor, descendant and combination tree; set 4 is not used.
  std::array<TreeItemFlags, 4> treeItems{};
  LogFont treePrintFont;
  LogFont printoutFont;
  // The "Data in lists :" choices of the printout selection, 1 = chosen.
  std::array<int16_t, 16> printoutItems{};
  bool useBackup = false;
  bool autoSave = false;
  bool autoOpen = false;
  // Flag n (1-10) at index n - 1: 1 tree, 2 printout, 3 statistics windows open full size.
  std::array<bool, 10> fullSizeWindows{};
  static constexpr std::size_t kFullSizeTreeWindows = 0;
  static constexpr std::size_t kFullSizePrintoutWindows = 1;
  static constexpr std::size_t kFullSizeStatisticsWindows = 2;
  std::array<uint8_t, 3> reserved1{};
  FixedText<kAutoOpenFileSize> autoOpenFile;
  WindowRect mainWindowRect;
  std::array<FixedText<kLabelSize>, 3> freeFieldLabels;
  int16_t sortOrder = 0;
  // For free fields 1-3 the GEDCOM meaning: 0 not used, 1 CAUS ... 7 EDUC.
  std::array<int16_t, 3> freeFieldTags{};
  int16_t dateFormat = 0;
  std::array<uint8_t, 10> reserved2{};

  // Tree kind 1-4.
  TreeItemFlags& TreeItems(int kind) { return treeItems.at(static_cast<std::size_t>(kind - 1)); }
  const TreeItemFlags& TreeItems(int kind) const { return treeItems.at(static_cast<std::size_t>(kind - 1)); }
  std::string_view AutoOpenFile() const { return autoOpenFile.text(); }
  void SetAutoOpenFile(std::string_view name) { autoOpenFile.Set(name); }
  // Free field 1-3.
  std::string_view FreeFieldLabel(int field) const { return freeFieldLabels.at(static_cast<std::size_t>(field - 1)).text(); }
  void SetFreeFieldLabel(int field, std::string_view label) { freeFieldLabels.at(static_cast<std::size_t>(field - 1)).Set(label); }

  std::array<uint8_t, kRecordSize> ToBytes() const;
  static Settings FromBytes(std::span<const uint8_t, kRecordSize> bytes);

  static constexpr uint16_t kTypeId = type_id::kSettings;
  uint16_t TypeId() const override { return kTypeId; }
  void Write(ObjectWriter& out) const override;
  // Installation values, then as many of the 329 bytes as the stream still holds: a shorter
  // record of an earlier version keeps the installation values for the rest.
  static std::unique_ptr<Settings> Read(ObjectReader& in);

  friend bool operator==(const Settings& a, const Settings& b) { return a.ToBytes() == b.ToBytes(); }
};

// Every field back to its installation value; the free-field labels come from the string
// table at this moment.
void ApplyDefaults(Settings& settings);

// The first free field (1-3) whose GEDCOM meaning is the tag (1-7); none for no such field.
std::optional<int> FreeFieldWithTag(const Settings& settings, int tag);

}  // namespace talvikko
