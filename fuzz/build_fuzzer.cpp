// Feeds arbitrary bytes to the library builder as a Bible text. Whatever it
// accepts must give chapter pages whose searched lines are exactly the verse
// lines, with each verse's number and text where the search takes them;
// whatever it refuses must be told in a short message that shows no control
// character once escaped for the terminal.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "builder/build_pages.h"
#include "builder/message_text.h"
#include "builder/tsv_reader.h"
#include "fuzz_check.h"
#include "library/cp1251.h"
#include "library/page.h"

namespace {

using namespace biblija;
using namespace biblija::builder;

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return out;
}

void checkChapter(int row, const Chapter& chapter) {
  const std::string page = chapterPage(row, chapter, ChapterLink{row, 1}, ChapterLink{row, 2});
  std::vector<std::string_view> lines;
  splitLines(page, lines);
  fuzzCheck(lines.size() == 8 + chapter.verses.size() + 16, "8 head lines, the verses and 16 foot lines");
  const LineRange searched = searchedLines(lines.size());
  fuzzCheck(searched.first == 8 && searched.end == 8 + chapter.verses.size(), "the searched lines are the verses");
  for (std::size_t k = 0; k < lines.size(); ++k)
    fuzzCheck(isVerseLine(lines[k]) == (k >= searched.first && k < searched.end), "only verse lines begin <p><a ");
  for (std::size_t i = 0; i < chapter.verses.size(); ++i) {
    const std::string_view line = lines[8 + i];
    const Verse& verse = chapter.verses[i];
    const std::string number = std::to_string(verse.number);
    fuzzCheck(verseField(line) == (number + ". ").substr(0, 3), "verse field");
    fuzzCheck(verseText(line) == " " + escaped(verse.text), "verse text");
  }
}

// Escaped text is valid UTF-8 without C0, DEL or C1 control characters.
void checkShown(std::string_view shown) {
  for (std::size_t i = 0; i < shown.size();) {
    const std::size_t length = utf8CharacterAt(shown, i).length;
    fuzzCheck(length != 0, "escaped text is valid UTF-8");
    i += length;
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto c = std::uint8_t(shown[i]);
    fuzzCheck(c >= 0x20 && c != 0x7F, "no C0 control or DEL once escaped");
    fuzzCheck(!(c == 0xC2 && i + 1 < shown.size() && std::uint8_t(shown[i + 1]) < 0xA0), "no C1 control once escaped");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  checkShown(withControlsEscaped(input));
  fuzzCheck(shownField(input).size() <= 60 * 8 + 32, "a field is shortened");
  BibleText text;
  try {
    text = readTsv(input);
  } catch (const TsvError& error) {
    fuzzCheck(error.line() >= 1 && error.line() <= std::size_t(std::count(input.begin(), input.end(), '\n')) + 1,
          "the error names a line of the input");
    const std::string shown = withControlsEscaped(error.what());
    checkShown(shown);
    fuzzCheck(shown.size() <= 1000, "a message shows long fields shortened");
    return 0;
  }
  for (int row = 0; row < kBookCount; ++row) {
    int lastChapter = 0;
    for (const Chapter& chapter : text[std::size_t(row)]) {
      fuzzCheck(chapter.number > lastChapter && chapter.number <= kMaxChapterOrVerse, "chapters in order");
      lastChapter = chapter.number;
      int lastVerse = 0;
      for (const Verse& verse : chapter.verses) {
        fuzzCheck(verse.number > lastVerse && verse.number <= kMaxChapterOrVerse, "verses in order");
        lastVerse = verse.number;
      }
      checkChapter(row, chapter);
    }
  }
  std::vector<std::string_view> lines;
  const std::string contents = contentsPage(text);
  splitLines(contents, lines);
  for (std::string_view line : lines) fuzzCheck(!isVerseLine(line), "the contents page has no verse line");
  return 0;
}
