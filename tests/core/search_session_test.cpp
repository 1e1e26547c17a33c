/*
 * Checks when a SearchSession runs a search, when it merely stores the query, and what it shows
 * again at another width. The fixture writes a small library to disk and sends requests through
 * the session into a RecordingSink, whose lines and clear count tell whether a search ran. Session
 * and sink carry their state from one call to the next, so the order of calls within a test is
 * part of what it checks.
 */
#include <gtest/gtest.h>

#include "fixture_pages.h"
#include "library/cp1251.h"
#include "recording_sink.h"
#include "search/search_session.h"
#include "temp_dir.h"

namespace biblija {
namespace {

using testing::RecordingSink;
using Status = SearchOutcome::Status;

class SearchSessionTest : public ::testing::Test {
 protected:
  SearchSessionTest() {
    dir_.write("Biblija/08_RUT/08RUT001.htm", testing::chapterPage({testing::verseLine(1, "Рута рече")}));
    // Rows count from 0 while the folder numbers count from 1, so the book in 08_RUT is row 7.
    checks_[7] = true;
  }
  Status request(const Query& query) {
    return session_.request(dir_.path() / "Biblija", checks_, query, 72, sink_).status;
  }

  testing::TempDir dir_;
  BookChecks checks_{};
  SearchSession session_;
  RecordingSink sink_;
  const Query ruta_{.edit3 = utf8ToCp1251("Рута").value()};
};

TEST_F(SearchSessionTest, StartsWithEmptyQueryAndChangedCriteria) {
  EXPECT_EQ(session_.lastQuery(), Query{});
  EXPECT_TRUE(session_.criteriaChanged());
}

TEST_F(SearchSessionTest, AllFieldsEmptyOnlySaves) {
  EXPECT_EQ(request(ruta_), Status::Completed);
  // Without this the completed search would already have left the flag down, and the last check
  // could not tell whether the empty request lowers it too.
  session_.markCriteriaChanged();
  EXPECT_EQ(request(Query{}), Status::NotSearched);
  EXPECT_EQ(sink_.clears, 1);
  // One hit takes three lines: the verse, its reference and a blank.
  EXPECT_EQ(sink_.lines.size(), 3u);  // the list keeps its lines
  EXPECT_EQ(session_.lastQuery(), Query{});
  EXPECT_FALSE(session_.criteriaChanged());
}

TEST_F(SearchSessionTest, RepeatSearchesOnlyAfterAChange) {
  EXPECT_EQ(request(ruta_), Status::Completed);
  EXPECT_EQ(request(ruta_), Status::NotSearched);
  session_.markCriteriaChanged();
  EXPECT_EQ(request(ruta_), Status::Completed);
  Query withBlank = ruta_;
  withBlank.edit3 += ' ';
  EXPECT_EQ(request(withBlank), Status::Completed);
  // Of the four requests the first, third and fourth searched and cleared the list; the unchanged
  // second left it alone.
  EXPECT_EQ(sink_.clears, 3);
  EXPECT_EQ(session_.lastQuery(), withBlank);
}

TEST_F(SearchSessionTest, FailedRunKeepsTheLastQueryAndTheFlag) {
  checks_[8] = true;  // no folder for this book
  EXPECT_EQ(request(ruta_), Status::FileError);
  EXPECT_EQ(session_.lastQuery(), Query{});
  EXPECT_TRUE(session_.criteriaChanged());
  EXPECT_EQ(request(ruta_), Status::FileError);  // the same request searches again
  EXPECT_EQ(sink_.clears, 2);
}

TEST_F(SearchSessionTest, RepeatShownRunsTheShownSearchAgainAtAnotherWidth) {
  EXPECT_EQ(session_.repeatShown(dir_.path() / "Biblija", 20, sink_).status, Status::NotSearched);
  EXPECT_EQ(sink_.clears, 0);
  dir_.write("Biblija/08_RUT/08RUT002.htm",
             testing::chapterPage({testing::verseLine(3, "Рута рече свекрви својој да иде са њом")}));
  ASSERT_EQ(request(ruta_), Status::Completed);
  const std::size_t wide = sink_.lines.size();
  // Changed fields and books do not change what is repeated.
  checks_[7] = false;
  session_.markCriteriaChanged();
  EXPECT_EQ(session_.repeatShown(dir_.path() / "Biblija", 20, sink_).status, Status::Completed);
  EXPECT_EQ(sink_.clears, 2);
  // The long verse of chapter 2 fits one line at width 72 but wraps at 20, which proves that the
  // new width was used.
  EXPECT_GT(sink_.lines.size(), wide);
  EXPECT_EQ(sink_.lines.front(), " Рута рече");
  EXPECT_EQ(session_.lastQuery(), ruta_);
  EXPECT_TRUE(session_.criteriaChanged());
}

TEST_F(SearchSessionTest, RepeatShownShowsAListingAgainNotTheLastSearch) {
  ASSERT_EQ(request(ruta_), Status::Completed);
  const ListedVerse verse{7, 1, 1, testing::verseLine(1, "Рута рече свекрви својој да иде са њом")};
  session_.showListing({verse}, 72, sink_);
  EXPECT_TRUE(session_.criteriaChanged());  // the same words search again
  const std::size_t wide = sink_.lines.size();
  EXPECT_EQ(session_.repeatShown(dir_.path() / "Biblija", 20, sink_).status, Status::Completed);
  EXPECT_EQ(sink_.clears, 3);
  EXPECT_GT(sink_.lines.size(), wide);
  // The first line holds 18 characters with its leading blank; the next word would bring it to 25,
  // past the width of 20.
  EXPECT_EQ(sink_.lines.front(), " Рута рече свекрви");
}

}  // namespace
}  // namespace biblija
