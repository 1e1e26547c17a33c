// Going to a verse by its reference: the bar that Ctrl+L opens from every
// mode, the reader at the verses of one chapter, the result list for more,
// the book names offered as they are typed, and why a reference was not
// gone to.
#include <functional>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>

#include "app/reference_bar.h"
#include "app/result_list_view.h"
#include "controls/TmyLabel3d.h"
#include "fixture_pages.h"
#include "library/catalogue.h"
#include "reader/web_browser.h"
#include "selection/result_model.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Drives the window by key presses and reads back what a user would see: the reader's page and
// marks, the result list, the status caption and the bar's own message. The fixture writes a small
// library first and then starts the window on it. From there goTo chains Ctrl+L, typing and Enter,
// and the reading helpers tell which way the reference went. Verses of one chapter end in the
// reader, a list or a span over two chapters ends in the result list, and a refused reference
// leaves the bar open with a reason.
const QString kIndent(23, QLatin1Char(' '));

class ReferenceBarTest : public WindowTest {
 protected:
  void SetUp() override {
    // Books without a page below still get their folder, so "Мт 5" fails for want of a page, not
    // of a folder.
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    // John 3 has verses 15 to 18 and no others: a span inside them can be marked, while 3,99 names
    // a missing verse in a chapter that exists.
    folder.write("Biblija/43_JVN/43JVN003.htm",
                 chapterPage({verseLine(15, "Да ниједан не погине."), verseLine(16, "Јер Бог тако завоље свијет."),
                              verseLine(17, "Јер Бог не посла Сина."), verseLine(18, "Који њега вјерује.")}));
    // With a single verse here, the span 3,18-4,1 crosses the chapter border and still gives
    // exactly two verses.
    folder.write("Biblija/43_JVN/43JVN004.htm", chapterPage({verseLine(1, "А кад дозна Господ.")}));
    folder.write("Biblija/65_JUD/65JUD001.htm", chapterPage({verseLine(3, "Љубазни! старајући се.")}));
    folder.write("Biblija/01_1MO/011MO001.htm", chapterPage({verseLine(1, "У почетку створи Бог небо.")}));
    startWindow();
  }

  ReferenceBar& bar() const { return *control<ReferenceBar>("ReferenceBar1"); }
  QLineEdit& field() const { return *control<QLineEdit>("ReferenceEdit1"); }
  QTextBrowser& browser() const { return *control<QTextBrowser>("WebBrowser1"); }
  QString status() const { return control<TmyLabel3d>("Label1")->caption(); }
  // Both panels are checked, because a reader shown beside a list that was not hidden would be
  // wrong too.
  bool inReader() const { return control("Panel2")->isVisible() && !control("Panel1")->isVisible(); }

  void openBar() const {
    // The key goes to the widget with the focus, as from a real keyboard; the form stands in when
    // no widget has it.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);
  }
  // Opens the bar, types the reference and presses Enter, as the user does.
  void goTo(const QString& reference) const {
    openBar();
    // The text is typed without emptying the field first, so a test that repeats goTo after a
    // refusal clears the field itself.
    typeText(&field(), reference);
    QTest::keyClick(&field(), Qt::Key_Return);
  }

  QStringList listLines() const {
    const QAbstractItemModel& model = *control<ResultListView>("ListBox1")->model();
    QStringList lines;
    // Every model row is taken, the empty line that closes a hit included, so one verse counts as
    // three lines.
    for (int row = 0; row < model.rowCount(); ++row) lines.append(model.index(row, 0).data().toString());
    return lines;
  }
  // The verses the reader marks, by the text of their paragraphs.
  QStringList markedVerses() const {
    QStringList verses;
    // Extra selections colour text without changing the document. The background colour tells the
    // verse marks from other selections, and the block at the start of a mark gives the verse, for
    // example "16. Јер Бог тако завоље свијет.".
    for (const QTextEdit::ExtraSelection& mark : browser().extraSelections())
      if (mark.format.background().color() == WebBrowser::kVerseMarkColour)
        verses.append(browser().document()->findBlock(mark.cursor.selectionStart()).text().trimmed());
    return verses;
  }
};

TEST_F(ReferenceBarTest, CtrlLOpensTheFieldFromEveryModeAndEscapeClosesIt) {
  EXPECT_FALSE(bar().isVisible());
  for (const Qt::Key mode : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F4}) {
    pressKey(mode);
    // Taken after the mode key, which may itself move the focus; Escape has to give the focus back
    // to this very widget.
    QWidget* before = QApplication::focusWidget();
    openBar();
    EXPECT_TRUE(bar().isVisible()) << mode;
    EXPECT_EQ(QApplication::focusWidget(), &field()) << mode;
    QTest::keyClick(&field(), Qt::Key_Escape);
    EXPECT_FALSE(bar().isVisible()) << mode;
    EXPECT_EQ(QApplication::focusWidget(), before) << mode;
  }
  // Over the right half of the tool bar, whatever its width.
  const QWidget& toolBar = *control("ToolBar1");
  openBar();
  // The width is what remains after the halving, not a second half: a tool bar of 1001 pixels
  // gives a left edge of 500 and a width of 501, which leaves no gap at the right.
  EXPECT_EQ(bar().geometry(), QRect(toolBar.width() / 2, 0, toolBar.width() - toolBar.width() / 2, toolBar.height()));
  // The field's geometry counts from the bar's corner, so it is moved by the bar's position before
  // it is compared with the tool bar.
  EXPECT_TRUE(toolBar.rect().contains(field().geometry().translated(bar().pos())));
}

TEST_F(ReferenceBarTest, OneChapterOpensInTheReaderWithEveryVerseOfTheSpanMarked) {
  // Latin letters here and Cyrillic ones below lead to the same book.
  goTo(QStringLiteral("Jn 3,16-17"));
  EXPECT_TRUE(inReader());
  EXPECT_FALSE(bar().isVisible());
  EXPECT_TRUE(browser().source().toLocalFile().endsWith("Biblija/43_JVN/43JVN003.htm"));
  // Both ends of the span belong to it, and the neighbours 15 and 18 stay unmarked.
  EXPECT_EQ(markedVerses(), QStringList({"16. Јер Бог тако завоље свијет.", "17. Јер Бог не посла Сина."}));

  // A point joins single verses where a hyphen spans them, so 16 and 17 must lose the marks they
  // had from the reference before.
  goTo(QStringLiteral("Јн 3,15.18"));
  EXPECT_EQ(markedVerses(), QStringList({"15. Да ниједан не погине.", "18. Који њега вјерује."}));

  // One verse has a hit's own address and mark; a book of one chapter reads
  // its single number as the verse.
  goTo(QStringLiteral("Јуд 3"));
  EXPECT_TRUE(browser().source().toLocalFile().endsWith("Biblija/65_JUD/65JUD001.htm"));
  EXPECT_EQ(browser().source().fragment(), "3");
  EXPECT_EQ(markedVerses(), QStringList({"3. Љубазни! старајући се."}));
}

TEST_F(ReferenceBarTest, AWholeChapterOpensWithNoVerseMarked) {
  for (const auto& [reference, file] : {std::pair{"Јн 4", "43_JVN/43JVN004.htm"}, {"Пост 1", "01_1MO/011MO001.htm"}}) {
    goTo(QString::fromUtf8(reference));
    EXPECT_TRUE(inReader()) << reference;
    EXPECT_TRUE(browser().source().toLocalFile().endsWith(QStringLiteral("Biblija/") + file)) << reference;
    // A missing fragment is a null string, which Qt compares as equal to the empty one.
    EXPECT_EQ(browser().source().fragment(), "") << reference;
    EXPECT_EQ(markedVerses(), QStringList()) << reference;
  }
}

TEST_F(ReferenceBarTest, TheReasonGivenLeavesTheStatusLineWhenTheReaderGoesOnAndShowsWholeInItsToolTip) {
  auto* statusLine = control<TmyLabel3d>("Label1");
  const auto toolTip = [statusLine] {
    // A help event is what Qt sends when the mouse rests on a widget; sending it directly spares
    // the test the hover delay.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), statusLine->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(statusLine, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // Two chapters go to the list, which leaves a short count in the status line.
  goTo(QStringLiteral("Јн 3,16; 4,1"));
  EXPECT_EQ(toolTip(), "");  // a message that fits has none

  const QString reason = QStringLiteral("„Фил“ може бити Филибљанима или Филимону; упишите више слова.");
  // Three ways of going on after a refusal: to a page, to the page the reader already holds from
  // the round before, and by a mode key without a reference.
  const std::function<void()> goOn[] = {
      [this] { goTo(QStringLiteral("Јн 3,16")); },
      [this] { goTo(QStringLiteral("Јн 3,16")); },  // the same page again
      [this] { pressKey(Qt::Key_F3); },
  };
  for (const auto& next : goOn) {
    // The trace shows the index 0 to 2. The subtraction works because next is a reference into
    // goOn; a copy would have an unrelated address.
    SCOPED_TRACE(&next - goOn);
    pressKey(Qt::Key_F1);
    goTo(QStringLiteral("Фил 1"));
    // Fatal, since without the reason in place the empty caption expected below would prove
    // nothing.
    ASSERT_EQ(status(), reason);
    EXPECT_EQ(toolTip(), reason);
    next();
    EXPECT_EQ(status(), "");
  }
}

TEST_F(ReferenceBarTest, MoreThanOneChapterOrAListFillsTheResultListAsASearchDoes) {
  pressKey(Qt::Key_F2);
  // The span gives John 3,18 and 4,1, and the part after the semicolon adds a third verse.
  goTo(QStringLiteral("Јн 3,18-4,1; Пост 1,1"));
  EXPECT_FALSE(inReader());
  EXPECT_TRUE(control("Panel1")->isVisible());
  // The hits keep the order of the reference, John before Genesis. A verse number of one digit has
  // a blank after its point ("4, 1. "), one of two digits has none ("3, 18.").
  EXPECT_EQ(listLines(), QStringList({" Који њега вјерује.", kIndent + "Свето Јеванђеље по Јовану, глава 3, 18.", "",
                                      " А кад дозна Господ.", kIndent + "Свето Јеванђеље по Јовану, глава 4, 1. ", "",
                                      " У почетку створи Бог небо.", kIndent + "Прва књига Мојсијева, глава 1, 1. ",
                                      ""}));
  EXPECT_EQ(status(), "Пронађених стихова: 3");

  // Each can be opened as a hit.
  ResultListView& list = *control<ResultListView>("ListBox1");
  list.setFocus();
  // Hits take three lines, so row 4 is the middle line of the second hit, John 4,1.
  list.setCurrentIndex(list.model()->index(4, 0));
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_TRUE(inReader());
  EXPECT_TRUE(browser().source().toLocalFile().endsWith("Biblija/43_JVN/43JVN004.htm"));

  // A search for words searched before searches again afterwards.
  pressKey(Qt::Key_F1);
  auto* words = control<QLineEdit>("Edit3");
  words->setText(QStringLiteral("Сина"));
  QTest::keyClick(words, Qt::Key_Return);
  // This puts six lines of its own into the list. The word searched before must then search again,
  // although it equals the last one searched; were it taken for a repeated request, these six
  // lines would stay instead of the three expected.
  goTo(QStringLiteral("Јн 3,16; 4,1"));
  words->setText(QStringLiteral("Сина"));
  QTest::keyClick(words, Qt::Key_Return);
  EXPECT_EQ(listLines().size(), 3);
  EXPECT_EQ(listLines()[1], kIndent + "Свето Јеванђеље по Јовану, глава 3, 17.");
}

TEST_F(ReferenceBarTest, AReferenceNotGoneToSaysWhyAndChangesNothingElse) {
  // Fills the list with two hits first, so that a refusal which emptied or replaced it would show.
  goTo(QStringLiteral("Јн 3,16; 4,1"));
  const QStringList list = listLines();
  // One case for each reason: an ambiguous short name, an unknown name with a near match,
  // unreadable numbers, a missing verse, a missing chapter, and an invisible character, which the
  // message spells out as its code point.
  const struct {
    const char* reference;
    const char* reason;
  } cases[] = {
      {"Фил 4,13", "„Фил“ може бити Филибљанима или Филимону; упишите више слова."},
      {"Римљамина 5,8", "Књига „Римљамина“ није позната; можда Римљанима?"},
      {"Јн 3,", "Глава и стихови у „Јн 3,“ се не могу прочитати (нпр. 3,16  3,16-18  3,16.18)."},
      {"Јн 3,99", "Библиотека нема стих Јован 3,99 („Јн 3,99“)."},
      {"Мт 5", "Библиотека нема главу Матеј 5 („Мт 5“)."},
      {"Јн\u3164 3,16", "Књига „Јн<U+3164>“ није позната."},  // a filler, which shows nothing
  };
  for (const auto& [reference, reason] : cases) {
    openBar();
    // The refused reference before left the bar open, and goTo would type after whatever is still
    // in the field.
    field().clear();
    goTo(QString::fromUtf8(reference));
    EXPECT_EQ(status(), QString::fromUtf8(reason)) << reference;
    EXPECT_EQ(control<QLabel>("ReferenceMessage1")->text(), QString::fromUtf8(reason)) << reference;
    EXPECT_TRUE(bar().isVisible()) << reference;
    EXPECT_EQ(listLines(), list) << reference;
    EXPECT_FALSE(inReader()) << reference;
  }
}

TEST_F(ReferenceBarTest, AFormatCharacterTypedOrPastedIsNotRead) {
  // A zero-width space and a right-to-left mark are dropped before reading. The filler U+3164 of
  // the test above is a letter to Unicode and stays part of the name.
  goTo(QStringLiteral("Јн\u200B 3,\u200F17"));
  EXPECT_TRUE(inReader());
  EXPECT_EQ(markedVerses(), QStringList({"17. Јер Бог не посла Сина."}));
}

TEST_F(ReferenceBarTest, AListPastTheResultLinesStopsAsASearchDoesAndALongerOneIsRefused) {
  // Inserts the text in one step, as a paste does, instead of sending thousands of key presses.
  const auto paste = [this](const QString& text) {
    openBar();
    field().clear();
    field().insert(text);
    QTest::keyClick(&field(), Qt::Key_Return);
  };
  // 9000 characters naming 450,000 chapters: refused before a page is read.
  paste(QStringLiteral("Пс;").repeated(3000));
  const QString refusal = QStringLiteral(
      "Reference navode vise od 16350 glava i nizova stihova, vise nego sto staje u 32700 redova liste; navedite "
      "manje.");
  EXPECT_EQ(control<QLabel>("ReferenceMessage1")->text(), refusal);
  EXPECT_EQ(status(), refusal);
  EXPECT_TRUE(listLines().isEmpty());

  // 11,200 verses of three lines: the list stops after the one that takes it past 32700.
  paste(QStringLiteral("Јн 3,15-18;").repeated(2800));
  // The count of one also shows that the refusal above opened no message box.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageBoxRequest::Kind::Error);
  EXPECT_EQ(messages.shown[0].text, "Previse pronadjenih podataka po zadatom kriterijumu !");
  const QStringList lines = listLines();
  // 10900 verses fill exactly 32700 lines, which is not yet past the limit; verse 10901 brings
  // them to 32703.
  EXPECT_EQ(lines.size(), 32703);
  // Index 32701 is 10900 * 3 + 1, the reference line of that last verse. 10900 is a multiple of
  // the four verses in a group, so a new group begins there with verse 15.
  EXPECT_EQ(lines[32701], kIndent + "Свето Јеванђеље по Јовану, глава 3, 15.");  // verse 10901
  EXPECT_TRUE(control("Panel1")->isVisible());
}

TEST_F(ReferenceBarTest, BookNamesAreOfferedInTheScriptTyped) {
  const auto offered = [this] {
    QStringList names;
    // The names are read from the completer's own model, which holds what the bar offers for the
    // text so far.
    const QAbstractItemModel& model = *bar().findChild<QCompleter*>()->model();
    for (int row = 0; row < model.rowCount(); ++row) names.append(model.index(row, 0).data().toString());
    return names;
  };
  QCompleter& completer = *bar().findChild<QCompleter*>();
  openBar();
  typeText(&field(), QStringLiteral("Ри"));
  EXPECT_TRUE(completer.popup()->isVisible());
  EXPECT_EQ(offered(), QStringList({"Римљанима"}));
  field().clear();
  typeText(&field(), QStringLiteral("fil"));
  EXPECT_EQ(offered(), QStringList({"Filibljanima", "Filimonu"}));
  field().clear();
  // What follows the last semicolon decides: Latin letters bring Latin names in spite of the
  // Cyrillic reference before them, and "1 ko" matches without the point of "1.".
  typeText(&field(), QStringLiteral("Јн 3,16; 1 ko"));
  EXPECT_EQ(offered(), QStringList({"1. Korinćanima"}));

  // Choosing one puts it in place of what was typed; that Enter goes nowhere.
  QTest::keyClick(completer.popup(), Qt::Key_Down);
  QTest::keyClick(completer.popup(), Qt::Key_Return);
  // The part before the semicolon is kept, and the blank at the end makes room for the chapter
  // number.
  EXPECT_EQ(field().text(), "Јн 3,16; 1. Korinćanima ");
  EXPECT_TRUE(bar().isVisible());
  EXPECT_FALSE(inReader());
  // A number after a complete name is no longer the start of a book name, so the popup closes.
  typeText(&field(), QStringLiteral("13"));
  EXPECT_FALSE(completer.popup()->isVisible());
}

}  // namespace
}  // namespace biblija::testing
