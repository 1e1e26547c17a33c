// The reader's highlights and notes on a page: bands of the highlight's
// colour behind their verses, in one column and across the row side by side,
// a note's mark that shows the note and opens it, drawn anew when the marks
// change, and the verses a command is about.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "fixture_pages.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "reader/verse_notes_overlay.h"
#include "reader/web_browser.h"
#include "temp_dir.h"

namespace biblija {
namespace {

constexpr int kVerses = 12;

class VerseNotesOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* bible : {"Biblija", "Druga"}) {
      std::vector<std::string> body;
      for (int verse = 1; verse <= kVerses; ++verse)
        body.push_back(testing::verseLine(verse, std::string(bible) + " стих " + std::to_string(verse)));
      library.write(std::filesystem::path(bible) / std::string(bookTable()[0].folder) / pageName(0, 1),
                    testing::chapterPage(body));
    }
    browser.resize(500, 400);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  }

  QString page(const char* anchor = "") const {
    const auto path = library.path() / "Biblija" / std::string(bookTable()[0].folder) / pageName(0, 1);
    return QString::fromStdString(path.string()) + anchor;
  }

  QTextBlock paragraph(const QString& bible, int verse) const {
    const QString start = QStringLiteral("%1. %2 ").arg(verse).arg(bible);
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
      if (block.text().trimmed().startsWith(start)) return block;
    return {};
  }
  // A pixel right of the paragraph's text, at its middle: x from the viewport's left.
  QRgb pixelBeside(const QTextBlock& block, int x) const {
    const QImage image = browser.viewport()->grab().toImage();
    return image.pixel(x, browser.cursorRect(QTextCursor(block)).center().y());
  }

  testing::TempDir library;
  WebBrowser browser;
  notes::ChapterMarks marks;
  VerseNotesOverlay overlay{&browser, [this](int book, int chapter) {
                              return book == 1 && chapter == 1 ? marks : notes::ChapterMarks{};
                            }};
};

TEST_F(VerseNotesOverlayTest, HighlightsAreBandsOfTheirColoursInOneColumnAndSideBySide) {
  marks.highlights = {{{1, 1, 2}, 1}, {{1, 1, 4}, 3}};
  browser.Navigate(page());
  const int right = browser.viewport()->width() - 12;
  EXPECT_EQ(pixelBeside(paragraph("Biblija", 2), right), VerseNotesOverlay::kHighlightColours[0].rgb());
  EXPECT_EQ(pixelBeside(paragraph("Biblija", 4), right), VerseNotesOverlay::kHighlightColours[2].rgb());
  EXPECT_EQ(pixelBeside(paragraph("Biblija", 3), right), qRgb(255, 255, 255));

  browser.setSecondBible(SecondBible{library.path() / "Druga", "Prva", "Druga", {}});
  browser.Navigate(page());
  const int left = browser.viewport()->width() / 2 - 12;
  for (const char* bible : {"Biblija", "Druga"}) {
    SCOPED_TRACE(bible);
    const int x = QString(bible) == "Biblija" ? left : right;
    EXPECT_EQ(pixelBeside(paragraph(bible, 4), x), VerseNotesOverlay::kHighlightColours[2].rgb());
    EXPECT_EQ(pixelBeside(paragraph(bible, 5), x), qRgb(255, 255, 255));
  }
}

TEST_F(VerseNotesOverlayTest, ANoteLeavesAMarkThatOpensItAndChangesAreDrawnAnew) {
  marks.notes = {{{1, 1, 3}, "Белешка", 1, 1}};
  browser.Navigate(page());
  const QTextBlock noted = paragraph("Biblija", 3);
  ASSERT_TRUE(noted.text().endsWith(VerseNotesOverlay::kNoteMark)) << noted.text().toStdString();
  EXPECT_FALSE(paragraph("Biblija", 4).text().endsWith(VerseNotesOverlay::kNoteMark));

  QSignalSpy opened(&overlay, &VerseNotesOverlay::noteClicked);
  QTextCursor mark(noted);
  mark.movePosition(QTextCursor::EndOfBlock);
  mark.movePosition(QTextCursor::PreviousCharacter);
  QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(mark).center() + QPoint(3, 0));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0][0].value<notes::VerseKey>(), (notes::VerseKey{1, 1, 3}));
  QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(QTextCursor(noted)).center());
  EXPECT_EQ(opened.size(), 1);  // the verse's text opens nothing

  marks.notes.clear();
  marks.highlights = {{{1, 1, 3}, 5}};
  overlay.refresh();
  EXPECT_FALSE(paragraph("Biblija", 3).text().endsWith(VerseNotesOverlay::kNoteMark));
  EXPECT_EQ(pixelBeside(paragraph("Biblija", 3), browser.viewport()->width() - 12),
            VerseNotesOverlay::kHighlightColours[4].rgb());
}

TEST_F(VerseNotesOverlayTest, CommandsAreAboutTheSelectedOrTheOpenedVerses) {
  browser.Navigate(page("#5"));
  std::optional<notes::VerseRange> chosen = overlay.chosenVerses();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->first, (notes::VerseKey{1, 1, 5}));
  EXPECT_EQ(chosen->lastVerse, 5);

  QTextCursor selection(paragraph("Biblija", 2));
  selection.setPosition(paragraph("Biblija", 4).position() + 3, QTextCursor::KeepAnchor);
  browser.setTextCursor(selection);
  chosen = overlay.chosenVerses();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->first, (notes::VerseKey{1, 1, 2}));
  EXPECT_EQ(chosen->lastVerse, 4);
}

}  // namespace
}  // namespace biblija
