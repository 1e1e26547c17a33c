// The notes of a Bible numbered otherwise than the catalogue: its verses
// carried to the notes' keys and back, and a chapter's marks found at its
// own verses, with a numbering made up after the Greek Psalms (Psalm 10 of
// the catalogue counted on as verses 21 and on of Psalm 9).
#include <gtest/gtest.h>

#include "notes/notes_numbering.h"
#include "notes/notes_store.h"
#include "temp_dir.h"

namespace biblija::notes {
namespace {

constexpr int kPsalms = 18;  // the catalogue row

std::vector<VersePlace> toCatalogue(const VersePlace& place) {
  if (place.row != kPsalms) return {place};
  if (place.chapter == 9) {
    if (place.verse <= 20) return {place};
    if (place.verse <= 39) return {{kPsalms, 10, place.verse - 20}};
    return {};
  }
  if (place.chapter == 10) return {{kPsalms, 11, place.verse}};
  return {place};
}

std::vector<VersePlace> fromCatalogue(const VersePlace& place) {
  if (place.row != kPsalms) return {place};
  if (place.chapter == 10) return {{kPsalms, 9, place.verse + 20}};
  if (place.chapter == 11) return {{kPsalms, 10, place.verse}};
  return {place};
}

const NotesNumbering kGreekPsalms{VerseMappings{toCatalogue, fromCatalogue}};

TEST(NotesNumbering, CarriesVersesAndSpansToTheKeysAndBack) {
  EXPECT_EQ(kGreekPsalms.keysOf({19, 9, 22}), (std::vector<VerseKey>{{19, 10, 2}}));
  EXPECT_EQ(kGreekPsalms.keysOf({19, 9, 40}), std::vector<VerseKey>{});
  EXPECT_EQ(kGreekPsalms.versesOf({19, 10, 2}), (std::vector<VerseKey>{{19, 9, 22}}));
  EXPECT_EQ(kGreekPsalms.keySpansOf({{19, 9, 19}, 22}), (std::vector<VerseRange>{{{19, 9, 19}, 20}, {{19, 10, 1}, 2}}));
  EXPECT_EQ(kGreekPsalms.keySpansOf({{19, 10, 3}, 5}), (std::vector<VerseRange>{{{19, 11, 3}, 5}}));

  const NotesNumbering same;
  EXPECT_EQ(same.keysOf({19, 9, 22}), (std::vector<VerseKey>{{19, 9, 22}}));
  EXPECT_EQ(same.versesOf({19, 10, 2}), (std::vector<VerseKey>{{19, 10, 2}}));
  EXPECT_EQ(same.keySpansOf({{19, 9, 19}, 22}), (std::vector<VerseRange>{{{19, 9, 19}, 22}}));
}

TEST(NotesNumbering, AChaptersMarksStandAtItsOwnVerses) {
  const testing::TempDir dir;
  NotesStore store(dir.path() / "notes.sqlite");
  store.setHighlight({19, 10, 2}, 3);
  store.saveNote({19, 9, 20}, "a");
  store.saveNote({19, 11, 1}, "b");
  store.addBookmark("Psalmi", {19, 10, 1}, 1);

  const ChapterMarks nine = kGreekPsalms.marksOf(store, 19, 9);
  EXPECT_EQ(nine.highlights, (std::vector<Highlight>{{{19, 9, 22}, 3}}));
  ASSERT_EQ(nine.notes.size(), 1u);
  EXPECT_EQ(nine.notes[0].verse, (VerseKey{19, 9, 20}));
  EXPECT_EQ(nine.notes[0].text, "a");
  const ChapterMarks ten = kGreekPsalms.marksOf(store, 19, 10);
  EXPECT_TRUE(ten.highlights.empty());
  ASSERT_EQ(ten.notes.size(), 1u);
  EXPECT_EQ(ten.notes[0].verse, (VerseKey{19, 10, 1}));
  EXPECT_EQ(ten.notes[0].text, "b");

  const ChapterMarks asKept = NotesNumbering().marksOf(store, 19, 10);
  EXPECT_EQ(asKept.highlights, (std::vector<Highlight>{{{19, 10, 2}, 3}}));
  EXPECT_TRUE(asKept.notes.empty());
  EXPECT_TRUE(nine.bookmarks.empty() && asKept.bookmarks.empty());  // a page shows none
}

}  // namespace
}  // namespace biblija::notes
