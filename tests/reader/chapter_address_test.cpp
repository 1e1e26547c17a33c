// Result lines opened as the chapter page and verse they name.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "reader/chapter_address.h"
#include "search/hit_reference.h"

namespace biblija {
namespace {

// A reference line is built by hitReference from a table row, a chapter and a verse field, then
// handed to hitAddress, whose answer must be the program folder followed by the expected path and
// anchor. The last test asks chapterAddress and contentsAddress directly, without a line.
const QString kProgramFolder = QStringLiteral("/opt/versokalmin");

QByteArray referenceLine(int row, int chapter, const std::string& verseField) {
  return QByteArray::fromStdString(hitReference(row, chapter, verseField));
}

// Rows count from 0, so row 18 belongs to the folder numbered 19. The verse field is three
// characters wide, as in "5. ", "16." and "176".
struct ReferenceCase {
  std::string name;
  int row;
  int chapter;
  std::string verseField;
  const char* address;  // below the program folder
};

// Lets the test framework print a failing case by its name instead of its raw bytes.
void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }

class ReferenceLine : public ::testing::TestWithParam<ReferenceCase> {};

// The chapter is padded to three digits and the verse loses its stop and spaces: row 18, chapter
// 9, "1. " gives 19PSA009.htm#1.
TEST_P(ReferenceLine, OpensItsChapterAtItsVerse) {
  const ReferenceCase& c = GetParam();
  EXPECT_EQ(hitAddress(kProgramFolder, referenceLine(c.row, c.chapter, c.verseField)),
            kProgramFolder + QString::fromLatin1(c.address));
}

// The case names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReferenceLine,
    ::testing::Values(
        ReferenceCase{"TwoDigitChapter", 0, 12, "5. ", "/Biblija/01_1MO/011MO012.htm#5"},
        ReferenceCase{"OneDigitChapter", 18, 9, "1. ", "/Biblija/19_PSA/19PSA009.htm#1"},
        ReferenceCase{"ThreeDigitChapter", 18, 150, "6. ", "/Biblija/19_PSA/19PSA150.htm#6"},
        ReferenceCase{"TwoDigitVerse", 42, 3, "16.", "/Biblija/43_JVN/43JVN003.htm#16"},
        ReferenceCase{"ThreeDigitVerse", 18, 119, "176", "/Biblija/19_PSA/19PSA119.htm#176"},
        // The catholic letters, each by its own name.
        ReferenceCase{"James", 58, 1, "5. ", "/Biblija/59_JAK/59JAK001.htm#5"},
        ReferenceCase{"FirstPeter", 59, 2, "9. ", "/Biblija/60_1PE/601PE002.htm#9"},
        ReferenceCase{"SecondPeter", 60, 3, "10.", "/Biblija/61_2PE/612PE003.htm#10"},
        ReferenceCase{"FirstJohn", 61, 2, "9. ", "/Biblija/62_1JO/621JO002.htm#9"},
        ReferenceCase{"SecondJohn", 62, 1, "12.", "/Biblija/63_2JO/632JO001.htm#12"},
        ReferenceCase{"Jude", 64, 1, "3. ", "/Biblija/65_JUD/65JUD001.htm#3"}),
    [](const auto& info) { return info.param.name; });

// chapterAddress takes the chapter as text already padded and adds no anchor. The two spellings
// differ only in the first letter of the library folder.
TEST(ChapterAddress, FirstChapterAndContentsPage) {
  EXPECT_EQ(chapterAddress(kProgramFolder, 7, "001"), kProgramFolder + "/Biblija/08_RUT/08RUT001.htm");
  EXPECT_EQ(contentsAddress(kProgramFolder, LibraryFolderSpelling::Capital),
            kProgramFolder + "/Biblija/sadrzaj.htm");
  EXPECT_EQ(contentsAddress(kProgramFolder, LibraryFolderSpelling::Small),
            kProgramFolder + "/biblija/sadrzaj.htm");
}

}  // namespace
}  // namespace biblija
