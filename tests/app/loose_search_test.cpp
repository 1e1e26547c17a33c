// The loose search in the window: the check box and its menu item, the saved
// setting, the hint in the status line, the emphasised matches in the result
// list and the reader, and the hits per book in the book list.
#include <cstdlib>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QTextBlock>

#include "app/emphasised_line.h"
#include "app/result_list_view.h"
#include "app/search_choice_settings.h"
#include "controls/TmyLabel3d.h"
#include "controls/window_style.h"
#include "fixture_pages.h"
#include "language/pronunciation_store.h"
#include "library/catalogue.h"
#include "reader/match_emphasis.h"
#include "reader/web_browser.h"
#include "selection/check_list_box.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// The fixture holds four verses in two books, Genesis and 1 Corinthians. A hit takes its wrapped
// text lines, a reference line and an empty line, so a short verse makes three rows, and the tests
// count verses by rows.
class LooseSearchTest : public WindowTest {
 protected:
  void SetUp() override {
    // The setting outlives a window, so it is cleared before startWindow() and a value left by an
    // earlier run cannot reach the test.
    saveLooseSearch(false);
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    // "Бог" and "бог" differ in case, so an exact search finds one of these verses and a loose
    // search both.
    folder.write("Biblija/01_1MO/011MO001.htm",
                 chapterPage({verseLine(1, "У почетку створи Бог небо и земљу."),
                              verseLine(2, "И створи бог човјека по својему обличју.")}));
    // The first verse is long enough to wrap in the result list, between "горди," and "не надима".
    folder.write("Biblija/46_1KO/461KO013.htm",
                 chapterPage({verseLine(4, "Љубав дуго трпи, благотворна је; љубав не завиди, љубав се не "
                                           "горди, не надима се, не чини што не пристоји, не тражи своје"),
                              verseLine(8, "Љубав никад не престаје.")}));
    startWindow();
  }
  void TearDown() override {
    // Ticking the check box saves the setting, and one test points DICPATH at a folder without the
    // dictionary. Both are undone here so that the next test starts clean.
    saveLooseSearch(false);
    ::unsetenv("DICPATH");
  }

  QCheckBox& checkBox() const { return *control<QCheckBox>("CheckBox1"); }
  QAction& menuItem() const { return *control<QAction>("SlobodnaPretraga1"); }
  QLineEdit& field(const char* name) const { return *control<QLineEdit>(name); }
  ResultListView& list() const { return *control<ResultListView>("ListBox1"); }
  CheckListBox& books() const { return *control<CheckListBox>("CheckListBox1"); }
  QString status() const { return control<TmyLabel3d>("Label1")->caption(); }

  // Only the named field is set. The others keep their words and still count in the search, so a
  // test must clear a field it no longer wants.
  void search(const char* name, const QString& text) const {
    field(name).setText(text);
    QTest::keyClick(&field(name), Qt::Key_Return);
  }

  // Each line of the list with its matched parts in brackets.
  QStringList shownLines() const { return linesWithMatches(*list().model()); }
};

TEST_F(LooseSearchTest, TheCheckBoxAndTheMenuItemAreOneSettingKeptBetweenRuns) {
  // The '&' only marks the menu's shortcut letter, so it is taken out before comparing.
  EXPECT_EQ(QString(menuItem().text()).remove('&'), "Slobodna pretraga");
  EXPECT_TRUE(checkBox().text().startsWith("Слободна претрага"));
  expectOneSettingKeptBetweenRuns("CheckBox1", "SlobodnaPretraga1", savedLooseSearch);
}

TEST_F(LooseSearchTest, EkavianWordsFindIjekavianOnesAndTheMatchIsEmphasised) {
  // Without the dictionary the Ekavian word finds nothing, so the test is skipped instead of
  // failing.
  if (!findSerbianDictionary()) GTEST_SKIP() << "the Serbian dictionary (hunspell-sr) is not installed";
  EXPECT_TRUE(checkBox().text().contains("екавски/ијекавски"));
  checkBox().setChecked(true);
  search("Edit3", QStringLiteral("човек"));
  // The match covers "човјек" alone. The ending "а" stays outside the brackets.
  EXPECT_EQ(shownLines().mid(0, 1), QStringList({" И створи бог [човјек]а по својему обличју."}));
  EXPECT_EQ(status(), "Пронађених стихова: 1");
  // Row 1 is the reference line of the only hit, and Return on it opens the verse just as its text
  // would.
  list().setCurrentIndex(list().model()->index(1, 0));
  QTest::keyClick(&list(), Qt::Key_Return);
  const QList<QTextEdit::ExtraSelection> selections = form->findChild<WebBrowser*>()->extraSelections();
  // The first selection marks the whole verse, the second the word within it.
  ASSERT_EQ(selections.size(), 2);
  EXPECT_EQ(selections[1].cursor.selectedText(), "човјек");
  // The exact search knows no bridge, and says what the loose one finds.
  checkBox().setChecked(false);
  search("Edit3", QStringLiteral("човек"));
  EXPECT_EQ(list().model()->rowCount(), 0);
  EXPECT_EQ(status(), "Слободна претрага налази: 1");
}

TEST_F(LooseSearchTest, WithoutTheDictionaryTheStatusLineSaysWhyOnce) {
  ::setenv("DICPATH", folder.path().c_str(), 1);  // a folder without it
  search("Edit3", QStringLiteral("човјек"));  // the exact search needs none
  EXPECT_EQ(status(), "Пронађених стихова: 1");
  checkBox().setChecked(true);
  // Latin letters without accents match the Cyrillic word under the loose rule, even with no
  // dictionary.
  search("Edit3", QStringLiteral("covjek"));
  EXPECT_EQ(status(), "Нема речника hunspell-sr за екавицу.");
  EXPECT_EQ(list().model()->rowCount(), 3);  // the loose search goes on
  // From the second loose search on, the status line gives the count again.
  search("Edit3", QStringLiteral("ljubav"));
  EXPECT_EQ(status(), "Пронађених стихова: 2");
}

TEST_F(LooseSearchTest, AChangeOfTheRuleIsAChangeOfTheCriteria) {
  search("Edit3", QStringLiteral("бог"));
  // Three rows are one verse: the exact rule is strict about case and passes over "Бог".
  ASSERT_EQ(list().model()->rowCount(), 3);
  checkBox().setChecked(true);
  EXPECT_TRUE(form->searchSession().criteriaChanged());
  QTest::keyClick(&field("Edit3"), Qt::Key_Return);  // the same words
  EXPECT_EQ(list().model()->rowCount(), 6);
  checkBox().setChecked(false);
  checkBox().setChecked(true);  // back as it was: still a change
  // A third verse is added before the search. Nine rows show that the pages were read again; a
  // result kept from before would still have six.
  folder.write("Biblija/01_1MO/011MO002.htm", chapterPage({verseLine(1, "БОГ.")}));
  QTest::keyClick(&field("Edit3"), Qt::Key_Return);
  EXPECT_EQ(list().model()->rowCount(), 9);
}

TEST_F(LooseSearchTest, AnExactSearchWithoutHitsSaysWhatTheLooseSearchFinds) {
  search("Edit3", QStringLiteral("ljubav"));
  EXPECT_EQ(list().model()->rowCount(), 0);
  EXPECT_EQ(status(), "Слободна претрага налази: 2");
  // Even in Cyrillic, capitals alone are enough to miss under the exact rule.
  search("Edit3", QStringLiteral("ЉУБАВ"));
  EXPECT_EQ(status(), "Слободна претрага налази: 2");
  search("Edit3", QStringLiteral("мржња"));  // the loose search finds none either: the count as always
  EXPECT_EQ(status(), "Пронађених стихова: 0");
  EXPECT_EQ(list().model()->rowCount(), 0);
  // Both verses of the chapter begin with "Љубав" in this very form, so the exact search finds two
  // and gives the ordinary count.
  search("Edit3", QStringLiteral("Љубав"));
  EXPECT_EQ(status(), "Пронађених стихова: 2");

  checkBox().setChecked(true);
  search("Edit3", QStringLiteral("ljubav"));
  EXPECT_EQ(status(), "Пронађених стихова: 2");
  search("Edit3", QStringLiteral("mrznja"));
  EXPECT_EQ(status(), "Пронађених стихова: 0");  // the loose search found nothing either
}

TEST_F(LooseSearchTest, TheListEmphasisesTheMatchedWordsAlsoAcrossWrappedLines) {
  checkBox().setChecked(true);
  field("Edit1").setText(QStringLiteral("ljubav"));
  // "nikad" stands in verse 8 and so rules it out, which leaves verse 4 as the only hit.
  field("Edit4").setText(QStringLiteral("nikad"));  // must-not words are never emphasised
  // The phrase runs over the line break: "горди," ends the first line and "не надима" begins the
  // second, so each line has its own part emphasised.
  search("Edit2", QStringLiteral("GORDI, NE NADIMA"));
  // The reference is set to the right with 23 blanks in front.
  const QString reference = QString(23, ' ') + "Коринћанима посланица прва, глава 13, 4. ";
  EXPECT_EQ(shownLines(), QStringList({" [Љубав] дуго трпи, благотворна је; [љубав] не завиди, [љубав] се не [горди,]",
                                       "[не надима] се, не чини што не пристоји, не тражи своје", reference, ""}));
  // Saved and copied lines stay the plain text.
  list().selectAll();
  // The lines are copied with CR and LF and without any sign of the emphasis. The last pair ends
  // the empty line that closes the hit.
  form->Iskopiraj1Click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            " Љубав дуго трпи, благотворна је; љубав не завиди, љубав се не горди,\r\n"
            "не надима се, не чини што не пристоји, не тражи своје\r\n" +
                reference + "\r\n\r\n");

  checkBox().setChecked(false);  // the exact rule alike
  // "ljubav" in Latin letters means nothing to the exact rule, so the field is emptied first.
  // "nikad" stays in Edit4.
  field("Edit1").clear();
  search("Edit2", QStringLiteral("горди, не"));
  EXPECT_EQ(shownLines().mid(0, 2), QStringList({" Љубав дуго трпи, благотворна је; љубав не завиди, љубав се не [горди,]",
                                                 "[не] надима се, не чини што не пристоји, не тражи своје"}));
}

TEST_F(LooseSearchTest, EmphasisIsDrawnBoldInTheMatchColour) {
  search("Edit3", QStringLiteral("Љубав"));
  const QImage shot = list().grab().toImage();
  // Counts the pixels of one row that are near the match colour. Row r covers the heights from r *
  // kRowHeight up to, but not including, (r + 1) * kRowHeight.
  const auto matchPixels = [&](int row) {
    int count = 0;
    for (int y = row * ResultListView::kRowHeight; y < (row + 1) * ResultListView::kRowHeight; ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        // The differences of the three channels are added up, and a sum under 60 counts as a
        // match: 20 + 20 + 19 does, 20 + 20 + 20 does not. This lets in letter edges that are
        // slightly blended.
        count += std::abs(c.red() - kMatchColour.red()) + std::abs(c.green() - kMatchColour.green()) +
                     std::abs(c.blue() - kMatchColour.blue()) < 60;
      }
    return count;
  };
  EXPECT_GT(matchPixels(0), 20);  // " [Љубав] дуго трпи, ..."
  EXPECT_EQ(matchPixels(1), 0);   // the second line holds no match
  EXPECT_EQ(matchPixels(2), 0);   // the reference line

  // Bold: the emphasised line runs farther to the right than the plain one.
  const auto rightmostInk = [](const QList<int>& parts) {
    QImage image(300, 15, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(arialFont(12));
    painter.setPen(Qt::black);
    drawEmphasisedLine(painter, image.rect(), QStringLiteral(" Љубав никад не престаје."), parts, kMatchColour);
    // The painter must let go of the image before its pixels are read.
    painter.end();
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) right = x;
    return right;
  };
  // The numbers are pairs of start and end, the end left out: 1 to 6 is "Љубав" and 13 to 15 is
  // "не". The bold line must reach at least two pixels farther, so a difference of one is not
  // enough.
  EXPECT_GT(rightmostInk({1, 6, 13, 15}), rightmostInk({}) + 1);
}

TEST_F(LooseSearchTest, TheBookListShowsEachBooksHitsUntilTheNextSearch) {
  checkBox().setChecked(true);
  search("Edit1", QStringLiteral("ljubav"));
  // Edit1 still holds "ljubav". No verse has both words, so two hits in each book show that one of
  // the two is enough.
  search("Edit2", QStringLiteral("bog"));
  EXPECT_EQ(books().hitCount(0), 2);
  EXPECT_EQ(books().hitCount(45), 2);
  EXPECT_EQ(books().hitCount(1), 0);
  const QImage shot = books().viewport()->grab().toImage();
  // Looks at the last 20 columns of a row, where the count is drawn. A pixel counts if its red is
  // below 208 and its channels are nearly equal, which leaves out the white ground and coloured
  // pixels.
  const auto greyPixelsAtRight = [&](int row) {
    int count = 0;
    for (int y = row * CheckListBox::kRowHeight; y < (row + 1) * CheckListBox::kRowHeight; ++y)
      for (int x = shot.width() - 20; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        count += c.red() < 0xD0 && std::abs(c.red() - c.blue()) < 8 && std::abs(c.red() - c.green()) < 8;
      }
    return count;
  };
  EXPECT_GT(greyPixelsAtRight(0), 5);
  EXPECT_EQ(greyPixelsAtRight(1), 0);
  EXPECT_TRUE(books().isChecked(0));  // the check marks are untouched

  field("Edit1").clear();
  // The new search replaces the counts, so Genesis drops from 2 to 0 while book 45 keeps its 2.
  search("Edit2", QStringLiteral("ljubav"));
  EXPECT_EQ(books().hitCount(0), 0);
  EXPECT_EQ(books().hitCount(45), 2);
}

TEST_F(LooseSearchTest, TheReaderEmphasisesTheMatchedWordsInsideTheMarkedVerse) {
  checkBox().setChecked(true);
  search("Edit3", QStringLiteral("LJUBAV"));
  // The wrapped verse 4 takes rows 0 to 3: two of text, the reference and the empty line. Verse 8
  // then has its text in row 4 and its reference in row 5.
  list().setCurrentIndex(list().model()->index(5, 0));  // the reference line of verse 8
  QTest::keyClick(&list(), Qt::Key_Return);
  auto& browser = *form->findChild<WebBrowser*>();
  const QList<QTextEdit::ExtraSelection> selections = browser.extraSelections();
  ASSERT_EQ(selections.size(), 2);
  EXPECT_TRUE(selections[0].cursor.selectedText().contains("Љубав никад не престаје."));  // the mark
  EXPECT_EQ(selections[1].cursor.selectedText(), "Љубав");
  EXPECT_EQ(selections[1].format.foreground().color(), kMatchColour);
  EXPECT_EQ(selections[1].format.background().color(), kMatchBackground);
}

}  // namespace
}  // namespace biblija::testing
