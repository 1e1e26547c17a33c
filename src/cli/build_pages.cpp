#include "build_pages.h"

#include <string_view>

#include "library/cp1251.h"
#include "library/library_paths.h"

namespace biblija::cli {
namespace {

// The fixed Cyrillic words of the pages, as Windows-1251.
std::string cyrillic(std::string_view utf8) { return *utf8ToCp1251(utf8); }

void addLine(std::string& page, std::string_view text) {
  page += text;
  page += "\r\n";
}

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

// Lines 0 to 6 of every page, up to the end of the head. The style keeps to
// what a QTextBrowser understands.
void addHead(std::string& page, const std::string& title) {
  addLine(page,
          "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
          "\"http://www.w3.org/TR/html4/loose.dtd\">");
  addLine(page, "<html lang=\"sr\">");
  addLine(page, "<head>");
  addLine(page, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">");
  addLine(page, "<title>" + title + "</title>");
  addLine(page,
          "<style type=\"text/css\">"
          "body { font-family: \"Times New Roman\", serif; font-size: 13pt; } "
          "h1 { color: #6b1d1d; font-size: 20pt; text-align: center; margin-bottom: 2px; } "
          "h2 { color: #444444; font-size: 14pt; font-weight: normal; text-align: center; } "
          "p { margin-top: 4px; margin-bottom: 4px; } "
          "p.book { margin-top: 10px; } "
          "td { font-size: 11pt; }"
          "</style>");
  addLine(page, "</head>");
}

std::string pageFile(const ChapterLink& link) {
  return std::string(bookTable()[link.row].folder) + "/" + pageName(link.row, link.chapter);
}

// A link in a chapter page's foot: "глава 3" within the book, the book's name
// before it when the link leads into another book.
std::string footLink(int row, const std::optional<ChapterLink>& link, std::string_view before,
                     std::string_view after) {
  if (!link) return "&nbsp;";
  std::string label = link->row == row ? "" : bookTable()[link->row].displayName + ", ";
  label += cyrillic("глава ") + std::to_string(link->chapter);
  return "<a href=\"../" + pageFile(*link) + "\">" + std::string(before) + label + std::string(after) + "</a>";
}

// Whether the text is ijekavian: it writes "завјет", "вјера", "свијет", which
// an ekavian text writes "завет", "вера", "свет".
bool writesIjekavian(const BibleText& text) {
  static const std::string markers[] = {cyrillic("завјет"), cyrillic("вјер"), cyrillic("свијет"),
                                        cyrillic("Завјет"), cyrillic("Вјер"), cyrillic("Свијет")};
  for (const auto& book : text)
    for (const Chapter& chapter : book)
      for (const Verse& verse : chapter.verses)
        for (const std::string& marker : markers)
          if (verse.text.find(marker) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string chapterPage(int row, const Chapter& chapter, std::optional<ChapterLink> previous,
                        std::optional<ChapterLink> next) {
  const std::string& name = bookTable()[row].displayName;
  const std::string number = std::to_string(chapter.number);
  std::string page;
  addHead(page, name + cyrillic(", глава ") + number);
  addLine(page, "<body><h1>" + name + "</h1><h2>" + cyrillic("Глава ") + number + "</h2>");
  for (const Verse& verse : chapter.verses) {
    const std::string v = std::to_string(verse.number);
    addLine(page, "<p><a name=" + v + "></a>" + v + ". " + escaped(verse.text) + "</p>");
  }
  // The foot: exactly 16 lines.
  addLine(page, "<hr>");
  addLine(page, "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\">");
  addLine(page, "<tr>");
  addLine(page, "<td align=\"left\" width=\"35%\">");
  addLine(page, footLink(row, previous, "&laquo; ", ""));
  addLine(page, "</td>");
  addLine(page, "<td align=\"center\" width=\"30%\">");
  addLine(page, "<a href=\"../" + std::string(kContentsPageName) + "\">" + cyrillic("Садржај") + "</a>");
  addLine(page, "</td>");
  addLine(page, "<td align=\"right\" width=\"35%\">");
  addLine(page, footLink(row, next, "", " &raquo;"));
  addLine(page, "</td>");
  addLine(page, "</tr>");
  addLine(page, "</table>");
  addLine(page, "</body>");
  addLine(page, "</html>");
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

LibraryContent libraryContent(const BibleText& text) {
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
      const auto previous = k > 0 ? std::optional(order[k - 1]) : std::nullopt;
      const auto next = k + 1 < order.size() ? std::optional(order[k + 1]) : std::nullopt;
      content.files.emplace_back(pageFile(order[k]), chapterPage(row, chapter, previous, next));
      ++k;
    }
  }
  content.files.emplace_back(std::string(kContentsPageName), contentsPage(text));
  return content;
}

}  // namespace biblija::cli
