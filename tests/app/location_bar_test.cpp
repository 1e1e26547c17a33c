// The location bar above the reader's page: it names the Bible, the book and
// the chapter of every page shown, however it was shown, and its drop-downs
// open the book or chapter chosen.
#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

#include "app/result_list_view.h"
#include "builder/build_pages.h"
#include "builder/shelf.h"
#include "library/cp1251.h"
#include "reader/web_browser.h"
#include "selection/result_model.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// The index counts from 0, so John at 42 is the book whose pages start with 43, as in
// 43JVN001.htm.
constexpr int kJohn = 42;

// John 1 to 4 and Genesis 1, each verse naming its place.
builder::LibraryContent fourChaptersOfJohn() {
  // Only two books get text. The drop-downs still offer all 66 books and every chapter of a book,
  // which the tests rely on.
  builder::BibleText text;
  // Chapter 2, for example, gets the verses "Јован 2 први" and "Јован 2 други". The words are
  // turned into cp1251 before they go into the text.
  for (int chapter = 1; chapter <= 4; ++chapter)
    text[kJohn].push_back({chapter, {{1, utf8ToCp1251("Јован " + std::to_string(chapter) + " први").value()},
                                     {2, utf8ToCp1251("Јован " + std::to_string(chapter) + " други").value()}}});
  text[0].push_back({1, {{1, utf8ToCp1251("У почетку").value()}}});
  return builder::libraryContent(text);
}

class LocationBarTest : public WindowTest {
 protected:
  // The Bible must be on the shelf and in use before the window starts. use() takes the id that
  // add() returns.
  void SetUp() override {
    builder::Shelf shelf(folder.path() / "Biblija");
    shelf.use(shelf.add(fourChaptersOfJohn(), "Даничић", "test"));
    startWindow();
  }

  WebBrowser& browser() const { return *control<WebBrowser>("WebBrowser1"); }
  // What the bar says: the Bible, the book and the chapter.
  QString where() const {
    // An empty box leaves an empty part, so the contents page, which belongs to no book, reads
    // "Даничић||".
    QStringList parts{control<QComboBox>("BibleBox1")->currentText(), control<QComboBox>("BookBox1")->currentText(),
                      control<QComboBox>("ChapterBox1")->currentText()};
    return parts.join(QLatin1Char('|'));
  }
  // The '#' is there even without a fragment: "43JVN003.htm#" means the page was opened without
  // pointing at a verse.
  QString shownPage() const { return browser().source().fileName() + '#' + browser().source().fragment(); }

  // Chooses an item of a drop-down as the user does: opens its list, moves
  // to the item and presses Enter.
  void choose(const char* box, const QString& item) const {
    auto* comboBox = control<QComboBox>(box);
    // findText() matches the whole text by default, so "3" does not stop at "13". It gives -1 for
    // an unknown item, which the assertion catches before the list is used.
    const int index = comboBox->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    // Setting the box's index in code would not emit activated(), which Qt keeps for a choice made
    // by the user. Hence the way through the open list and Return.
    comboBox->showPopup();
    QAbstractItemView* list = comboBox->view();
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
  }
  void keyInBrowser(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(&browser(), key, modifiers);
  }
  void goTo(const QString& reference) const {
    // Ctrl+L goes to whatever has the focus, so the shortcut is tried from the page or field the
    // previous step left. Some widget must have the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    auto* field = control<QLineEdit>("ReferenceEdit1");
    // Text from an earlier reference would otherwise run together with the new one.
    field->clear();
    typeText(field, reference);
    QTest::keyClick(field, Qt::Key_Return);
  }
  // Clicks the link of the page shown whose text is given.
  void clickLink(const QString& text) const {
    // Walks the document piece by piece and takes the first link that contains the text, so a
    // short text such as "2" would also match a link "12".
    for (QTextBlock block = browser().document()->begin(); block.isValid(); block = block.next())
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        if (fragment.fragment().charFormat().isAnchor() && fragment.fragment().text().contains(text)) {
          // One character past the start puts the cursor inside the link. cursorRect() is in
          // viewport coordinates, so the click goes to the viewport and not to the browser itself.
          QTextCursor inside(browser().document());
          inside.setPosition(fragment.fragment().position() + 1);
          QTest::mouseClick(browser().viewport(), Qt::LeftButton, {}, browser().cursorRect(inside).center());
          return;
        }
    ADD_FAILURE() << "no link " << text.toStdString();
  }
};

TEST_F(LocationBarTest, TheBarFollowsEveryWayAPageIsShown) {
  const QString john = QStringLiteral("Даничић|Свето Јеванђеље по Јовану|");
  // The steps share one window and one history, so their order matters. After chapters 2, 3 and 4,
  // going back twice gives 3 and 2, forward gives 3, and the chapter before that is 2.
  const struct {
    const char* way;
    std::function<void()> show;
    QString where;
  } steps[] = {
      {"the reader the first time: the contents", [this] { pressKey(Qt::Key_F2); }, "Даничић||"},
      {"a link of the contents", [this] { clickLink(QStringLiteral("2")); }, john + "2"},
      {"a reference", [this] { goTo(QStringLiteral("Јн 3,2")); }, john + "3"},
      {"the next chapter", [this] { keyInBrowser(Qt::Key_PageDown, Qt::ControlModifier); }, john + "4"},
      {"back", [this] { keyInBrowser(Qt::Key_Left, Qt::AltModifier); }, john + "3"},
      {"back again", [this] { keyInBrowser(Qt::Key_Left, Qt::AltModifier); }, john + "2"},
      {"forward", [this] { keyInBrowser(Qt::Key_Right, Qt::AltModifier); }, john + "3"},
      {"the chapter before", [this] { keyInBrowser(Qt::Key_PageUp, Qt::ControlModifier); }, john + "2"},
      {"a hit",
       [this] {
         // The reader is in front after the previous step, so the search page is called up first.
         pressKey(Qt::Key_F1);
         auto* words = control<QLineEdit>("Edit3");
         // Only Genesis 1 holds this word, so the current line of the list can lead nowhere else.
         words->setText(QStringLiteral("почетку"));
         QTest::keyClick(words, Qt::Key_Return);
         QTest::keyClick(control("ListBox1"), Qt::Key_Return);
       },
       "Даничић|Прва књига Мојсијева|1"},
      {"the contents command", [this] { pressKey(Qt::Key_F3); }, "Даничић||"},
  };
  for (const auto& [way, show, expected] : steps) {
    show();
    // The failure names the step. The loop goes on after it, so one wrong page can make later
    // steps fail too.
    EXPECT_EQ(where(), expected) << way;
    EXPECT_TRUE(control("LocationBar1")->isVisible()) << way;
  }
}

TEST_F(LocationBarTest, TheDropDownsOpenTheBookOrChapterChosen) {
  pressKey(Qt::Key_F2);
  auto* books = control<QComboBox>("BookBox1");
  auto* chapters = control<QComboBox>("ChapterBox1");
  // All books are listed, although only two have text.
  ASSERT_EQ(books->count(), 66);
  EXPECT_EQ(books->itemText(0), "Прва књига Мојсијева");
  EXPECT_EQ(books->itemText(65), "Откривење");
  EXPECT_EQ(chapters->count(), 0);  // the contents page is of no book

  choose("BookBox1", QStringLiteral("Свето Јеванђеље по Јовану"));
  // Choosing a book opens its first chapter.
  EXPECT_EQ(shownPage(), "43JVN001.htm#");
  // The box offers the 21 chapters of John, not just the four that were built.
  EXPECT_EQ(chapters->count(), 21);
  EXPECT_EQ(chapters->itemText(20), "21");

  choose("ChapterBox1", QStringLiteral("3"));
  EXPECT_EQ(shownPage(), "43JVN003.htm#");
  EXPECT_EQ(where(), "Даничић|Свето Јеванђеље по Јовану|3");
  EXPECT_TRUE(browser().extraSelections().isEmpty());  // nothing marked
  // The page has the focus, and the history keys go back to the book's first chapter.
  EXPECT_EQ(QApplication::focusWidget(), &browser());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(shownPage(), "43JVN001.htm#");
  EXPECT_EQ(where(), "Даничић|Свето Јеванђеље по Јовану|1");

  choose("BookBox1", QStringLiteral("Прва књига Мојсијева"));
  EXPECT_EQ(shownPage(), "011MO001.htm#");
  // The chapter list is filled anew for each book: 21 for John becomes 50 for Genesis.
  EXPECT_EQ(chapters->count(), 50);
}

}  // namespace
}  // namespace biblija::testing
