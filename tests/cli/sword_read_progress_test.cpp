// Reading a SWORD module for a build as the window does it, directly and
// through the plug-in: the progress it tells, a stop the caller asks for, and
// the verses a module leaves empty.
#include <gtest/gtest.h>

#include <vector>

#include "library/cp1251.h"
#include "sword/sword_import.h"
#include "sword/sword_loader.h"
#include "sword_fixture_library.h"

namespace biblija::testing {
namespace {

using sword::ReadProgress;
using sword::SwordCancelled;
using sword::SwordError;
using sword::SwordText;

struct Reader {
  const char* name;
  SwordText (*read)(const std::string& module, const ReadProgress& progress);
};
const Reader kReaders[] = {{"direct", &sword::readSwordText}, {"through the plug-in", &sword::readSwordTextViaPlugin}};

// Verses in five catalogue books (rows 0, 1, 18, 42 and 65) and one beyond
// them; Gen 1:2 is never written and Gen 1:3 holds only a note, so both slots
// are empty between two verses with text.
class SwordReadProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    sword_.addBible("Progress", "sr", "Проба",
                    {{"Gen 1:1", "У почетку.", ""},
                     {"Gen 1:3", "<note type=\"study\">Или: светлост.</note>", ""},
                     {"Gen 1:4", "И видје Бог.", ""},
                     {"Exod 1:1", "Ово су имена.", ""},
                     {"Ps 3:1", "Господе!", ""},
                     {"Tob 1:1", "Књига о Товији.", ""},
                     {"John 3:16", "Јер Бог тако.", ""},
                     {"Rev 22:21", "Амин.", ""}});
  }

  SwordFixtureLibrary sword_;
};

TEST_F(SwordReadProgress, RisesBookByBookAndEndsAtTheCatalogueSize) {
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    std::vector<int> told;
    const SwordText text = reader.read("Progress", [&](int booksRead) {
      told.push_back(booksRead);
      return true;
    });
    EXPECT_EQ(told, (std::vector<int>{0, 1, 18, 42, 65, 66}));
    EXPECT_EQ(text.text[42].at(0).verses.at(0).text, *utf8ToCp1251("Јер Бог тако."));
  }
}

TEST_F(SwordReadProgress, VersesTheModuleLeavesEmptyAreNotInTheText) {
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    const SwordText text = reader.read("Progress", {});
    ASSERT_EQ(text.text[0].size(), 1u);
    std::vector<int> verses;
    for (const builder::Verse& verse : text.text[0][0].verses) verses.push_back(verse.number);
    EXPECT_EQ(verses, (std::vector<int>{1, 4}));
  }
}

TEST_F(SwordReadProgress, FalseStopsTheReadingAsCancelledAtEveryStep) {
  for (const Reader& reader : kReaders) {
    for (const int stopAt : {0, 1, 42, 65, 66}) {
      SCOPED_TRACE(std::string(reader.name) + ", stopped at " + std::to_string(stopAt));
      std::vector<int> told;
      EXPECT_THROW(reader.read("Progress",
                               [&](int booksRead) {
                                 told.push_back(booksRead);
                                 return booksRead != stopAt;
                               }),
                   SwordCancelled);
      ASSERT_FALSE(told.empty());
      EXPECT_EQ(told.back(), stopAt) << "asked again after it said stop";
    }
  }
}

TEST_F(SwordReadProgress, AnErrorThroughThePlugInIsNoCancel) {
  try {
    sword::readSwordTextViaPlugin("Missing", [](int) { return true; });
    FAIL() << "a missing module was read";
  } catch (const SwordCancelled&) {
    FAIL() << "a missing module came back as a cancel";
  } catch (const SwordError& error) {
    EXPECT_NE(std::string(error.what()).find("no SWORD module named 'Missing'"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace biblija::testing
