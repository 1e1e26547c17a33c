// Result lines read back into the chapter page and verse that OpenHit opens.
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "library/cp1251.h"
#include "reader/chapter_address.h"
#include "reader/hit_reference_parser.h"
#include "search/search_run.h"

namespace biblija {
namespace {

// Lines are read at two levels: hitAddress must turn a built line into a full address, and
// parseHitReference must give the row, chapter and verse it found, or nothing. The row comes from
// the book's name in the line unless the caller passes a known row. Chapter and verse are found by
// looking for a comma and a full stop, which the handmade lines move about or leave out.
const QString kProgramFolder = QStringLiteral("/opt/versokalmin");

QByteArray referenceLine(int row, int chapter, const std::string& verseField) {
  return QByteArray::fromStdString(hitReference(row, chapter, verseField));
}

struct ReferenceCase {
  std::string name;
  // Counts from 0: row 0 belongs to the folder numbered 01.
  int row;
  int chapter;
  std::string verseField;
  int knownRow;  // what the window knows of the line, -1 for nothing
  const char* address;  // below the program folder
};

void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }

class ReferenceLine : public ::testing::TestWithParam<ReferenceCase> {};

// The known row travels beside the line, so two cases with identical lines can open different
// books.
TEST_P(ReferenceLine, OpensItsChapterAtItsVerse) {
  const ReferenceCase& c = GetParam();
  EXPECT_EQ(hitAddress(kProgramFolder, referenceLine(c.row, c.chapter, c.verseField), c.knownRow),
            kProgramFolder + QString::fromLatin1(c.address));
}

// A verse of three digits fills its field and leaves no room for a full stop, yet "176" still
// becomes #176.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReferenceLine,
    ::testing::Values(
        ReferenceCase{"TwoDigitChapter", 0, 12, "5. ", -1, "/Biblija/01_1MO/011MO012.htm#5"},
        ReferenceCase{"OneDigitChapter", 18, 9, "1. ", -1, "/Biblija/19_PSA/19PSA009.htm#1"},
        ReferenceCase{"ThreeDigitChapter", 18, 150, "6. ", -1, "/Biblija/19_PSA/19PSA150.htm#6"},
        ReferenceCase{"TwoDigitVerse", 42, 3, "16.", -1, "/Biblija/43_JVN/43JVN003.htm#16"},
        ReferenceCase{"ThreeDigitVerse", 18, 119, "176", -1, "/Biblija/19_PSA/19PSA119.htm#176"},
        ReferenceCase{"KnownRowAgreesWithTheName", 0, 12, "5. ", 0, "/Biblija/01_1MO/011MO012.htm#5"},
        // Three pairs of books share a name: the line alone names the later book,
        // the known row the book itself.
        ReferenceCase{"JamesByName", 58, 1, "5. ", -1, "/Biblija/65_JUD/65JUD001.htm#5"},
        ReferenceCase{"JamesByRow", 58, 1, "5. ", 58, "/Biblija/59_JAK/59JAK001.htm#5"},
        ReferenceCase{"FirstPeterByName", 59, 2, "9. ", -1, "/Biblija/62_1JO/621JO002.htm#9"},
        ReferenceCase{"FirstPeterByRow", 59, 2, "9. ", 59, "/Biblija/60_1PE/601PE002.htm#9"},
        ReferenceCase{"SecondPeterByRow", 60, 3, "10.", 60, "/Biblija/61_2PE/612PE003.htm#10"},
        ReferenceCase{"SecondJohnByRow", 62, 1, "12.", 62, "/Biblija/63_2JO/632JO001.htm#12"}),
    [](const auto& info) { return info.param.name; });

TEST(HitReference, TheWorkedExampleTakesItsColumnsApart) {
  const QByteArray line = referenceLine(0, 12, "5. ");
  // The next test relies on this length when it pads the line past column 80.
  ASSERT_EQ(line.size(), 58);
  const std::optional<HitLocation> hit = parseHitReference(line.toStdString());
  // Has to hold before the result is dereferenced below.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->row, 0);
  // The chapter stays text padded to three digits, the form chapterAddress takes, while the verse
  // is text without padding.
  EXPECT_EQ(hit->chapter, "012");
  EXPECT_EQ(hit->verse, "5");
}

// On lines longer than 80 characters the comma scan starts at column 70 and
// the full-stop scan at column 80: what lies after them is not seen.
TEST(HitReference, TheScansStartAtColumns70And80) {
  // Columns count from 1 and string positions from 0, so column 71 is position 70. As many
  // characters are replaced as are written, which keeps the line's length and all other columns in
  // place.
  const auto at = [](std::string& line, int column, const char* text) {
    line.replace(std::size_t(column - 1), std::strlen(text), text);
  };
  // 58 characters and 50 spaces make 108, long enough for the fixed starting columns to apply and
  // for every mark placed below to fit.
  std::string beyond = referenceLine(0, 12, "5. ").toStdString() + std::string(50, ' ');
  // One column past where the comma scan starts, as the full stop below is one past its own scan,
  // so this line must still give chapter 012 and verse 5 from its original columns.
  at(beyond, 71, ",");
  at(beyond, 81, ".");
  std::string onTheColumns = beyond;
  // The comma falls exactly on column 70 and is the first one met, so the chapter is 34, padded to
  // "034".
  at(onTheColumns, 68, "34,");  // columns 68 to 70
  at(onTheColumns, 79, "6.");   // columns 79 and 80
  // Lies beyond both starting columns and must change nothing.
  at(onTheColumns, 85, "7, 8.");
  const struct {
    // A reference to one of the two strings above, which both outlive the table.
    const std::string& line;
    const char* chapter;
    const char* verse;
  } cases[] = {{beyond, "012", "5"}, {onTheColumns, "034", "6"}};
  for (const auto& c : cases) {
    const std::optional<HitLocation> hit = parseHitReference(c.line);
    ASSERT_TRUE(hit) << c.line;
    EXPECT_EQ(hit->row, 0);
    EXPECT_EQ(hit->chapter, c.chapter);
    EXPECT_EQ(hit->verse, c.verse);
  }
}

TEST(HitReference, LinesThatNameNoHitOpenNothing) {
  // A real name from the table, so that the lines built on it fail for the comma, stop or digits
  // they lack.
  const std::string name = bookTable()[0].displayName;
  const struct {
    const char* what;
    std::string line;
    // In the last case a row is known but the line is empty: the row alone does not make a hit.
    int knownRow;
  } cases[] = {
      {"empty separator line", "", -1},
      {"verse text without a book's name", utf8ToCp1251(" И рече Бог: Нека буде светлост.").value(), -1},
      {"a name without a comma", "   " + name + " 12. ", -1},
      {"a name and a comma, no full stop and no three digits", "   " + name + ", глава 12, 5", -1},
      {"a known row on a line without a comma", "", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(parseHitReference(c.line, c.knownRow), std::nullopt) << c.what;
}

TEST(HitReference, AVerseTextLineWithANameCommaAndStopOpensWhatItsColumnsSay) {
  // Nothing tests that the line is a reference line.
  const std::string line = utf8ToCp1251(" као што пише Псалми Давидови 23, и рече 4. ").value();
  // No known row is passed, so row 18 can only come from the book's name inside the sentence. The
  // 23 before the comma is padded to "023", and the 4 before the full stop is the verse.
  const std::optional<HitLocation> hit = parseHitReference(line);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->row, 18);
  EXPECT_EQ(hit->chapter, "023");
  EXPECT_EQ(hit->verse, "4");
}

// Row 7 gives the folder numbered 08, and without a verse the address ends at the file name.
TEST(ChapterAddress, FirstChapterAndContentsPage) {
  EXPECT_EQ(chapterAddress(kProgramFolder, 7, "001"), kProgramFolder + "/Biblija/08_RUT/08RUT001.htm");
  EXPECT_EQ(contentsAddress(kProgramFolder, LibraryFolderSpelling::Capital),
            kProgramFolder + "/Biblija/sadrzaj.htm");
  EXPECT_EQ(contentsAddress(kProgramFolder, LibraryFolderSpelling::Small),
            kProgramFolder + "/biblija/sadrzaj.htm");
}

}  // namespace
}  // namespace biblija
