// The search from the window: Enter in a field or the search button, the
// result list against the core's lines, progress and status, the repeat
// rules and the failures.
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTest>

#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "app/result_list_view.h"
#include "collected_lines.h"
#include "controls/TALProgressBar.h"
#include "controls/TmyLabel3d.h"
#include "builder/build_pages.h"
#include "builder/shelf.h"
#include "builder/tsv_reader.h"
#include "every_verse_text.h"
#include "fixture_pages.h"
#include "library/catalogue.h"
#include "library/cp1251.h"
#include "search/search_run.h"
#include "selection/check_list_box.h"
#include "selection/result_model.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Runs searches through the window's fields and buttons and compares the list with what runSearch
// gives for the same folder, query and wrap width. The status caption, the progress and the
// session's last query and changed flag show how a search ended: finished, stopped by an error, or
// not started. A request equal to the last one is not searched again, so tests that need a second
// search change the words or the book selection first. ShelfSwitchTest at the end runs the
// window's search while another thread switches the library.
class SearchTest : public WindowTest {
 protected:
  void SetUp() override {
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    // "Бог" stands in two verses of one chapter and "небо" in one verse of each of two chapters;
    // either gives two hits and six lines.
    writePage("01_1MO/011MO001.htm", {verseLine(1, "У почетку створи Бог небо и земљу."),
                                      verseLine(2, "А земља беше без обличја и пуста."),
                                      verseLine(3, "И рече Бог: нека буде светлост. И би светлост.")});
    writePage("01_1MO/011MO002.htm", {verseLine(1, "Тако се доврши небо и земља и сва војска њихова.")});
    // A long verse, so that different wrap widths break it into different lines.
    writePage("40_MAT/40MAT005.htm",
              {verseLine(9, "Благо онима који мир граде, јер ће се синовима Божјим назвати; благо "
                            "онима који су прогнани правде ради, јер је њихово царство небеско.")});
    startWindow();
  }

  // May also be called after the window has started: a search reads the folder when it runs, so a
  // page added between two searches shows whether the second one took place.
  void writePage(const std::string& page, const std::vector<std::string>& lines) {
    folder.write("Biblija/" + page, chapterPage(lines));
  }

  QLineEdit& field(const char* name) const { return *control<QLineEdit>(name); }

  // Reads the raw bytes of the lines instead of the displayed text, to compare them directly with
  // what coreLines collects.
  std::vector<std::string> listLines() const {
    const QAbstractItemModel& model = *control<ResultListView>("ListBox1")->model();
    std::vector<std::string> lines;
    for (int row = 0; row < model.rowCount(); ++row)
      lines.push_back(model.index(row, 0).data(RawLineRole).toByteArray().toStdString());
    return lines;
  }

  // The expected lines come from the search core itself, with every book checked. They match the
  // window's list only while the window has all books checked too.
  std::vector<std::string> coreLines(const Query& query, int wrapWidth) const {
    BookChecks all;
    all.fill(true);
    CollectedLines sink;
    runSearch(folder.path() / "Biblija", all, query, wrapWidth, sink);
    return sink.lines;
  }

  static std::string cp1251(const char* utf8) { return utf8ToCp1251(utf8).value(); }

  // Types text into a field and presses Enter there.
  void enterInto(const char* name, const QString& text) const {
    field(name).setFocus();
    field(name).setText(text);
    QTest::keyClick(&field(name), Qt::Key_Return);
  }

  // F10 first removes all checks, then the given rows are set. Rows count from zero, so 0 is
  // Genesis and 65 the last book.
  void checkOnly(std::initializer_list<int> rows) const {
    pressKey(Qt::Key_F10);
    for (int row : rows) control<CheckListBox>("CheckListBox1")->setChecked(row, true);
  }

  QString status() const { return control<TmyLabel3d>("Label1")->caption(); }
  int progress() const { return control<TALProgressBar>("ProgressBar1")->position(); }
};

TEST_F(SearchTest, EnterInAFieldFillsTheListWithTheCoresLines) {
  field("Edit3").setFocus();
  typeText(&field("Edit3"), QStringLiteral("Бог"));
  // The spy has to exist before Enter is pressed, or it could not count the signal.
  QSignalSpy returnSeenByTheField(&field("Edit3"), &QLineEdit::returnPressed);
  QTest::keyClick(&field("Edit3"), Qt::Key_Return);

  Query query;
  query.edit3 = cp1251("Бог");
  // 505 pixels at 7 per character give 72 whole characters a line.
  EXPECT_EQ(listLines(), coreLines(query, 505 / 7));
  // The fixed size keeps two empty lists from passing as equal.
  EXPECT_EQ(listLines().size(), 6u);
  EXPECT_EQ(field("Edit3").text(), "Бог");
  EXPECT_EQ(returnSeenByTheField.count(), 0);  // Enter was consumed
  EXPECT_EQ(status(), "Пронађених стихова: 2");
  EXPECT_EQ(progress(), 100);
  EXPECT_EQ(form->searchSession().lastQuery(), query);
  EXPECT_FALSE(form->searchSession().criteriaChanged());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SearchTest, TheSearchButtonSearchesAndWrapsAtTheListsWidth) {
  form->resize(form->width() + 140, form->height());  // the list grows to 645 pixels: 92 characters
  // Lets the layout settle, since the list's width is read next.
  QCoreApplication::processEvents();
  ASSERT_EQ(control("ListBox1")->width(), 645);
  field("Edit1").setText(QStringLiteral("благо"));
  field("Edit2").setText(QStringLiteral("Благо"));
  QTest::mouseClick(control("SpeedButton1"), Qt::LeftButton);

  Query query;
  query.edit1 = cp1251("благо");
  query.edit2 = cp1251("Благо");
  EXPECT_EQ(listLines(), coreLines(query, 92));
  // The same query wrapped at the old width gives other lines, so a search that kept 72 would be
  // noticed.
  EXPECT_NE(listLines(), coreLines(query, 72));
  EXPECT_EQ(status(), "Пронађених стихова: 1");
}

TEST_F(SearchTest, EnterInEachOfTheSixFieldsSearches) {
  // A word per field, each giving a list of its own, so that nothing left
  // over from the field before can pass for this field's search.
  struct Case {
    const char* field;
    const char* word;
    // The member pointer ties a field's name to the part of the query it must fill, so one loop
    // can serve the six.
    std::string Query::*member;
  };
  const Case cases[] = {{"Edit3", "небо", &Query::edit3},   {"Edit31", "светлост", &Query::edit31},
                        {"Edit1", "Бог", &Query::edit1},    {"Edit2", "земља", &Query::edit2},
                        {"Edit4", "земљ", &Query::edit4},   {"Edit41", "Бог", &Query::edit41}};
  std::vector<std::string> previous;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    QTest::mouseClick(control("SpeedButton2"), Qt::LeftButton);  // empties all six
    enterInto(c.field, QString::fromUtf8(c.word));
    Query query;
    query.*c.member = cp1251(c.word);
    // The other five members are empty in the expected query, so a word that reached the wrong
    // member, or a second one, fails here.
    EXPECT_EQ(form->searchSession().lastQuery(), query);
    const std::vector<std::string> expected = coreLines(query, 505 / 7);
    EXPECT_FALSE(expected.empty());
    EXPECT_NE(expected, previous);
    EXPECT_EQ(listLines(), expected);
    previous = expected;
  }
}

TEST_F(SearchTest, ARepeatedRequestSearchesOnlyAfterTheBooksOrTheWordsChanged) {
  enterInto("Edit3", QStringLiteral("небо"));
  const std::vector<std::string> first = listLines();
  ASSERT_EQ(first.size(), 6u);
  // Holds the searched word, so a search that did take place would add a hit to the list.
  writePage("01_1MO/011MO003.htm", {verseLine(1, "Небо и небо над небесима.")});

  QTest::keyClick(&field("Edit3"), Qt::Key_Return);
  EXPECT_EQ(listLines(), first);  // the same words, the same books: nothing searched

  pressKey(Qt::Key_F9);  // all books again: the selection counts as changed
  QTest::keyClick(&field("Edit3"), Qt::Key_Return);
  // The new verse has the word twice but counts as one hit, which takes the list from six lines to
  // nine.
  EXPECT_EQ(listLines().size(), 9u);

  writePage("01_1MO/011MO004.htm", {verseLine(1, "Земља и небо и море.")});
  enterInto("Edit3", QStringLiteral("небо "));  // one blank more: a new request
  EXPECT_EQ(listLines().size(), 12u);
  EXPECT_EQ(status(), "Пронађених стихова: 4");
}

TEST_F(SearchTest, AllFieldsEmptyKeepTheListAndOnlySaveTheFields) {
  enterInto("Edit3", QStringLiteral("Бог"));
  const std::vector<std::string> found = listLines();
  // Marks the selection as changed, so the Enter below cannot be passed over as a mere repeat.
  pressKey(Qt::Key_F9);
  ASSERT_TRUE(form->searchSession().criteriaChanged());

  const char* const six[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit31", "Edit41"};
  for (const char* name : six) field(name).setText(QStringLiteral("реч"));
  pressKey(Qt::Key_F8);  // empties the six fields and nothing else
  for (const char* name : six) EXPECT_EQ(field(name).text(), "") << name;
  EXPECT_EQ(listLines(), found);
  // Emptying the fields does not touch the session: the last query stays "Бог" until Enter is
  // pressed.
  EXPECT_FALSE(form->searchSession().lastQuery().allEmpty());

  QTest::keyClick(&field("Edit3"), Qt::Key_Return);
  EXPECT_EQ(listLines(), found);
  // Enter with six empty fields stores the empty query and clears the changed flag, yet leaves the
  // list and its status as they were.
  EXPECT_TRUE(form->searchSession().lastQuery().allEmpty());
  EXPECT_FALSE(form->searchSession().criteriaChanged());
  EXPECT_EQ(status(), "Пронађених стихова: 2");
}

TEST_F(SearchTest, AWordNoPageCanHoldFindsNothing) {
  // The character does not exist in code page 1251. That has to end as a finished search with a
  // count of zero, not as an error.
  enterInto("Edit3", QStringLiteral("漢"));
  EXPECT_TRUE(listLines().empty());
  EXPECT_EQ(status(), "Пронађених стихова: 0");
}

TEST_F(SearchTest, NoBookCheckedEmptiesTheListAndKeepsTheStatus) {
  enterInto("Edit3", QStringLiteral("Бог"));
  pressKey(Qt::Key_F10);
  // The word is the same, but F10 changed the selection, so the search runs. It has no page to
  // finish, so the progress stays at 0 and the count from before remains in the status line.
  enterInto("Edit3", QStringLiteral("Бог"));
  EXPECT_TRUE(listLines().empty());
  EXPECT_EQ(progress(), 0);
  EXPECT_EQ(status(), "Пронађених стихова: 2");
}

TEST_F(SearchTest, TooManyResultsStopWithTheMessageAndKeepTheLines) {
  // 11000 hits would need 33000 lines, more than the list takes.
  std::vector<std::string> verses(11000, verseLine(1, "Мноштво."));
  // One hit on a page that finishes before the crowded one, which gives the status a count to
  // keep.
  writePage("01_1MO/011MO003.htm", {verseLine(1, "Мноштво звезда.")});
  writePage("02_2MO/022MO001.htm", verses);
  checkOnly({0, 1});  // 90 chapters
  enterInto("Edit3", QStringLiteral("Мноштво"));

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageBoxRequest::Kind::Error);
  EXPECT_EQ(messages.shown[0].caption, "app_tests");
  EXPECT_EQ(messages.shown[0].text, "Previse pronadjenih podataka po zadatom kriterijumu !");
  // The Genesis hit and 10900 of the others fill 32700 lines exactly; the next one crosses the
  // limit and brings three more.
  EXPECT_EQ(listLines().size(), 32703u);  // the hit that crossed the limit included
  EXPECT_EQ(status(), "Пронађених стихова: 1");  // as the last finished page left them
  // Three Genesis pages out of 90 chapters were finished: 300 / 90, rounded down.
  EXPECT_EQ(progress(), 3);
  // A stopped search leaves no last query and keeps the changed flag set, so the same words can be
  // searched again at once.
  EXPECT_TRUE(form->searchSession().lastQuery().allEmpty());
  EXPECT_TRUE(form->searchSession().criteriaChanged());
}

TEST_F(SearchTest, AFileErrorStopsTheSearchWithItsMessage) {
  // The name has letters where the chapter number belongs. It sorts after 001 and 002, so those
  // two pages are finished first.
  writePage("01_1MO/011MOabc.htm", {verseLine(1, "Бог.")});
  checkOnly({0});  // 50 chapters
  enterInto("Edit3", QStringLiteral("Бог"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageBoxRequest::Kind::Error);
  EXPECT_TRUE(messages.shown[0].text.contains("'abc'")) << messages.shown[0].text.toStdString();
  EXPECT_EQ(status(), "Пронађених стихова: 2");  // as the last finished page left them
  // Two finished pages out of 50 chapters.
  EXPECT_EQ(progress(), 4);
  EXPECT_TRUE(form->searchSession().criteriaChanged());
}

TEST_F(SearchTest, EntriesThatAreNoPagesAreCountedInTheStatusAndTheSearchGoesOn) {
  // A FIFO that nobody writes into between the Genesis pages, and a broken
  // link as all that the last book's folder holds.
  const std::filesystem::path fifo = folder.path() / "Biblija/01_1MO/011MO001x.htm";
  // Opening a FIFO for reading waits until somebody opens it for writing, so a search that tried
  // to read this entry would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path link = folder.path() / "Biblija/66_OTK/66OTK001.htm";
  // The target does not exist; the entry is listed in the folder but cannot be opened.
  std::filesystem::create_symlink("gone.htm", link);
  const TmyLabel3d& label = *control<TmyLabel3d>("Label1");

  enterInto("Edit3", QStringLiteral("Бог"));
  EXPECT_EQ(listLines().size(), 6u);
  EXPECT_EQ(status(), "Стихова: 2, прескочених страна: 2");
  // The tool tip names the skipped entries in the order of the books, one to a line.
  EXPECT_EQ(label.toolTip(), "Ово нису странице глава:\n" + QString::fromStdString(fifo.string()) + "\n" +
                                 QString::fromStdString(link.string()));
  EXPECT_EQ(progress(), 100);
  EXPECT_TRUE(messages.shown.empty());

  // Latin letters that find nothing: the count stays in the status line.
  enterInto("Edit3", QStringLiteral("Bog"));
  EXPECT_EQ(status(), "Стихова: 0, прескочених страна: 2");
  // A book whose folder holds nothing but the link: no page ever finishes.
  checkOnly({65});
  enterInto("Edit3", QStringLiteral("Бог"));
  // The FIFO lies in Genesis, which is not checked now, so the link is the one entry left to
  // count.
  EXPECT_EQ(status(), "Стихова: 0, прескочених страна: 1");
  pressKey(Qt::Key_F9);

  std::filesystem::remove(fifo);
  std::filesystem::remove(link);
  enterInto("Edit3", QStringLiteral("небо"));
  // With both entries gone the plain wording returns, and the tool tip of the search before must
  // not linger.
  EXPECT_EQ(status(), "Пронађених стихова: 2");
  EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST_F(SearchTest, EnterOnAReferenceLineOpensItsVerseInTheReader) {
  // The word stands in no verse but 1:3, so the first lines of the list belong to that verse.
  enterInto("Edit3", QStringLiteral("светлост"));
  ResultListView& list = *control<ResultListView>("ListBox1");
  list.setFocus();
  list.setCurrentIndex(list.model()->index(1, 0));  // the reference line of 1:3
  QTest::keyClick(&list, Qt::Key_Return);

  EXPECT_TRUE(control("Panel2")->isVisible());
  EXPECT_FALSE(control("Panel1")->isVisible());
  const QUrl shown = control<QTextBrowser>("WebBrowser1")->source();
  EXPECT_EQ(shown.toLocalFile().toStdString(), (folder.path() / "Biblija/01_1MO/011MO001.htm").string());
  EXPECT_EQ(shown.fragment(), "3");
}

// The window's search reads one Bible from its start to its end, however
// often the shelf switches "Biblija" meanwhile.
class ShelfSwitchTest : public WindowTest {};

TEST_F(ShelfSwitchTest, ASearchReadsOneBibleWhileTheShelfSwitches) {
  const std::filesystem::path library = folder.path() / "Biblija";
  // Every verse of one Bible has the same text, and the two texts share neither searched word. A
  // search that reads one Bible throughout finds the word in all verses or in none.
  builder::Shelf(library).add(builder::libraryContent(builder::readTsv(everyVerseTsv("небо и земља"))), "A", "a");
  builder::Shelf(library).add(builder::libraryContent(builder::readTsv(everyVerseTsv("вода и ватра"))), "B", "b");
  startWindow();
  std::atomic<bool> stop = false;
  // Switches between the two Bibles without a pause until stop is set, so that switches fall into
  // running searches.
  std::thread switching([&] {
    for (int n = 0; !stop; ++n) builder::Shelf(library).use(n % 2 ? "1" : "2");
  });
  QSet<QString> found;
  // The words alternate because the same word twice in a row would count as a repeated request and
  // not be searched.
  for (const char* word : {"небо", "вода", "небо", "вода", "небо", "вода"}) {
    control<QLineEdit>("Edit3")->setText(QString::fromUtf8(word));
    QTest::mouseClick(control("SpeedButton1"), Qt::LeftButton);
    found.insert(control<TmyLabel3d>("Label1")->caption());
  }
  // Must come before join, which would otherwise wait for a loop that does not end.
  stop = true;
  switching.join();
  // A count between zero and the full number would mean that one search had read pages of both
  // Bibles.
  for (const QString& status : found)
    EXPECT_TRUE(status == QStringLiteral("Пронађених стихова: %1").arg(kEveryVerseCount) ||
                status == QStringLiteral("Пронађених стихова: 0"))
        << status.toStdString();
}

}  // namespace
}  // namespace biblija::testing
