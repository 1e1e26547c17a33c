/*
 * Turns a Bible text into the complete set of library files, held in memory as names and bytes.
 * libraryContent() lists the chapters in canonical order, has chapterPage() make each page with
 * links to its neighbours in that list, and adds the contents page and, if given, the
 * versification file. The page makers append CR LF lines to one string and share the head, the
 * file naming and the escaping. Line counts matter: the arrays for head and foot are sized by the
 * constants of the page format, which the search relies on.
 */
#include "builder/build_pages.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "library/cp1251.h"
#include "library/library_paths.h"
#include "library/page.h"
#include "library/versification_file.h"

namespace biblija::builder {
namespace {

// The fixed Cyrillic words of the pages, as Windows-1251.
std::string cyrillic(std::string_view utf8) { return *utf8ToCp1251(utf8); }

void addLine(std::string& page, std::string_view text) {
  page += text;
  page += "\r\n";
}

// Works byte by byte in one pass, so the "&" of an entity it has just written is not escaped
// again: "a<b & c" becomes "a&lt;b &amp; c". Cyrillic letters lie above the ASCII range in
// Windows-1251 and pass unchanged.
std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// The head of every page up to the line before its body: the line that opens
// the body is the last of a chapter page's kPageHeadLines. The style keeps to
// what a QTextBrowser understands.
std::array<std::string, kPageHeadLines - 1> headLines(const std::string& title) {
  // Seven lines here; the caller's "<body>" line is the eighth.
  return {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
          "\"http://www.w3.org/TR/html4/loose.dtd\">",
          "<html lang=\"sr\">",
          "<head>",
          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">",
          "<title>" + title + "</title>",
          "<style type=\"text/css\">"
          "body { font-family: \"Times New Roman\", serif; font-size: 13pt; } "
          "h1 { color: #6b1d1d; font-size: 20pt; text-align: center; margin-bottom: 2px; } "
          "h2 { color: #444444; font-size: 14pt; font-weight: normal; text-align: center; } "
          "p { margin-top: 4px; margin-bottom: 4px; } "
          "p.book { margin-top: 10px; } "
          "td { font-size: 11pt; }"
          "</style>",
          "</head>"};
}

void addHead(std::string& page, const std::string& title) {
  for (const std::string& line : headLines(title)) addLine(page, line);
}

// Relative to the library's root, with "/" between folder and page. The contents page uses it as
// it is, while a chapter page, one folder down, has to put "../" before it.
std::string pageFile(const ChapterLink& link) {
  return std::string(bookTable()[link.row].folder) + "/" + pageName(link.row, link.chapter);
}

// A link in a chapter page's foot: "глава 3" within the book, the book's name
// before it when the link leads into another book.
std::string footLink(int row, const std::optional<ChapterLink>& link, std::string_view before,
                     std::string_view after) {
  // The first and the last chapter have no neighbour on one side. The blank still takes up its
  // line, so the foot keeps its length.
  if (!link) return "&nbsp;";
  std::string label = link->row == row ? "" : bookTable()[link->row].displayName + ", ";
  label += cyrillic("глава ") + std::to_string(link->chapter);
  return "<a href=\"../" + pageFile(*link) + "\">" + std::string(before) + label + std::string(after) + "</a>";
}

// Whether the text is ijekavian: it writes "завјет", "вјера", "свијет", which
// an ekavian text writes "завет", "вера", "свет".
bool writesIjekavian(const BibleText& text) {
  // Converted once, on the first call, to be compared with the verses' Windows-1251 bytes. The
  // comparison minds case, hence the capitalised forms.
  static const std::string markers[] = {cyrillic("завјет"), cyrillic("вјер"), cyrillic("свијет"),
                                        cyrillic("Завјет"), cyrillic("Вјер"), cyrillic("Свијет")};
  // One marker anywhere decides, and the walk stops there; an ekavian text is read to its end.
  for (const auto& book : text)
    for (const Chapter& chapter : book)
      for (const Verse& verse : chapter.verses)
        for (const std::string& marker : markers)
          if (verse.text.find(marker) != std::string::npos) return true;
  return false;
}

}  // namespace

// The body opens on the same line as both headings, which completes the fixed head, so the first
// verse follows directly after it.
std::string chapterPage(int row, const Chapter& chapter, std::optional<ChapterLink> previous,
                        std::optional<ChapterLink> next) {
  const std::string& name = bookTable()[row].displayName;
  const std::string number = std::to_string(chapter.number);
  std::string page;
  addHead(page, name + std::string(kChapterTitleSeparator) + number);
  addLine(page, "<body><h1>" + name + "</h1><h2>" + cyrillic("Глава ") + number + "</h2>");
  for (const Verse& verse : chapter.verses) {
    const std::string v = std::to_string(verse.number);
    // One verse must stay one line. Verse 3 with the text "A & B" gives the number 3 as anchor
    // name and again as visible text, followed by "A &amp; B".
    addLine(page, std::string(kVerseLineStart) + "name=" + v + "></a>" + v + ". " + escaped(verse.text) + "</p>");
  }
  // The search skips the foot by its line count.
  const std::array<std::string, kPageFootLines> foot = {
      "<hr>",
      "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\">",
      "<tr>",
      "<td align=\"left\" width=\"35%\">",
      footLink(row, previous, "&laquo; ", ""),
      "</td>",
      "<td align=\"center\" width=\"30%\">",
      "<a href=\"../" + std::string(kContentsPageName) + "\">" + cyrillic("Садржај") + "</a>",
      "</td>",
      "<td align=\"right\" width=\"35%\">",
      footLink(row, next, "", " &raquo;"),
      "</td>",
      "</tr>",
      "</table>",
      "</body>",
      "</html>"};
  // Each element is one line of the page, so an entry must not contain a line break of its own.
  for (const std::string& line : foot) addLine(page, line);
  return page;
}

std::string contentsPage(const BibleText& text) {
  std::string page;
  addHead(page, cyrillic("Библија: садржај"));
  addLine(page, "<body>");
  addLine(page, "<h1>" + cyrillic("Библија") + "</h1>");
  // The headings speak the text's own dialect.
  const bool ijekavian = writesIjekavian(text);
  for (int row = 0; row < kBookCount; ++row) {
    if (row == 0) addLine(page, "<h2>" + cyrillic(ijekavian ? "Стари завјет" : "Стари завет") + "</h2>");
    if (row == kFirstNewTestamentRow)
      addLine(page, "<h2>" + cyrillic(ijekavian ? "Нови завјет" : "Нови завет") + "</h2>");
    std::string line = "<p class=\"book\"><b>" + bookTable()[row].displayName + "</b>";
    // The first chapter link goes on a new line under the book's name, the later ones follow after
    // a space. A book without chapters shows its name alone.
    const char* separator = "<br>";
    for (const Chapter& chapter : text[std::size_t(row)]) {
      line += separator;
      line += "<a href=\"" + pageFile({row, chapter.number}) + "\">" + std::to_string(chapter.number) + "</a>";
      separator = " ";
    }
    addLine(page, line + "</p>");
  }
  addLine(page, "</body>");
  addLine(page, "</html>");
  return page;
}

// Two passes are needed: a page links forward to the next chapter, which may lie several books on,
// so the whole order must be known before the first page is made.
LibraryContent libraryContent(const BibleText& text, const std::optional<std::string>& versification) {
  LibraryContent content;
  std::vector<ChapterLink> order;
  for (int row = 0; row < kBookCount; ++row) {
    content.folders.emplace_back(bookTable()[row].folder);
    for (const Chapter& chapter : text[std::size_t(row)]) order.push_back({row, chapter.number});
  }
  // Chapters keep their order, so the k-th page of the walk is order[k].
  std::size_t k = 0;
  for (int row = 0; row < kBookCount; ++row) {
    for (const Chapter& chapter : text[std::size_t(row)]) {
      // With chapters 1 and 2 in row 0, none in row 1 and chapter 1 in row 2, the page at k = 1
      // links back to order[0] and forward to order[2], skipping the empty book.
      const auto previous = k > 0 ? std::optional(order[k - 1]) : std::nullopt;
      const auto next = k + 1 < order.size() ? std::optional(order[k + 1]) : std::nullopt;
      std::string page = chapterPage(row, chapter, previous, next);
      // The search and the reader refuse a larger page: so does the build.
      if (page.size() > kMaxPageSize)
        throw std::runtime_error("book " + std::to_string(row + 1) + " (" + displayNameUtf8(row) + ") chapter " +
                                 std::to_string(chapter.number) + " makes a page of " + std::to_string(page.size()) +
                                 " bytes, more than the " + std::to_string(kMaxPageSize >> 20) +
                                 " MiB a chapter page may hold; nothing is written");
      // The page is moved, so its size has to be checked before this. k advances once per chapter,
      // in step with the first pass.
      content.files.emplace_back(pageFile(order[k]), std::move(page));
      ++k;
    }
  }
  content.files.emplace_back(std::string(kContentsPageName), contentsPage(text));
  if (versification)
    content.files.emplace_back(std::string(kVersificationFileName), versificationFileText(*versification));
  return content;
}

}  // namespace biblija::builder
