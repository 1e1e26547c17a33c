#include "search/verse_listing.h"

#include <optional>

#include "library/chapter_verses.h"
#include "library/library_error.h"
#include "library/page.h"
#include "search/hit_lines.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

// Verses enough to take the list past kMaxResultLines whatever their texts.
constexpr std::size_t kMostListedVerses = kMaxResultLines / kFewestHitLines + 1;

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
        const std::optional<fs::path> page = chapterPageIn(libraryFolder, span.row, span.chapter);
        if (!page) return missing(VerseListing::Status::MissingChapter, reference, span, 0);
        bool first = false;
        bool last = span.lastVerse == kChapterEnd;
        for (const auto& [verse, line] : pageVerses(readFile(*page, buffer), lines)) {
          if (verse < span.firstVerse || verse > span.lastVerse) continue;
          first = first || verse == span.firstVerse;
          last = last || verse == span.lastVerse;
          listing.verses.push_back({span.row, span.chapter, verse, std::string(line)});
          if (listing.verses.size() == kMostListedVerses) return listing;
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

SearchOutcome showVerses(const std::vector<ListedVerse>& verses, int wrapWidth, SearchSink& sink) {
  sink.listCleared();
  SearchOutcome outcome;
  int lines = 0;
  for (const ListedVerse& verse : verses) {
    lines += appendHitLines(verse.line, verse.row, verse.chapter, wrapWidth, {}, sink);
    sink.hitAdded(++outcome.hits);
    if (lines > kMaxResultLines && sink.keepsLines()) {
      outcome.status = SearchOutcome::Status::TooManyResults;
      outcome.message = kTooManyResultsMessage;
      return outcome;
    }
    sink.pageDone(int(outcome.hits * 100 / verses.size()), outcome.hits);
  }
  sink.runCompleted(true);
  outcome.status = SearchOutcome::Status::Completed;
  return outcome;
}

}  // namespace biblija
