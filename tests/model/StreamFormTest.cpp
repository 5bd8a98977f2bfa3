// The stream forms of records and collections, byte for byte.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ByteBuilder.h"
#include "model/DatabaseFile.h"
#include "model/ObjectStream.h"
#include "model/Profile.h"
#include "model/RecordList.h"

namespace talvikko {
namespace {

using test::ByteBuilder;

// Goes through WriteObject rather than the object itself, so the bytes begin with the type word,
// as they do in a file.
std::vector<uint8_t> Written(const Streamable& object) {
  ObjectWriter out;
  WriteObject(out, &object);
  return out.Take();
}

// An event of a new record: empty date, quality "0", both slots of length 0.
ByteBuilder& NewEvent(ByteBuilder& b) { return b.Zeros(16).Chars("0").Zeros(1).Zeros(12); }

TEST(StreamForm, NewPerson) {
  ByteBuilder b;
  // Nine words with values and eleven zero words make up the 20 words, or 40 bytes, that follow
  // the first two.
  b.Words({1000, 20}).Words({7, 1, 0, 10, 0, 0, 0, 0, 4}).Zeros(2 * 11);
  for (int e = 0; e < 4; ++e) NewEvent(b);
  b.Zeros(10 * 6);
  EXPECT_EQ(Written(Person(7)), b.bytes);
  // Four events of 30 bytes give the 120, and ten groups of six zero bytes the 60.
  EXPECT_EQ(b.size(), 2u + 2 + 40 + 120 + 60);
}

TEST(StreamForm, Family) {
  Family f(2);
  f.SetHusbandNumber(1);
  f.SetWifeNumber(3);
  f.SetChildCount(1);
  f.SetChild(1, 4);
  f.SetMarriagePlace("Oulu");
  f.SetDivorceDate("1950");
  ByteBuilder b;
  // After the type come husband, wife, child count, the family's own number and the first child.
  // The other 36 of the 37 child places are written as zeros, whatever the count.
  b.Words({1001, 1, 3, 1, 2, 4}).Zeros(2 * 36);
  // The lengths of both slots come before any text: 5 for "Oulu" with its terminator, 0 for the
  // slot without text. The characters follow afterwards.
  b.Zeros(16).Chars("0").Zeros(1).Word(5).Zeros(4).Word(0).Zeros(4).Chars("Oulu").Zeros(1);
  b.Field("1950", 16);
  EXPECT_EQ(Written(f), b.bytes);
}

TEST(StreamForm, EmptyDatabaseIsSixteenBytes) {
  ByteBuilder b;
  // Each collection header is type, count, capacity and growth step. Both headers are written even
  // when there are no entries.
  b.Words({1004, 0, 10, 5, 1005, 0, 10, 5});
  EXPECT_EQ(DatabaseFileBytes(PersonList{}, FamilyList{}), b.bytes);
}

TEST(StreamForm, CapacityGrowsByFiveAndClearKeepsIt) {
  PersonList list;
  for (int n = 1; n <= 10; ++n) ASSERT_TRUE(list.Append(std::make_unique<Person>(n)));
  EXPECT_EQ(list.limit(), 10);
  // Ten entries fill the first capacity exactly; the eleventh raises it by the step of 5.
  ASSERT_TRUE(list.Append(std::make_unique<Person>(11)));
  EXPECT_EQ(list.count(), 11);
  EXPECT_EQ(list.limit(), 15);
  EXPECT_EQ(list.delta(), 5);
  const auto written = Written(list);
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + 8), ByteBuilder().Words({1004, 11, 15, 5}).bytes);

  list.Clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(Written(list), ByteBuilder().Words({1004, 0, 15, 5}).bytes);
}

TEST(StreamForm, CollectionStopsAt16380Entries) {
  FamilyList list;
  for (int n = 1; n <= kMaxEntries; ++n) ASSERT_TRUE(list.Append(std::make_unique<Family>(n)));
  EXPECT_EQ(list.limit(), kMaxEntries);
  auto refused = std::make_unique<Family>(1);
  // std::move only permits the transfer. A refused Append must leave the pointer untouched, so the
  // caller still owns the family and can dispose of it.
  EXPECT_FALSE(list.Append(std::move(refused)));
  EXPECT_NE(refused, nullptr);  // still the caller's
  EXPECT_EQ(list.count(), kMaxEntries);
}

TEST(StreamForm, PlaceholderKeepsItsPosition) {
  StreamTypes types;
  RegisterRecordTypes(types);
  PersonList persons;
  for (int n = 1; n <= 4; ++n) persons.Append(std::make_unique<Person>(n));
  // Takes a person number, counted from 1, while At counts from 0: number 3 is At(2). Removing the
  // entry instead would shift person 4 away from the position that matches its number.
  persons.ReplaceWithPlaceholder(3);
  const auto read = ReadDatabaseFile(DatabaseFileBytes(persons, FamilyList{}), types);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->persons.count(), 4);
  EXPECT_TRUE(read->persons.At(2).IsPlaceholder());
  EXPECT_EQ(read->persons.At(3).number(), 4);
}

TEST(StreamForm, ReadCapacityIsAtLeastTheCount) {
  StreamTypes types;
  RegisterRecordTypes(types);
  ByteBuilder b;
  // The persons' capacity of 40 exceeds their count and is kept. The families claim capacity 0
  // with one entry, so it is raised to 1.
  b.Words({1004, 0, 40, 7, 1005, 1, 0, 5});
  b.Words({1001, 0, 0, 0, 1}).Zeros(2 * 37).Zeros(16).Chars("0").Zeros(13).Zeros(16);
  const auto read = ReadDatabaseFile(b.bytes, types);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->persons.limit(), 40);
  EXPECT_EQ(read->persons.delta(), 7);
  EXPECT_EQ(read->families.limit(), 1);
  EXPECT_EQ(read->families.At(0).number(), 1);
}

TEST(StreamForm, SettingsRecordIs331Bytes) {
  const auto bytes = ProfileBytes(Settings());
  ASSERT_EQ(bytes.size(), 331u);
  // The type word is stored low byte first: 1002 is 0x03EA, giving EA and then 03.
  EXPECT_EQ(bytes[0], 1002 & 0xFF);
  EXPECT_EQ(bytes[1], 1002 >> 8);
}

TEST(ObjectStream, ReadingPastTheEndFailsTheStream) {
  const std::vector<uint8_t> bytes = {1, 2, 3};
  ObjectReader in(bytes);
  EXPECT_EQ(in.Word(), 0x0201);
  EXPECT_FALSE(in.failed());
  // One byte is left but a word needs two. The failed read returns 0 and gives up the remaining
  // byte too, so the later Bytes(1) gets nothing.
  EXPECT_EQ(in.Word(), 0);
  EXPECT_TRUE(in.failed());
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_TRUE(in.Bytes(1).empty());
}

TEST(ObjectStream, TypeZeroIsNoObjectAndAnUnknownIdIsAnError) {
  StreamTypes types;
  RegisterRecordTypes(types);
  const auto zero = ByteBuilder().Word(0).bytes;
  ObjectReader none(zero);
  // A null result alone does not mean an error; callers must ask failed() to tell "no object" from
  // an unknown type.
  EXPECT_EQ(types.ReadObject(none), nullptr);
  EXPECT_FALSE(none.failed());

  // 1002 is the settings type, unknown here because only the record types were registered.
  for (int id : {1002, 1003, 999}) {
    const auto unknown = ByteBuilder().Words({id, 20}).bytes;
    ObjectReader in(unknown);
    EXPECT_EQ(types.ReadObject(in), nullptr) << id;
    EXPECT_TRUE(in.failed()) << id;
  }

  const auto person = Written(Person(5));
  ObjectReader in(person);
  const auto object = types.ReadObject(in);
  ASSERT_NE(dynamic_cast<Person*>(object.get()), nullptr);
  EXPECT_EQ(*dynamic_cast<Person*>(object.get()), Person(5));
  // The reader must stop exactly at the record's end, or the next object in a stream would be read
  // from the wrong place.
  EXPECT_TRUE(in.AtEnd());
}

}  // namespace
}  // namespace talvikko
