/*
 * Keeps a family's numbers in one array of header words, so that the stream can take and give them
 * as a block. Read must take the fields in the order Write puts them.
 */
#include "model/Family.h"

namespace talvikko {

Family::Family(int16_t number) { header_[kNumberWord] = number; }

int16_t Family::Child(int i) const {
  // Positions count from 1: child 1 is word 4 and child 36 is word 39 of the 41.
  return (i >= 1 && i <= kMaxChildren) ? header_[kFirstChildWord + i - 1] : 0;
}

void Family::SetChild(int i, int16_t person) {
  if (i >= 1 && i <= kMaxChildren) header_[kFirstChildWord + i - 1] = person;
}

int Family::ChildPosition(int16_t person) const {
  for (int i = 1; i <= childCount(); ++i)
    if (Child(i) == person) return i;
  return 0;
}

bool Family::AppendChild(int16_t person) {
  if (childCount() >= kMaxChildren) return false;
  const int position = childCount() + 1;
  SetChild(position, person);
  SetChildCount(static_cast<int16_t>(position));
  return true;
}

// Flattened for the same reason as a person's.
[[gnu::flatten]] void Family::Write(ObjectWriter& out) const {
  out.Run([this](auto& fields) {
    fields.Words(header_);
    marriage_.WriteBlock(fields);
    marriage_.WriteTexts(fields);
    divorceDate_.Write(fields);
  });
}

std::unique_ptr<Family> Family::Read(ObjectReader& in) {
  auto family = std::make_unique<Family>(0);
  for (int16_t& word : family->header_) word = in.Int16();
  // ChildPosition and AppendChild rely on this range. Reading runs on after a failure, and the
  // check at the end drops the family.
  if (family->childCount() < 0 || family->childCount() > kMaxChildren) in.Fail();
  family->marriage_.ReadBlock(in);
  family->marriage_.ReadTexts(in);
  family->divorceDate_.Read(in);
  if (in.failed()) return nullptr;
  return family;
}

}  // namespace talvikko
