// Files of other programs: the royal families in ANSEL, and files in UTF-8 with and without
// a byte-order mark. Skipped when the sample folder is not there.

#include <gtest/gtest.h>
#include <ostream>

#include <filesystem>
#include <string>

#include "gedcom/GedcomImport.h"

namespace talvikko {
namespace {

struct Sample {
  std::string_view file;
  int persons, families;
  std::string_view sentBy;
  int person;  // a person to look at: its number and name
  std::string_view name;
};

// Why a sample cannot be tried: the folder of samples, or the file in it, is missing.
std::string MissingReason(const std::filesystem::path& file) {
  const std::filesystem::path folder(TALVIKKO_SAMPLES);
  if (!std::filesystem::is_directory(folder))
    return "the sample folder " + folder.string() + " is missing (configure with TALVIKKO_SAMPLES_DIR to use another)";
  return "the sample " + file.string() + " is missing";
}

void PrintTo(const Sample& s, std::ostream* os) { *os << s.file; }

class Samples : public ::testing::TestWithParam<Sample> {};

TEST_P(Samples, ImportKeepsPersonsFamiliesAndLetters) {
  const Sample& s = GetParam();
  const std::filesystem::path path = std::filesystem::path(TALVIKKO_SAMPLES) / s.file;
  if (!std::filesystem::exists(path)) GTEST_SKIP() << MissingReason(path);
  const auto r = ImportGedcomFile(path, Settings());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->readToEnd);
  EXPECT_FALSE(r->refused());
  EXPECT_EQ(r->personCount, s.persons);
  EXPECT_EQ(r->familyCount, s.families);
  ASSERT_EQ(r->persons.count(), s.persons);
  ASSERT_EQ(r->families.count(), s.families);
  EXPECT_EQ(r->sentBy, s.sentBy);
  EXPECT_EQ(r->persons.At(static_cast<std::size_t>(s.person - 1)).Name(), s.name);
  for (const auto& p : r->persons) EXPECT_FALSE(p->IsPlaceholder());
  for (const auto& f : r->families) EXPECT_FALSE(f->IsPlaceholder());
}

INSTANTIATE_TEST_SUITE_P(
    Files, Samples,
    ::testing::Values(Sample{"royal92.ged", 3010, 1422, "Denis R. Reid", 3010, "Glen McCorquodale"},
                      Sample{"bronte.ged", 14, 4, "webTreePrint", 1, "Patrick Bront\xEB"},
                      Sample{"bach.ged", 33, 14, "Juan Ignacio Pucheu", 11, "Maria Elisabetha L\xE4mmerhirt"},
                      Sample{"kennedy.ged", 208, 75, "Ancestris", 1, "Joseph Patrick Kennedy"}),
    [](const auto& info) { return std::string(info.param.file.substr(0, info.param.file.find('.'))); });

TEST(SampleFiles, RoyalFamiliesWithTheirTitlesAndLinks) {
  const std::filesystem::path path = std::filesystem::path(TALVIKKO_SAMPLES) / "royal92.ged";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << MissingReason(path);
  Settings settings;
  settings.freeFieldTags = {6, 0, 0};  // TITL
  const auto r = ImportGedcomFile(path, settings);
  ASSERT_TRUE(r);
  const Person& victoria = r->persons.At(0);
  EXPECT_EQ(victoria.Name(), "Victoria Hanover");
  EXPECT_EQ(ItemText(victoria, 13, false), "Queen of England");
  EXPECT_EQ(ItemText(victoria, 2, false), "24 MAY 1819");
  EXPECT_EQ(ItemText(victoria, 7, false), "Osborne House,Isle of Wight,England");
  EXPECT_FALSE(victoria.IsMale());
  EXPECT_EQ(victoria.Marriage(1), 1);
  EXPECT_EQ(victoria.parentFamily(), 42);
  EXPECT_EQ(r->persons.At(3).Name(), "Edward VII Wettin");
}

// The same family with CR alone and no mark, and with CR LF and a mark: the same persons, their
// letters composed and those the records cannot hold replaced. Files in UTF-16 of both byte
// orders that say they are ANSEL still give their sender.
TEST(SampleFiles, LineEndsMarksAndWideCharactersOfOtherPrograms) {
  const std::filesystem::path edge = std::filesystem::path(TALVIKKO_SAMPLES) / "edge";
  if (!std::filesystem::exists(edge)) GTEST_SKIP() << edge << " is not there";
  const auto cr = ImportGedcomFile(edge / "utf8_cr_nobom.ged", Settings());
  const auto crlf = ImportGedcomFile(edge / "utf8_crlf_bom.ged", Settings());
  ASSERT_TRUE(cr && crlf);
  ASSERT_EQ(cr->personCount, 10);
  EXPECT_EQ(cr->familyCount, 4);
  EXPECT_EQ(cr->persons.At(6).Name(), "Daniel Cuar\xF3n");   // Ćuarón
  EXPECT_EQ(cr->persons.At(8).Name(), "Ellen Lowenstein");   // Łowenstėin
  EXPECT_EQ(cr->replacedCharacters, 3);
  ASSERT_EQ(crlf->personCount, 10);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(crlf->persons.At(i).Name(), cr->persons.At(i).Name());
  for (const char* file : {"utf16le.ged", "utf16be.ged"}) {
    const auto wide = ImportGedcomFile(edge / file, Settings());
    ASSERT_TRUE(wide) << file;
    EXPECT_FALSE(wide->refused()) << file;
    EXPECT_EQ(wide->sentBy, "Matt /Harrah/") << file;
  }
}

}  // namespace
}  // namespace talvikko
