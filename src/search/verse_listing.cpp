/*
 * Turns verse references into the verses' lines and shows such lines as a search shows its hits.
 * findVerses reads the spans' pages on several threads but takes the results in the order of the
 * references, so the outcome doesn't depend on which thread ends first. It gives either verses or
 * the first failure, never both. showVerses then feeds them to a sink, stopping once a sink that
 * keeps lines has too many.
 */
#include "search/verse_listing.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "library/chapter_verses.h"
#include "library/library_error.h"
#include "library/page.h"
#include "search/hit_lines.h"
#include "search/ordered_work.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

// Verses enough to take the list past kMaxResultLines whatever their texts.
constexpr std::size_t kMostListedVerses = kMaxResultLines / kFewestHitLines + 1;

}  // namespace

VerseListing findVerses(const fs::path& libraryFolder, const std::vector<VerseReference>& references,
                        unsigned threads) {
  // Each span's page is read and its verses taken on any thread; the spans'
  // verses are taken in order, and the first span that fails decides.
  struct SpanTask {
    fs::path page;
    VerseSpan span;
  };
  struct SpanVerses {
    std::vector<ListedVerse> verses;
    bool first = false;
    bool last = false;
    std::exception_ptr error;
  };
  struct Reader {
    std::string buffer;
    std::vector<std::string_view> lines;
  };
  std::vector<Reader> readers(std::max(threads, 1u));
  OrderedWork<SpanTask, SpanVerses> spans(threads, {}, [&readers](SpanTask& task, unsigned reader, SpanVerses& out) {
    const VerseSpan& span = task.span;
    out = {};
    // An open-ended span has no last verse to look for, so that end counts as found.
    out.last = span.lastVerse == kChapterEnd;
    try {
      Reader& r = readers[reader];
      for (const auto& [verse, line] : pageVerses(readFile(task.page, r.buffer), r.lines)) {
        if (verse < span.firstVerse || verse > span.lastVerse) continue;
        out.first = out.first || verse == span.firstVerse;
        out.last = out.last || verse == span.lastVerse;
        // The line is copied because the reader's buffer is used again for its next page.
        out.verses.push_back({span.row, span.chapter, verse, std::string(line)});
        if (out.verses.size() == kMostListedVerses) return;  // the listing stops here at the latest
      }
    } catch (...) {
      // Kept for the calling thread, which rethrows it only when this span's turn comes.
      out.error = std::current_exception();
    }
  });

  // The spans in order, up to the first whose chapter has no page.
  struct Named {
    // Points into the caller's references; named[k] belongs to task k.
    const VerseReference* reference;
    const VerseSpan* span;
  };
  std::vector<Named> named;
  std::optional<Named> missingChapter;
  std::vector<SpanTask> tasks;
  for (const VerseReference& reference : references) {
    for (const VerseSpan& span : reference.spans) {
      if (const std::optional<fs::path> page = chapterPageIn(libraryFolder, span.row, span.chapter)) {
        named.push_back({&reference, &span});
        tasks.push_back({*page, span});
        continue;
      }
      // Only remembered here: a missing verse or unreadable page in an earlier span is reported
      // first.
      missingChapter = Named{&reference, &span};
      break;
    }
    if (missingChapter) break;
  }
  spans.add(tasks);
  spans.finishAdding();

  VerseListing listing;
  const auto missing = [&listing](VerseListing::Status status, const Named& at, int verse) {
    listing.status = status;
    listing.verses.clear();
    listing.reference = at.reference->text;
    listing.row = at.span->row;
    listing.chapter = at.span->chapter;
    listing.verse = verse;
    return listing;
  };
  try {
    for (std::size_t k = 0; k < named.size(); ++k) {
      const SpanVerses& found = spans.waitFor(k);
      if (found.error) std::rethrow_exception(found.error);
      for (const ListedVerse& verse : found.verses) {
        listing.verses.push_back(verse);
        // 32700 / 2 + 1 = 16351 verses take at least 32702 lines, past the limit. Returning before
        // the check of the ends matters, as a span cut short at this count may not have met its
        // last verse.
        if (listing.verses.size() == kMostListedVerses) return listing;
      }
      // With verses 1 to 4 on the page, span 3-5 reports 5 and span 6-8 reports 6.
      if (!found.first || !found.last)
        return missing(VerseListing::Status::MissingVerse, named[k],
                       found.first ? named[k].span->lastVerse : named[k].span->firstVerse);
      // Only now, as found refers to the result being released.
      spans.release(k);
    }
  } catch (const LibraryError& error) {
    listing.status = VerseListing::Status::FileError;
    listing.verses.clear();
    listing.message = error.what();
    return listing;
  }
  if (missingChapter) return missing(VerseListing::Status::MissingChapter, *missingChapter, 0);
  return listing;
}

SearchOutcome showVerses(const std::vector<ListedVerse>& verses, int wrapWidth, SearchSink& sink) {
  sink.listCleared();
  SearchOutcome outcome;
  int lines = 0;
  for (const ListedVerse& verse : verses) {
    lines += appendHitLines(verse.line, verse.row, verse.chapter, wrapWidth, {}, sink);
    sink.hitAdded(++outcome.hits);
    // Checked after a whole hit, so the last one shown is complete.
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
