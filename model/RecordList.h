#pragma once
// PersonList and FamilyList: the ordered collections that own all records of the database.
// Entries are only appended or replaced in place, so a record's 1-based position is its
// number for the whole run. The capacity starts at 10 and grows by 5 when full, up to 16380
// entries; a collection that holds 16380 refuses further entries.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Family.h"
#include "model/ObjectStream.h"
#include "model/Person.h"

namespace talvikko {

inline constexpr int kMaxEntries = 16380;

template <class Record, uint16_t kListTypeId>
class RecordList : public Streamable {
 public:
  static constexpr int kInitialLimit = 10;
  static constexpr int kInitialDelta = 5;

  int count() const { return static_cast<int>(entries_.size()); }
  int limit() const { return limit_; }
  int delta() const { return delta_; }

  // False when the collection is full; the record then stays with the caller.
  bool Append(std::unique_ptr<Record>&& record) {
    if (count() >= kMaxEntries) return false;
    if (count() >= limit_) limit_ = std::min(limit_ + (delta_ > 0 ? delta_ : kInitialDelta), kMaxEntries);
    entries_.push_back(std::move(record));
    return true;
  }

  // A record numbered for the next place, not yet in the collection.
  std::unique_ptr<Record> NextRecord() const { return std::make_unique<Record>(static_cast<int16_t>(count() + 1)); }
  // Appends a new record numbered for its place; none when the collection is full.
  Record* AppendNew() {
    auto record = NextRecord();
    Record* added = record.get();
    return Append(std::move(record)) ? added : nullptr;
  }

  // Puts a placeholder (number 0) at the 1-based position, destroying the record there.
  void ReplaceWithPlaceholder(int position) {
    if (position >= 1 && position <= count())
      entries_[static_cast<std::size_t>(position - 1)] = std::make_unique<Record>(0);
  }

  // Destroys every record; the capacity stays as it was.
  void Clear() { entries_.clear(); }

  // 0-based access, as for any container.
  Record& At(std::size_t index) { return *entries_.at(index); }
  const Record& At(std::size_t index) const { return *entries_.at(index); }

  // In position order; each element is the owning pointer of a record.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  uint16_t TypeId() const override { return kListTypeId; }

  void Write(ObjectWriter& out) const override {
    out.Int16(static_cast<int16_t>(count()));
    out.Int16(static_cast<int16_t>(limit_));
    out.Int16(static_cast<int16_t>(delta_));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (i + kFetchAhead < entries_.size()) FetchAhead(*entries_[i + kFetchAhead]);
      WriteObject(out, entries_[i].get());
    }
  }

 protected:
  // The entries must all be records of this collection's kind: another type id, type 0 or a
  // count outside 0..16380 fails the stream.
  template <class List>
  static std::unique_ptr<Streamable> ReadList(ObjectReader& in, const StreamTypes& types) {
    auto list = std::make_unique<List>();
    const int count = in.Int16();
    const int limit = in.Int16();
    list->delta_ = in.Int16();
    if (count < 0 || count > kMaxEntries) {
      in.Fail();
      return nullptr;
    }
    list->limit_ = std::clamp(limit, count, kMaxEntries);
    for (int i = 0; i < count && !in.failed(); ++i)
      list->entries_.push_back(types.ReadObjectOf<Record>(in, Record::kTypeId));
    if (in.failed()) return nullptr;
    return list;
  }

 private:
  // Writing a record waits mostly for its memory: the records lie apart on the heap, where the
  // processor does not foresee them, so the one after the next is asked for while one is written.
  static constexpr std::size_t kFetchAhead = 2;
  static constexpr std::size_t kCacheLine = 64;
  static void FetchAhead(const Record& record) {
    const char* bytes = reinterpret_cast<const char*>(&record);
    for (std::size_t at = 0; at < sizeof(Record); at += kCacheLine) __builtin_prefetch(bytes + at);
  }

  std::vector<std::unique_ptr<Record>> entries_;
  int limit_ = kInitialLimit;
  int delta_ = kInitialDelta;
};

class PersonList final : public RecordList<Person, type_id::kPersonList> {
 public:
  static std::unique_ptr<Streamable> Read(ObjectReader& in, const StreamTypes& types) {
    return ReadList<PersonList>(in, types);
  }
};

class FamilyList final : public RecordList<Family, type_id::kFamilyList> {
 public:
  static std::unique_ptr<Streamable> Read(ObjectReader& in, const StreamTypes& types) {
    return ReadList<FamilyList>(in, types);
  }
};

}  // namespace talvikko
