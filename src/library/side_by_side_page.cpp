#include "library/side_by_side_page.h"

#include <algorithm>
#include <map>
#include <optional>

#include "library/catalogue.h"
#include "library/chapter_verses.h"
#include "library/cp1251.h"
#include "library/library_error.h"
#include "library/page.h"

namespace biblija {
namespace {

constexpr std::string_view kBreak = "\r\n";
constexpr std::string_view kAnchorEnd = "</a>";
constexpr std::string_view kCell = "<td width=\"50%\" valign=\"top\" style=\"font-size: 13pt\">";

// UTF-8 text as HTML that any page encoding carries: markup characters and
// everything beyond ASCII as character references.
std::string htmlText(std::string_view utf8) {
  std::string html;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character c = utf8CharacterAt(utf8, at);
    if (c.length == 0) {
      html += "&#xFFFD;";
      ++at;
      continue;
    }
    at += c.length;
    if (c.codePoint == '&') html += "&amp;";
    else if (c.codePoint == '<') html += "&lt;";
    else if (c.codePoint == '>') html += "&gt;";
    else if (c.codePoint < 0x80) html += char(c.codePoint);
    else html += "&#" + std::to_string(std::uint32_t(c.codePoint)) + ';';
  }
  return html;
}

std::string cyrillic(std::string_view utf8) { return *utf8ToCp1251(utf8); }

// The second Bible's verse as a paragraph of the right column: its anchor
// set apart from the page's own, its number led by its book and chapter
// where they are not the row's.
std::string secondParagraph(std::string_view line, const VersePlace& place, int row, int chapter) {
  const std::size_t anchorEnd = line.find(kAnchorEnd);
  std::string_view rest = anchorEnd == std::string_view::npos ? line.substr(kVerseLineStart.size())
                                                              : line.substr(anchorEnd + kAnchorEnd.size());
  // Its anchor names the verse for a copy's reference, and no verse of the page.
  std::string paragraph = "<p><a name=\"s" + std::to_string(place.row) + '_' + std::to_string(place.chapter) + '_' +
                          std::to_string(place.verse) + "\"></a>";
  if (place.row != row) paragraph += bookTable()[place.row].displayName + ' ';
  if (place.row != row || place.chapter != chapter) paragraph += std::to_string(place.chapter) + ',';
  paragraph += rest;
  return paragraph;
}

// A page's verse lines by their numbers (a page may repeat a number).
using LinesByNumber = std::multimap<int, std::string_view>;

LinesByNumber linesByNumber(const std::vector<PageVerse>& verses) {
  LinesByNumber lines;
  for (const PageVerse& verse : verses) lines.emplace(verse.verse, verse.line);
  return lines;
}

// A chapter of the second Bible; its lines and verses point into its buffer,
// so it is filled where it stays and never moved.
struct SecondChapter {
  std::string buffer;
  std::vector<std::string_view> lines;
  std::vector<PageVerse> verses;
  LinesByNumber byNumber;
};

// Reads the second Bible's chapter into chapter; false when it has none or
// it cannot be read.
bool readSecondChapter(const std::filesystem::path& library, const ChapterOf& of, SecondChapter& chapter) {
  const std::optional<std::filesystem::path> file = chapterPageIn(library, of.first, of.second);
  if (!file) return false;
  std::string_view text;
  try {
    text = readFile(*file, chapter.buffer);
  } catch (const LibraryError&) {
    return false;
  }
  chapter.verses = pageVerses(text, chapter.lines);
  chapter.byNumber = linesByNumber(chapter.verses);
  return true;
}

}  // namespace

std::string sideBySidePage(std::string_view page, int row, int chapter, const SecondBible& second) {
  std::vector<std::string_view> lines;
  const std::vector<PageVerse> firstVerses = pageVerses(page, lines);
  if (firstVerses.empty()) return std::string(page);

  std::vector<int> firstNumbers;
  for (const PageVerse& verse : firstVerses) firstNumbers.push_back(verse.verse);
  const LinesByNumber firstByNumber = linesByNumber(firstVerses);
  std::map<ChapterOf, SecondChapter> secondPages;
  std::map<ChapterOf, std::vector<int>> secondNumbers;
  for (const ChapterOf& of : secondChapters(row, chapter, firstNumbers, second.mappings)) {
    SecondChapter& read = secondPages[of];
    if (!readSecondChapter(second.library, of, read)) {
      secondPages.erase(of);
      continue;
    }
    for (const PageVerse& verse : read.verses) secondNumbers[of].push_back(verse.verse);
  }
  const std::vector<AlignedRow> rows = alignVerses(row, chapter, firstNumbers, secondNumbers, second.mappings);
  const bool secondHasChapter = std::any_of(rows.begin(), rows.end(), [](const AlignedRow& r) { return !r.second.empty(); });

  std::string table = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\">";
  table += kBreak;
  const std::string heading = "<td width=\"50%\" valign=\"bottom\" style=\"color: #6b1d1d; font-size: 11pt\"><b>";
  table += "<tr>" + heading + htmlText(second.firstName) + "</b></td>" + heading + htmlText(second.secondName) + "</b>";
  if (!secondHasChapter) table += cyrillic(" (нема ове главе)");
  table += std::string("</td></tr>") + std::string(kBreak);
  for (const AlignedRow& aligned : rows) {
    table += "<tr>";
    table += kCell;
    for (auto [at, end] = firstByNumber.equal_range(aligned.position); at != end; ++at) table += at->second;
    table += "</td>";
    table += kCell;
    for (const VersePlace& place : aligned.second)
      for (auto [at, end] = secondPages.at({place.row, place.chapter}).byNumber.equal_range(place.verse); at != end; ++at)
        table += secondParagraph(at->second, place, row, chapter);
    table += "</td></tr>";
    table += kBreak;
  }
  table += "</table>";

  // The verse lines are replaced by the table; any other line between them goes before it.
  const char* const firstLine = firstVerses.front().line.data();
  const char* const lastLine = firstVerses.back().line.data();
  std::string composed;
  composed.reserve(page.size() * 2 + table.size());
  for (std::string_view line : lines)
    if (line.data() < firstLine || (line.data() < lastLine && !isVerseLine(line))) composed.append(line).append(kBreak);
  composed += table;
  composed += kBreak;
  for (std::string_view line : lines)
    if (line.data() > lastLine) composed.append(line).append(kBreak);
  return composed;
}

}  // namespace biblija
