// The browser with a second Bible beside the first: the verses of both on
// the same rows, gaps left empty, a marked verse marked across the row, one
// scroll for both columns, and the pages as they are without it.
#include <string>

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>

#include "fixture_pages.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "reader/web_browser.h"
#include "temp_dir.h"

namespace biblija {
namespace {

constexpr int kVerses = 40;
constexpr int kGap = 7;  // a verse the second Bible lacks

class SideBySideBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    writeChapter("Biblija", "Први", [](int verse) { return verse <= kVerses; });
    writeChapter("Druga", "Second", [](int verse) { return verse != kGap && verse <= kVerses + 1; });
    browser.resize(500, 300);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    browser.setSecondBible(SecondBible{library.path() / "Druga", "Prva", "Druga", {}});
  }

  void writeChapter(const char* folder, const std::string& word, bool (*has)(int)) {
    std::vector<std::string> body;
    for (int verse = 1; verse <= kVerses + 1; ++verse)
      if (has(verse)) body.push_back(testing::verseLine(verse, word + " " + std::to_string(verse)));
    library.write(std::filesystem::path(folder) / std::string(bookTable()[0].folder) / pageName(0, 1),
                  testing::chapterPage(body));
  }

  QString page(const char* anchor = "") const {
    const auto path = library.path() / "Biblija" / std::string(bookTable()[0].folder) / pageName(0, 1);
    return QString::fromStdString(path.string()) + anchor;
  }

  // The paragraph whose text is the verse's number and text in that Bible.
  QTextBlock paragraph(const QString& word, int verse) const {
    const QString text = QStringLiteral("%1. %2 %1").arg(verse).arg(word);
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
      if (block.text().trimmed() == text) return block;
    return {};
  }
  QTextBlock first(int verse) const { return paragraph(QString::fromUtf8("Први"), verse); }
  QTextBlock second(int verse) const { return paragraph(QStringLiteral("Second"), verse); }

  // Where a paragraph stands in the viewport.
  QRect onScreen(const QTextBlock& block) const { return browser.cursorRect(QTextCursor(block)); }
  // A pixel inside the paragraph's cell, right of its text.
  QRgb cellPixel(const QTextBlock& block) const {
    const QImage image = browser.viewport()->grab().toImage();
    QTextCursor at(block);
    QTextTable* table = at.currentTable();
    const int column = table->cellAt(at).column();
    const int x = column == 0 ? browser.viewport()->width() / 2 - 8 : browser.viewport()->width() - 8;
    return image.pixel(x, onScreen(block).center().y());
  }

  testing::TempDir library;
  WebBrowser browser;
};

TEST_F(SideBySideBrowser, VersesOfBothBiblesStandOnTheSameRowsAlsoAfterAGap) {
  browser.Navigate(page());
  for (int verse : {1, kGap - 1, kGap + 1, kVerses}) {
    ASSERT_TRUE(first(verse).isValid()) << verse;
    ASSERT_TRUE(second(verse).isValid()) << verse;
    EXPECT_EQ(onScreen(first(verse)).top(), onScreen(second(verse)).top()) << verse;
    EXPECT_GT(onScreen(second(verse)).left(), onScreen(first(verse)).left() + browser.viewport()->width() / 3);
  }
  // The gap: the first Bible's verse alone on its row, between its neighbours' rows.
  EXPECT_FALSE(second(kGap).isValid());
  EXPECT_GT(onScreen(first(kGap)).top(), onScreen(second(kGap - 1)).bottom());
  EXPECT_LT(onScreen(first(kGap)).bottom(), onScreen(second(kGap + 1)).top());
  // A verse only the second Bible has gets a row of its own at the end.
  EXPECT_GT(onScreen(second(kVerses + 1)).top(), onScreen(first(kVerses)).bottom());
}

TEST_F(SideBySideBrowser, AnOpenedVerseIsMarkedInBothColumnsAndScrolledToWithThem) {
  browser.Navigate(page("#30"));
  EXPECT_GT(browser.verticalScrollBar()->value(), 0);
  for (const QTextBlock& marked : {first(30), second(30)}) {
    EXPECT_LE(std::abs(onScreen(marked).top()), 12);
    EXPECT_EQ(cellPixel(marked), WebBrowser::kVerseMarkColour.rgb());
  }
  EXPECT_EQ(cellPixel(first(31)), qRgb(255, 255, 255));
  EXPECT_EQ(cellPixel(second(31)), qRgb(255, 255, 255));

  // Scrolled by hand, the two columns move as one.
  const int before = onScreen(second(30)).top();
  browser.verticalScrollBar()->setValue(browser.verticalScrollBar()->value() - 40);
  EXPECT_EQ(onScreen(second(30)).top(), before + 40);
  EXPECT_EQ(onScreen(first(30)).top(), before + 40);
}

TEST_F(SideBySideBrowser, ReferenceMarksOfSeveralVersesCoverTheirRows) {
  browser.Navigate(page("#5-6"));
  for (int verse : {5, 6}) {
    EXPECT_EQ(cellPixel(first(verse)), WebBrowser::kVerseMarkColour.rgb()) << verse;
    EXPECT_EQ(cellPixel(second(verse)), WebBrowser::kVerseMarkColour.rgb()) << verse;
  }
  EXPECT_EQ(cellPixel(second(8)), qRgb(255, 255, 255));
}

TEST_F(SideBySideBrowser, WithoutASecondBibleThePageIsShownAsItIs) {
  browser.Navigate(page("#3"));
  ASSERT_TRUE(second(3).isValid());
  browser.setSecondBible(std::nullopt);
  browser.reload();
  EXPECT_FALSE(second(3).isValid());
  ASSERT_TRUE(first(3).isValid()) << browser.document()->toPlainText().left(300).toStdString();
  EXPECT_EQ(QTextCursor(first(3)).currentTable(), nullptr);
  EXPECT_EQ(browser.extraSelections().size(), 1);
}

}  // namespace
}  // namespace biblija

namespace biblija {
namespace {

// A copy carries the reference of the verses it takes, in either column.
TEST_F(SideBySideBrowser, ACopyCarriesTheReferenceOfTheVersesItTakesInEitherColumn) {
  browser.Navigate(page());
  const auto copied = [this](const QTextBlock& from, int fromOffset, const QTextBlock& to, int toEnd) {
    QTextCursor selection(browser.document());
    selection.setPosition(from.position() + fromOffset);
    selection.setPosition(to.position() + to.length() - 1 - toEnd, QTextCursor::KeepAnchor);
    browser.setTextCursor(selection);
    return browser.selectedTextWithReference();
  };
  const QString genesis = QString::fromUtf8("1. Мојсијева 1,");
  EXPECT_EQ(copied(first(3), 3, first(3), 0), QString::fromUtf8("Први 3 (") + genesis + "3)");
  EXPECT_EQ(copied(first(3), 0, first(4), 0), QString::fromUtf8("3. Први 3\n4. Први 4 (") + genesis + "3-4)");
  EXPECT_EQ(copied(second(8), 3, second(8), 2), QString::fromUtf8("Second (") + genesis + "8)");
  EXPECT_EQ(copied(second(3), 0, second(4), 0), QString::fromUtf8("3. Second 3\n4. Second 4 (") + genesis + "3-4)");
  // Across the columns, the page's own verses give the reference.
  EXPECT_TRUE(copied(first(5), 0, second(6), 0).endsWith(QString::fromUtf8("(") + genesis + "5-6)"))
      << copied(first(5), 0, second(6), 0).toStdString();
}

}  // namespace
}  // namespace biblija
