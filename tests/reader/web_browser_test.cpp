// The reader's browser on a small library of its own: lookup without regard
// to letter case, decoding, anchors and the verse mark, links, the error page,
// the context menu and the absence of tool tips.
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include <sys/stat.h>

#include "library/cp1251.h"
#include "library/page.h"
#include "reader/local_page.h"
#include "reader/web_browser.h"
#include "temp_dir.h"

namespace biblija {
namespace {

constexpr int kVerses = 40;

std::string cp1251(const std::string& utf8) { return utf8ToCp1251(utf8).value(); }

// A chapter page as the library lays it out: 8 head lines, one line per
// verse, 16 foot lines, Windows-1251. `links` goes into the last head line.
std::string chapterPage(int chapter, const std::string& links) {
  std::string page =
      "<html>\r\n<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
      "<title>" + std::to_string(chapter) + "</title>\r\n</head>\r\n<body>\r\n" +
      cp1251("<h3>Прва књига Мојсијева, глава ") + std::to_string(chapter) + "</h3>\r\n" + links + "\r\n";
  for (int verse = 1; verse <= kVerses; ++verse) {
    const std::string v = std::to_string(verse);
    page += "<p><a name=" + v + "></a>" + v + ". " + cp1251("Стих број ") + v + cp1251(" главе ") +
            std::to_string(chapter) + "</p>\r\n";
  }
  for (int i = 0; i < 14; ++i) page += "<br>\r\n";
  return page + "</body>\r\n</html>\r\n";
}

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    library.write("Biblija/01_1MO/011MO001.htm",
                  chapterPage(1, "<p><a href=\"011mo002.HTM\">next</a> "
                                 "<a href=\"../SADRZAJ.htm\" title=\"Savet\">contents</a></p>"));
    library.write("Biblija/01_1MO/011MO002.htm", chapterPage(2, "<p><a href=\"011MO001.htm#12\">back</a></p>"));
    library.write("Biblija/sadrzaj.htm",
                  "<html><head><meta charset=\"utf-8\"></head><body>\r\n"
                  "<p>Садржај</p>\r\n<p><a href=\"01_1mo/011mo001.htm\">Прва књига Мојсијева</a></p>\r\n"
                  "</body></html>\r\n");
    browser.resize(400, 200);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  }

  QString path(const char* relative) const {
    return QString::fromStdString((library.path() / relative).string());
  }
  QString shown() const { return browser.document()->toPlainText(); }

  QTextBlock paragraphOfVerse(int verse) const {
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
      if (block.text().startsWith(QString::number(verse) + ". ")) return block;
    return {};
  }
  // The paragraph's top in viewport coordinates.
  int topOnScreen(const QTextBlock& block) const {
    return int(browser.document()->documentLayout()->blockBoundingRect(block).top()) -
           browser.verticalScrollBar()->value();
  }
  QRgb markPixelOfVerse(int verse) const {
    const QTextBlock block = paragraphOfVerse(verse);
    const QImage image = browser.viewport()->grab().toImage();
    const QRectF rect = browser.document()->documentLayout()->blockBoundingRect(block);
    return image.pixel(int(rect.right()) - 2, topOnScreen(block) + int(rect.height() / 2));
  }
  // Clicks the link whose text is given.
  void clickLink(const QString& linkText) {
    const int at = browser.document()->toPlainText().indexOf(linkText);
    ASSERT_GE(at, 0) << linkText.toStdString();
    QTextCursor cursor(browser.document());
    cursor.setPosition(at + 1);
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(cursor).center());
  }

  testing::TempDir library;
  WebBrowser browser;
};

TEST_F(Browser, FindsThePageWhateverTheLetterCaseAndDecodesIt) {
  browser.Navigate(path("biblija/01_1mo/011mo001.htm"));
  EXPECT_TRUE(shown().contains(text("3. Стих број 3 главе 1"))) << shown().toStdString();
  EXPECT_TRUE(shown().contains(text("Прва књига Мојсијева, глава 1")));
}

class BrowserAnchor : public Browser, public ::testing::WithParamInterface<int> {};

TEST_P(BrowserAnchor, ScrollsTheVerseToTheTopAndMarksIt) {
  const int verse = GetParam();
  browser.Navigate(path("Biblija/01_1MO/011MO001.htm") + '#' + QString::number(verse));
  EXPECT_GT(browser.verticalScrollBar()->value(), 0);
  EXPECT_LE(std::abs(topOnScreen(paragraphOfVerse(verse))), 12);
  EXPECT_EQ(markPixelOfVerse(verse), WebBrowser::kVerseMarkColour.rgb());
  EXPECT_EQ(markPixelOfVerse(verse + 1), qRgb(255, 255, 255));
  EXPECT_EQ(browser.extraSelections().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Verses, BrowserAnchor, ::testing::Values(5, 12));

TEST_F(Browser, TheMarkMovesWithTheAnchorAndGoesWithoutOne) {
  const QString page = path("Biblija/01_1MO/011MO001.htm");
  browser.Navigate(page + "#12");
  browser.Navigate(page + "#5");
  EXPECT_EQ(markPixelOfVerse(5), WebBrowser::kVerseMarkColour.rgb());
  EXPECT_EQ(markPixelOfVerse(12), qRgb(255, 255, 255));

  browser.Navigate(page);
  EXPECT_TRUE(browser.extraSelections().isEmpty());
  EXPECT_EQ(browser.verticalScrollBar()->value(), 0);
}

TEST_F(Browser, HistoryKeepsTheMarkOnThePageShown) {
  const QString first = path("Biblija/01_1MO/011MO001.htm");
  const QString second = path("Biblija/01_1MO/011MO002.htm");
  const struct {
    const char* way;
    std::function<void()> back, forward;
  } ways[] = {
      {"Alt+Left, Alt+Right", [this] { QTest::keyClick(&browser, Qt::Key_Left, Qt::AltModifier); },
       [this] { QTest::keyClick(&browser, Qt::Key_Right, Qt::AltModifier); }},
      {"the mouse's back and forward buttons", [this] { QTest::mouseClick(browser.viewport(), Qt::BackButton); },
       [this] { QTest::mouseClick(browser.viewport(), Qt::ForwardButton); }},
  };
  for (const auto& [way, back, forward] : ways) {
    SCOPED_TRACE(way);
    browser.Navigate(first + "#12");
    browser.Navigate(second + "#5");
    browser.Navigate(first);  // no anchor, no mark
    ASSERT_TRUE(browser.extraSelections().isEmpty());

    back();
    EXPECT_EQ(browser.source().fileName(), "011MO002.htm");
    EXPECT_EQ(markPixelOfVerse(5), WebBrowser::kVerseMarkColour.rgb());
    EXPECT_EQ(browser.extraSelections().size(), 1);
    back();
    EXPECT_EQ(browser.source().fileName(), "011MO001.htm");
    EXPECT_EQ(markPixelOfVerse(12), WebBrowser::kVerseMarkColour.rgb());
    EXPECT_EQ(markPixelOfVerse(13), qRgb(255, 255, 255));
    EXPECT_EQ(browser.extraSelections().size(), 1);

    forward();
    EXPECT_EQ(browser.source().fileName(), "011MO002.htm");
    EXPECT_EQ(markPixelOfVerse(5), WebBrowser::kVerseMarkColour.rgb());
    forward();
    EXPECT_EQ(browser.source().fragment(), "");
    EXPECT_TRUE(browser.extraSelections().isEmpty());
  }
}

TEST_F(Browser, ScrollsToTheAnchorAlsoWhenShownAfterNavigating) {
  browser.hide();
  browser.Navigate(path("Biblija/01_1MO/011MO001.htm#12"));
  browser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  EXPECT_LE(std::abs(topOnScreen(paragraphOfVerse(12))), 12);
}

TEST_F(Browser, AMissingPageShowsAnErrorPageNamingThePath) {
  const QString missing = path("Biblija/01_1MO/011MO999.htm");
  browser.Navigate(missing + "#3");
  EXPECT_TRUE(shown().contains(missing)) << shown().toStdString();
  EXPECT_TRUE(shown().contains("Stranica nije pronadjena"));
}

TEST_F(Browser, APageThatIsNoRegularFileOrTooLargeShowsTheErrorPageAtOnce) {
  // A FIFO would block the window until something wrote to it, /dev/zero
  // would fill the memory, and so would a page of gigabytes.
  ASSERT_EQ(::mkfifo((library.path() / "Biblija/01_1MO/011MO003.htm").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", library.path() / "Biblija/01_1MO/011MO004.htm");
  const auto huge = library.write("Biblija/01_1MO/011MO005.htm", "<p>huge</p>");
  std::filesystem::resize_file(huge, kMaxPageSize + 1);  // sparse: costs no disk
  for (const char* page :
       {"Biblija/01_1MO/011MO003.htm", "Biblija/01_1MO/011mo004.htm", "Biblija/01_1MO/011MO005.htm"}) {
    browser.Navigate(path(page) + "#3");
    EXPECT_TRUE(shown().contains("Stranica nije pronadjena")) << page;
    EXPECT_TRUE(shown().contains(path(page))) << page;
  }
}

TEST_F(Browser, FollowsLinksBetweenThePagesWhateverTheirLetterCase) {
  browser.Navigate(path("biblija/sadrzaj.htm"));
  EXPECT_TRUE(shown().contains(text("Садржај")));  // a UTF-8 page

  clickLink(text("Прва књига Мојсијева"));
  EXPECT_TRUE(shown().contains(text("1. Стих број 1 главе 1"))) << shown().toStdString();

  clickLink("next");
  EXPECT_TRUE(shown().contains(text("1. Стих број 1 главе 2"))) << shown().toStdString();

  clickLink("back");  // to chapter 1, verse 12
  EXPECT_TRUE(shown().contains(text("12. Стих број 12 главе 1")));
  EXPECT_EQ(markPixelOfVerse(12), WebBrowser::kVerseMarkColour.rgb());

  browser.verticalScrollBar()->setValue(0);
  clickLink("contents");
  EXPECT_TRUE(shown().contains(text("Садржај")));
}

TEST_F(Browser, RightClickOpensTheWindowsMenu) {
  QMenu menu;
  menu.addAction(QStringLiteral("Prikazi stih"));
  browser.setPopupMenu(&menu);
  browser.Navigate(path("Biblija/01_1MO/011MO001.htm"));
  const QPoint at = browser.viewport()->mapTo(&browser, QPoint(50, 50));
  QTest::mouseClick(browser.windowHandle(), Qt::RightButton, {}, at);
  EXPECT_TRUE(menu.isVisible());
  menu.close();
}

TEST_F(Browser, ShowsNoToolTips) {
  browser.Navigate(path("Biblija/01_1MO/011MO001.htm"));
  const int at = shown().indexOf("contents");
  QTextCursor cursor(browser.document());
  cursor.setPosition(at + 1);
  const QPoint point = browser.cursorRect(cursor).center();
  ASSERT_EQ(browser.anchorAt(point), "../SADRZAJ.htm");

  QHelpEvent help(QEvent::ToolTip, point, browser.viewport()->mapToGlobal(point));
  QApplication::sendEvent(browser.viewport(), &help);
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST(LocalPage, DecodesByTheCharsetItNames) {
  const QString verse = text("У почетку створи Бог небо и земљу.");
  const QByteArray utf8 = verse.toUtf8();
  const QByteArray windows1251 = QByteArray::fromStdString(cp1251(verse.toStdString()));
  EXPECT_EQ(decodePage("<meta charset=\"utf-8\">" + utf8), "<meta charset=\"utf-8\">" + verse);
  EXPECT_EQ(decodePage("<meta content=\"text/html; CHARSET=UTF8\">" + utf8),
            "<meta content=\"text/html; CHARSET=UTF8\">" + verse);
  EXPECT_EQ(decodePage("<meta content=\"text/html; charset=windows-1251\">" + windows1251),
            "<meta content=\"text/html; charset=windows-1251\">" + verse);
  EXPECT_EQ(decodePage(windows1251), verse);
}

}  // namespace
}  // namespace biblija
