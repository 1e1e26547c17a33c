// Reading comfort in the window: the text size of the reader and of the
// result list with its steps, bounds and saved setting, the list wrapped anew
// with its hit in view, the chapter keys across a book's end, the copy that
// carries the verses' reference, and PDF files of a chapter and of results.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>

#include "app/result_list_view.h"
#include "app/text_size.h"
#include "builder/build_pages.h"
#include "controls/program_settings.h"
#include "controls/window_style.h"
#include "library/catalogue.h"
#include "library/cp1251.h"
#include "reader/web_browser.h"
#include "search/word_wrap.h"
#include "selection/result_model.h"
#include "pdf_file.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Calling value() requires that each character of the literal exists in the code page, so test
// texts must keep to it.
std::string cp1251(const std::string& utf8) { return utf8ToCp1251(utf8).value(); }

// The verse text of John 3 with its number: long enough to take several lines.
std::string johnVerse(int verse) {
  // Verse 16 has its own wording so that tests can find it by text, but it keeps the word
  // "свијет", so a search for that word hits all forty verses and the n-th hit is verse n.
  if (verse == 16) return "Јер Богу тако омиље свијет да је и сина својега јединороднога дао";
  return "Стих " + std::to_string(verse) + " о томе како свијет не позна свјетлости која дође у њега од Бога";
}

// Ruth 4 and 1 Samuel 1 stand on either side of a book's end; John 3 holds
// forty long verses that the word "свијет" finds.
builder::BibleText smallBible() {
  // The keys are catalogue rows from 0, one less than the folder numbers: 7 is 08_RUT, 8 is 09_1SA
  // and 42 is 43_JVN.
  builder::BibleText text;
  text[7] = {{4, {{1, cp1251("Воз изиде на врата")}, {2, cp1251("И узе десет људи")}}}};
  text[8] = {{1, {{1, cp1251("Бјеше један човјек из Раматајим-Софима")}}}};
  builder::Chapter john{3, {}};
  for (int verse = 1; verse <= 40; ++verse) john.verses.push_back({verse, cp1251(johnVerse(verse))});
  text[42] = {john};
  return text;
}

// Whether the texts occur in text in this order.
::testing::AssertionResult inOrder(const QString& text, const QStringList& parts) {
  // The search resumes behind the part just found, so parts may not overlap and a part listed
  // twice must occur twice.
  qsizetype at = 0;
  for (const QString& part : parts) {
    const qsizetype found = text.indexOf(part, at);
    if (found < 0) return ::testing::AssertionFailure() << "\"" << part.toStdString() << "\" not found in order in:\n" << text.toStdString();
    at = found + part.size();
  }
  return ::testing::AssertionSuccess();
}

// The tests share a small library built by the program's own page builder and a settings file that
// outlives each window. The helpers depend on focus: read() leaves it on the reader, and ctrlKey()
// sends its key to whatever holds it, so a test that wants the list to react must focus the list
// first.
class ReadingComfortTest : public WindowTest {
 protected:
  void SetUp() override {
    // Removing "view" drops the keys below it too, so both text sizes start unset. The temporary
    // QSettings is destroyed at the end of the statement, which writes the change before the
    // window starts.
    QSettings(programSettingsFile(), QSettings::NativeFormat).remove(QStringLiteral("view"));
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    for (const auto& [path, bytes] : builder::libraryContent(smallBible()).files) folder.write("Biblija/" + path, bytes);
    startWindow();
  }
  // The sizes a test saved would otherwise stay in the settings file for whatever reads it next.
  void TearDown() override { QSettings(programSettingsFile(), QSettings::NativeFormat).remove(QStringLiteral("view")); }

  WebBrowser& browser() const { return *control<WebBrowser>("WebBrowser1"); }
  ResultListView& list() const { return *control<ResultListView>("ListBox1"); }
  QString page(const char* relative) const {
    return QString::fromStdString((folder.path() / "Biblija" / relative).string());
  }
  void read(const char* relative) {
    // F2 comes first because the reader has to be on show to take the focus given below.
    pressKey(Qt::Key_F2);
    browser().Navigate(page(relative));
    browser().setFocus();
  }
  QString shownFile() const { return browser().source().toLocalFile(); }
  void ctrlKey(Qt::Key key) const {
    // Without a focused widget the key goes to the form, so keyClick does not get a null target.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(target, key, Qt::ControlModifier);
  }
  void search(const QString& word) {
    // F1 makes the helper usable from the reader mode as well.
    pressKey(Qt::Key_F1);
    auto* field = control<QLineEdit>("Edit3");
    field->setText(word);
    QTest::keyClick(field, Qt::Key_Return);
  }
  QString line(int row) const { return list().model()->index(row, 0).data().toString(); }
  // The point size of verse 1's text in the reader.
  double verseTextSize() const {
    // The size is read from the first fragment of the block, so it is the size the document really
    // holds, not the scale the browser reports. A page without verse 1 gives 0, which callers can
    // tell from a real size.
    for (QTextBlock block = browser().document()->begin(); block.isValid(); block = block.next())
      if (block.text().startsWith(QLatin1String("1. "))) return block.begin().fragment().charFormat().fontPointSize();
    return 0;
  }
  // Answers the next file dialog with path.
  void trigger(const char* name) const { control<QAction>(name)->trigger(); }
};

TEST_F(ReadingComfortTest, SizeKeysStepTheShownTextWithinTheirBoundsAndTheSizesAreKept) {
  read("43_JVN/43JVN003.htm");
  const double designSize = verseTextSize();
  ASSERT_GT(designSize, 0);
  // The last value stands twice: the eighth press finds the size at its upper bound and must leave
  // it at 300.
  const int up[] = {110, 125, 150, 175, 200, 250, 300, 300};
  for (const int percent : up) {
    ctrlKey(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(browser().textScale(), percent / 100.0);
  }
  EXPECT_DOUBLE_EQ(verseTextSize(), designSize * 3);
  // The default 0 is no possible size, so a setting that was not saved fails the comparison.
  EXPECT_EQ(savedProgramSetting("view/readerTextSize", 0).toInt(), 300);
  EXPECT_EQ(list().textSize(), 100);  // the list keeps its own size

  ctrlKey(Qt::Key_0);
  EXPECT_DOUBLE_EQ(browser().textScale(), 1.0);
  EXPECT_DOUBLE_EQ(verseTextSize(), designSize);
  // The third press meets the lower bound and stays at 80, which is also the size the new window
  // must show at the end.
  for (const int percent : {90, 80, 80}) {
    ctrlKey(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(browser().textScale(), percent / 100.0);
  }

  // Ctrl with the wheel over the list changes the list, in search mode.
  pressKey(Qt::Key_F1);
  // An angle delta of 120 is one notch of a common wheel, so one turn must give one step, from 100
  // to 110.
  QWheelEvent turn(QPointF(5, 5), list().viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list().viewport(), &turn);
  EXPECT_EQ(list().textSize(), 110);
  EXPECT_EQ(savedProgramSetting("view/listTextSize", 0).toInt(), 110);

  // A new window starts at the sizes kept.
  form.reset();
  workingDirectory.reset();
  startWindow();
  // The two saved sizes differ, 110 and 80, so a reader and a list that swapped their settings
  // would be noticed.
  EXPECT_EQ(list().textSize(), 110);
  EXPECT_DOUBLE_EQ(browser().textScale(), 0.8);
  // A character takes 7 pixels at size 100 and 7.7 at 110. A list 770 pixels wide would thus hold
  // 110 characters at first and 100 now.
  EXPECT_EQ(list().charactersPerLine(), list().width() * 100 / 770);
}

TEST_F(ReadingComfortTest, TheListWrapsAgainAtItsNewWidthAndKeepsTheCurrentHitInView) {
  search(QStringLiteral("свијет"));
  // Builds the whole list anew for a given width and compares it row by row, so a leftover line of
  // an earlier wrapping or a lost one shows up at its row.
  const auto expectWrappedAt = [this](int width) {
    std::vector<std::string> expected;
    for (int verse = 1; verse <= 40; ++verse) {
      // The text of a hit begins with a blank, which takes up room in the first line, so it has to
      // be there before wrapping.
      wrapVerseText(cp1251(" " + johnVerse(verse)), width,
                    [&](std::string_view piece) { expected.push_back(cp1251ToUtf8(piece)); });
      // The size of expected is the row about to be filled. The reference is taken from the
      // model's raw bytes there, so this row checks their decoding, while the verse pieces around
      // it fix its position.
      expected.push_back(cp1251ToUtf8(list().model()->index(int(expected.size()), 0).data(RawLineRole).toByteArray().toStdString()));
      expected.push_back("");
    }
    // The counts must agree before the rows are compared, or the loop would ask the model for rows
    // it does not have.
    ASSERT_EQ(list().model()->rowCount(), int(expected.size()));
    for (int row = 0; row < int(expected.size()); ++row)
      ASSERT_EQ(line(row).toStdString(), expected[std::size_t(row)]) << "row " << row;
  };
  const int designWidth = list().charactersPerLine();
  ASSERT_EQ(designWidth, list().width() / 7);
  expectWrappedAt(designWidth);

  // The 30th hit's reference line is current.
  int reference = -1;
  // Only rows with a book row of 0 or more raise hits, and hits equals 30 once, so reference is
  // set a single time.
  for (int row = 0, hits = 0; row < list().model()->rowCount(); ++row)
    if (list().model()->index(row, 0).data(BookRowRole).toInt() >= 0 && ++hits == 30) reference = row;
  list().setFocus();
  list().setCurrentIndex(list().model()->index(reference, 0));
  const int rowHeight = list().rowHeight();
  // Two steps take the list from 100 over 110 to 125.
  ctrlKey(Qt::Key_Plus);
  ctrlKey(Qt::Key_Plus);
  EXPECT_EQ(list().textSize(), 125);
  EXPECT_GT(list().rowHeight(), rowHeight);
  EXPECT_LT(list().charactersPerLine(), designWidth);
  // The width comes from the list itself; the check above has shown that it shrank, so the same
  // window width now takes more lines.
  expectWrappedAt(list().charactersPerLine());
  const QModelIndex current = list().currentIndex();
  ASSERT_TRUE(current.isValid());
  // Row numbers shift when verses take more lines, so the hit is known by its text. The current
  // row has moved from the reference to the first line of the same hit.
  EXPECT_TRUE(line(current.row()).startsWith(QStringLiteral(" Стих 30 ")));
  EXPECT_TRUE(list().viewport()->rect().contains(list().visualRect(current)));
  EXPECT_EQ(list().height() % list().rowHeight(), 0);  // whole rows

  ctrlKey(Qt::Key_0);
  // Back at the design size the list must equal the first wrapping, so lines are joined again as
  // well as split.
  expectWrappedAt(designWidth);
}

TEST_F(ReadingComfortTest, ChapterKeysCrossTheEndOfABookAndTheMouseButtonsGoThroughTheHistory) {
  read("08_RUT/08RUT004.htm");
  ctrlKey(Qt::Key_Plus);
  ctrlKey(Qt::Key_PageDown);
  EXPECT_EQ(shownFile(), page("09_1SA/091SA001.htm"));
  // Verse text has 13 points at the page's own size, so one step up gives 14.3 on the newly loaded
  // page too.
  EXPECT_DOUBLE_EQ(verseTextSize(), 13 * 1.1);  // the size goes with the reader
  // The books in folders 10 to 42 have no chapter here, so the next chapter after 1 Samuel 1 is
  // John 3.
  ctrlKey(Qt::Key_PageDown);
  EXPECT_EQ(shownFile(), page("43_JVN/43JVN003.htm"));
  ctrlKey(Qt::Key_PageDown);  // the last chapter of the library
  EXPECT_EQ(shownFile(), page("43_JVN/43JVN003.htm"));
  EXPECT_FALSE(control<QAction>("SledecaGlava1")->isEnabled());
  // Two steps lead over 1 Samuel 1 to Ruth 4, the first chapter of this library, where the action
  // for the previous one has to be disabled.
  ctrlKey(Qt::Key_PageUp);
  ctrlKey(Qt::Key_PageUp);
  EXPECT_EQ(shownFile(), page("08_RUT/08RUT004.htm"));
  EXPECT_FALSE(control<QAction>("PrethodnaGlava1")->isEnabled());

  // The chapter keys add to the history instead of going back in it: the last pages read are John
  // 3, 1 Samuel 1 and Ruth 4, so Back from Ruth gives 1 Samuel.
  QTest::mouseClick(browser().viewport(), Qt::BackButton);
  EXPECT_EQ(shownFile(), page("09_1SA/091SA001.htm"));
  QTest::mouseClick(browser().viewport(), Qt::ForwardButton);
  EXPECT_EQ(shownFile(), page("08_RUT/08RUT004.htm"));

  // In the search mode the keys stay the list's.
  search(QStringLiteral("свијет"));
  list().setFocus();
  list().setCurrentIndex(list().model()->index(0, 0));
  // The same key that turned the chapter above must now move the current row and leave the
  // reader's page alone.
  ctrlKey(Qt::Key_PageDown);
  EXPECT_GT(list().currentIndex().row(), 0);
  EXPECT_EQ(shownFile(), page("08_RUT/08RUT004.htm"));
}

TEST_F(ReadingComfortTest, CopiedReaderTextCarriesTheReferenceOfItsVerses) {
  read("43_JVN/43JVN003.htm");
  const auto blockOf = [this](int verse) {
    // The point and blank belong to the searched text, so verse 1 is not taken for verse 16.
    const QString number = QString::number(verse) + QStringLiteral(". ");
    for (QTextBlock block = browser().document()->begin(); block.isValid(); block = block.next())
      if (block.text().startsWith(number)) return block;
    return QTextBlock();
  };
  const auto select = [this](int from, int to) {
    QTextCursor cursor(browser().document());
    // The first call also sets the anchor; the second moves only the position, which makes the
    // selection.
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    browser().setTextCursor(cursor);
  };
  const QTextBlock verse16 = blockOf(16);
  const QTextBlock verse18 = blockOf(18);
  const QString text16 = QString::fromStdString(johnVerse(16));
  struct Case {
    int from, to;
    QString copied;
  };
  // Offsets count from the block's start, where "16. " takes four characters. The first case drops
  // the block separator from the length and loses the leading number in the copy. The second takes
  // characters 4 to 17, the 13 of "Јер Богу тако". The third starts behind "16. Јер " and ends
  // behind "18. Стих", so the numbers inside the selection stay and the reference becomes a range.
  const Case cases[] = {
      {verse16.position(), verse16.position() + verse16.length() - 1, text16 + QStringLiteral(" (Јован 3,16)")},
      {verse16.position() + 4, verse16.position() + 17, QStringLiteral("Јер Богу тако (Јован 3,16)")},
      {verse16.position() + 8, verse18.position() + 8,
       QStringLiteral("Богу тако омиље свијет да је и сина својега јединороднога дао\n17. ") +
           QString::fromStdString(johnVerse(17)) + QStringLiteral("\n18. Стих (Јован 3,16-18)")},
  };
  for (const Case& c : cases) {
    select(c.from, c.to);
    // An emptied clipboard keeps a copy that did nothing from passing on the text of the previous
    // round.
    QApplication::clipboard()->clear();
    ctrlKey(Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), c.copied);
    QApplication::clipboard()->clear();
    trigger("IskopirajTekst1");  // the reader's context menu
    EXPECT_EQ(QApplication::clipboard()->text(), c.copied);
  }
  // The reader's context menu begins with its copy.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), browser().viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(browser().viewport(), &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // The pointers are compared, so the menu has to hold the window's own action and not another one
  // with the same text.
  EXPECT_EQ(menu->actions().constFirst(), control<QAction>("IskopirajTekst1"));
  menu->close();

  // The heading alone is no verse.
  select(0, 5);
  ctrlKey(Qt::Key_C);
  EXPECT_FALSE(QApplication::clipboard()->text().contains(QLatin1Char('(')));
}

TEST_F(ReadingComfortTest, SavedSizesThatAreNoSizeWithinTheBoundsOpenTheWindowWithinThem) {
  struct Case {
    const char* saved;
    int size;
  };
  // Numbers outside the bounds go to the nearer bound, 1000000 to the largest and -5 to the
  // smallest, while text that is no number gives the design size.
  const Case cases[] = {{"1000000", kLargestTextSize}, {"-5", kSmallestTextSize}, {"abc", kDesignTextSize},
                        {"", kDesignTextSize}};
  for (const Case& c : cases) {
    form.reset();
    workingDirectory.reset();
    {
      // The settings object lives in its own block, so its destructor has written both values
      // before the window reads them.
      QSettings settings(programSettingsFile(), QSettings::NativeFormat);
      settings.setValue(QStringLiteral("view/readerTextSize"), QString::fromLatin1(c.saved));
      settings.setValue(QStringLiteral("view/listTextSize"), QString::fromLatin1(c.saved));
    }
    startWindow();
    EXPECT_EQ(list().textSize(), c.size) << c.saved;
    EXPECT_DOUBLE_EQ(browser().textScale(), c.size / 100.0) << c.saved;
  }
}

TEST_F(ReadingComfortTest, PdfOfTheChapterAndOfTheResultsHoldTheirVersesAndReferencesInOrder) {
  // The texts are read back by an outside program, so the test is skipped where that is not
  // installed.
  if (!havePdfText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  read("43_JVN/43JVN003.htm");
  ctrlKey(Qt::Key_Plus);  // printed at the page's own sizes all the same
  const QString chapter = QString::fromStdString((folder.path() / "chapter").string());
  // The answer has to be ready before the action runs, because the dialog opens inside trigger().
  // The path has no suffix, while the file is read with ".pdf", so the program has to add it.
  answerFileDialog(chapter);
  trigger("GlavaPdf1");
  EXPECT_TRUE(messages.shown.empty());
  const QString chapterText = pdfText(chapter + ".pdf");
  EXPECT_EQ(pdfTitle(chapter + ".pdf"), QStringLiteral("Свето Јеванђеље по Јовану, глава 3"));
  EXPECT_TRUE(inOrder(chapterText, {QStringLiteral("Свето Јеванђеље по Јовану, глава 3"), QStringLiteral("Глава 3"),
                                    QStringLiteral("1. Стих 1 о томе"), QStringLiteral("16. Јер Богу тако омиље"),
                                    QStringLiteral("40. Стих 40 о томе")}));
  EXPECT_EQ(chapterText.count(QStringLiteral("36. Стих")), 1);  // no line on two pages
  // The page mark "1 / 2" is matched with optional blanks, as the spacing of extracted text may
  // differ, and it also shows that the chapter fills two pages.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("1\\s*/\\s*2")).match(chapterText).hasMatch());
  EXPECT_FALSE(chapterText.contains(QStringLiteral("Садржај")));  // the foot of links stays out

  search(QStringLiteral("свијет"));
  const QString results = QString::fromStdString((folder.path() / "results").string());
  answerFileDialog(results);
  trigger("RezultatPdf1");
  const QString resultsText = pdfText(results + ".pdf");
  EXPECT_EQ(pdfTitle(results + ".pdf"), QStringLiteral("Претрага: свијет"));
  // Each verse text must come before its own reference, for the first, the sixteenth and the last
  // hit.
  EXPECT_TRUE(inOrder(resultsText, {QStringLiteral("Стих 1 о томе"), QStringLiteral("Јовану, глава 3, 1."),
                                    QStringLiteral("Јер Богу тако"), QStringLiteral("Јовану, глава 3, 16."),
                                    QStringLiteral("Стих 40 о томе"), QStringLiteral("Јовану, глава 3, 40.")}));

  // The selected lines only: the lines of the 16th hit.
  list().clearSelection();
  // Rows depend on the width of the list, so the lines are chosen by their text: the first line of
  // verse 16 and its reference. Select adds each row to the selection without dropping the one
  // before.
  for (int row = 0; row < list().model()->rowCount(); ++row)
    if (line(row).contains(QStringLiteral("Јер Богу")) || line(row).contains(QStringLiteral("глава 3, 16.")))
      list().selectionModel()->select(list().model()->index(row, 0), QItemSelectionModel::Select);
  const QString selected = QString::fromStdString((folder.path() / "selected").string());
  answerFileDialog(selected);
  trigger("IzborPdf1");
  const QString selectedText = pdfText(selected + ".pdf");
  EXPECT_TRUE(inOrder(selectedText, {QStringLiteral("Јер Богу тако"), QStringLiteral("глава 3, 16.")}));
  EXPECT_FALSE(selectedText.contains(QStringLiteral("Стих 1 о")));

  // Every field's words name the results, both fields of words a verse must not contain too.
  control<QLineEdit>("Edit31")->setText(QStringLiteral("Богу"));
  // The fields are filled before search(), because its Return key starts the search with whatever
  // they hold. Neither excluded word occurs in these verses, so they show in the title without
  // removing a hit.
  control<QLineEdit>("Edit4")->setText(QStringLiteral("тама"));
  control<QLineEdit>("Edit41")->setText(QStringLiteral("грех"));
  search(QStringLiteral("свијет"));
  const QString narrowed = QString::fromStdString((folder.path() / "narrowed").string());
  answerFileDialog(narrowed);
  trigger("RezultatPdf1");
  EXPECT_EQ(pdfTitle(narrowed + ".pdf"), QStringLiteral("Претрага: свијет, Богу (без: тама, грех)"));
}

TEST(FittedReferenceLine, LeadingBlanksGiveWayFirstThenTheBeginningOfTheName) {
  const QFontMetrics metrics(arialFont(36));
  const QString name = QStringLiteral("Свето Јеванђеље по Јовану, глава 3, 16.");
  const QString line = QString(23, QLatin1Char(' ')) + name;
  const int nameWidth = metrics.horizontalAdvance(name);
  const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
  struct Case {
    int room;
    QString shown;
  };
  // The rooms are exact widths, so a line that just fits must stay whole. With room for the name
  // and five blanks, 5 of the 23 blanks remain; with room for the name alone, none do.
  const Case cases[] = {
      {metrics.horizontalAdvance(line), line},
      {nameWidth + 5 * blank, QString(5, QLatin1Char(' ')) + name},
      {nameWidth, name},
  };
  for (const Case& c : cases) EXPECT_EQ(fittedReferenceLine(line, metrics, c.room), c.shown) << c.room;
  // Half the width of the name forces a cut in the name itself. The chapter and verse at its end
  // must survive, and the shortened line, with its mark of omission, must still fit.
  const QString elided = fittedReferenceLine(line, metrics, nameWidth / 2);
  EXPECT_TRUE(elided.endsWith(QStringLiteral("глава 3, 16."))) << elided.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(elided), nameWidth / 2);
}

}  // namespace
}  // namespace biblija::testing
