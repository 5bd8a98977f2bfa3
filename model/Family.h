#pragma once
// One family: husband, wife and up to 36 ordered children (all by person number), the
// marriage event and the divorce date. In the stream: 41 header words, the marriage's
// 30-byte block, its place and source texts, and the 16-byte divorce date.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/EventRecord.h"
#include "model/FieldValue.h"
#include "model/FixedText.h"
#include "model/ObjectStream.h"

namespace talvikko {

inline constexpr int kMaxChildren = 36;

class Family final : public Streamable {
 public:
  static constexpr int kHeaderWords = 41;

  // A new family: no spouses, no children, a marriage with date "" and quality "0".
  explicit Family(int16_t number);

  int16_t number() const { return header_[kNumberWord]; }
  void SetNumber(int16_t number) { header_[kNumberWord] = number; }
  // A dissolved family's position holds a placeholder with number 0.
  bool IsPlaceholder() const { return number() == 0; }

  int16_t husband() const { return header_[kHusbandWord]; }
  void SetHusbandNumber(int16_t person) { header_[kHusbandWord] = person; }
  int16_t wife() const { return header_[kWifeWord]; }
  void SetWifeNumber(int16_t person) { header_[kWifeWord] = person; }

  // Positions 1..childCount hold the children's person numbers in display order.
  int16_t childCount() const { return header_[kChildCountWord]; }
  void SetChildCount(int16_t count) { header_[kChildCountWord] = count; }
  // Person number of child i (1-36); 0 for any other i.
  int16_t Child(int i) const;
  void SetChild(int i, int16_t person);
  // The 1-based position of the person among the children; 0 when not one of them.
  int ChildPosition(int16_t person) const;
  // Puts the person after the last child; false, changing nothing, with 36 children.
  bool AppendChild(int16_t person);

  EventRecord& marriage() { return marriage_; }
  const EventRecord& marriage() const { return marriage_; }
  void SetMarriageDate(std::string_view date) { marriage_.SetDate(date); }
  void SetMarriagePlace(std::string_view place) { marriage_.place.Set(place); }
  std::string_view divorceDate() const { return divorceDate_.text(); }
  void SetDivorceDate(std::string_view date) { divorceDate_.Set(date); }

  static constexpr uint16_t kTypeId = type_id::kFamily;
  uint16_t TypeId() const override { return kTypeId; }
  void Write(ObjectWriter& out) const override;
  // The fields after the type id; a child count outside 0-36 fails the stream.
  static std::unique_ptr<Family> Read(ObjectReader& in);

  friend bool operator==(const Family& a, const Family& b) {
    return a.header_ == b.header_ && a.marriage_ == b.marriage_ && a.divorceDate_ == b.divorceDate_;
  }

 private:
  static constexpr int kHusbandWord = 0;
  static constexpr int kWifeWord = 1;
  static constexpr int kChildCountWord = 2;
  static constexpr int kNumberWord = 3;
  static constexpr int kFirstChildWord = 4;

  std::array<int16_t, kHeaderWords> header_{};
  EventRecord marriage_;
  FixedText<EventRecord::kDateSize> divorceDate_;
};

// Sets one datum chosen by field code (the GEDCOM import, the marriage dialog). Returns false,
// changing nothing, when the code is not one of the table. Code 5 with 36 children does
// nothing; dates are cut to 15 characters and the quality to 1.
bool SetFamilyField(Family& family, int code, FieldValue value);

// The field codes of SetFamilyField.
namespace familyfield {
inline constexpr int kHusband = 1;
inline constexpr int kWife = 2;
inline constexpr int kNumber = 4;
inline constexpr int kChild = 5;  // after the children already there
inline constexpr int kMarriageDate = 30;
inline constexpr int kMarriagePlace = 31;
inline constexpr int kMarriageQuality = 32;
inline constexpr int kMarriageSource = 33;
inline constexpr int kMarriageSourceLine = 34;  // a further line of the source
inline constexpr int kDivorceDate = 35;
}  // namespace familyfield

}  // namespace talvikko
