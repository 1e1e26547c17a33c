#include "search/verse_listing.h"

#include <optional>

#include "library/catalogue.h"
#include "library/file_names.h"
#include "library/library_error.h"
#include "library/library_paths.h"
#include "library/page.h"
#include "search/hit_lines.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

// The verse number of a verse line: the digits its verse field begins with.
int verseNumber(std::string_view line) {
  int number = 0;
  for (char c : verseField(line)) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
  }
  return number;
}

// The chapter page of a span, or nullopt when the library has none.
std::optional<fs::path> chapterPage(const fs::path& libraryFolder, int row, int chapter) {
  const std::string_view folderName = bookTable()[row].folder;
  const std::optional<fs::path> folder = findIgnoringCase(libraryFolder, folderName);
  if (!folder) return std::nullopt;
  return findIgnoringCase(*folder, pageName(row, chapter));
}

}  // namespace

VerseListing findVerses(const fs::path& libraryFolder, const std::vector<VerseReference>& references) {
  VerseListing listing;
  const auto missing = [&listing](VerseListing::Status status, const VerseReference& reference,
                                  const VerseSpan& span, int verse) {
    listing.status = status;
    listing.verses.clear();
    listing.reference = reference.text;
    listing.row = span.row;
    listing.chapter = span.chapter;
    listing.verse = verse;
    return listing;
  };
  std::string buffer;
  std::vector<std::string_view> lines;
  try {
    for (const VerseReference& reference : references)
      for (const VerseSpan& span : reference.spans) {
        const std::optional<fs::path> page = chapterPage(libraryFolder, span.row, span.chapter);
        if (!page) return missing(VerseListing::Status::MissingChapter, reference, span, 0);
        splitLines(readFile(*page, buffer), lines);
        const LineRange searched = searchedLines(lines.size());
        bool first = false;
        bool last = span.lastVerse == kChapterEnd;
        for (std::size_t k = searched.first; k < searched.end; ++k) {
          if (!isVerseLine(lines[k])) continue;
          const int verse = verseNumber(lines[k]);
          if (verse < span.firstVerse || verse > span.lastVerse) continue;
          first = first || verse == span.firstVerse;
          last = last || verse == span.lastVerse;
          listing.verses.push_back({span.row, span.chapter, verse, std::string(lines[k])});
        }
        if (!first || !last)
          return missing(VerseListing::Status::MissingVerse, reference, span, first ? span.lastVerse : span.firstVerse);
      }
  } catch (const LibraryError& error) {
    listing.status = VerseListing::Status::FileError;
    listing.verses.clear();
    listing.message = error.what();
  }
  return listing;
}

int showVerses(const std::vector<ListedVerse>& verses, int wrapWidth, SearchSink& sink) {
  sink.listCleared();
  int lines = 0;
  int hits = 0;
  for (const ListedVerse& verse : verses) {
    lines += appendHitLines(verse.line, verse.row, verse.chapter, wrapWidth, {}, sink);
    sink.hitAdded(++hits);
    sink.pageDone(int(hits * 100 / verses.size()), hits);
  }
  sink.runCompleted(true);
  return lines;
}

}  // namespace biblija
