#include "search/search_run.h"

#include <functional>
#include <optional>
#include <vector>

#include "library/file_names.h"
#include "library/library_error.h"
#include "library/library_paths.h"
#include "library/page.h"
#include "search/forms_query.h"
#include "search/hit_lines.h"
#include "search/loose_fold.h"
#include "search/matched_parts.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

struct TooManyResults {};

// One run's counters and working buffers. A loose run folds each page and
// tests the folded lines with its folded fields by the exact rule; folding
// keeps every line break, so line k of the folded page is line k of the page.
class Run {
 public:
  Run(const Query& query, int wrapWidth, SearchSink& sink)
      : query_(query),
        testedQuery_(searchedQuery(query)),
        wrapWidth_(wrapWidth),
        sink_(sink),
        required_(requiredField(testedQuery_)) {
    if (query.forms) {
      forms_ = formsQuery(query);
      if (query.wordIndex) candidates_ = candidateVerses(*forms_, *query.wordIndex);
    }
    if (!required_) return;
    keys_.emplace_back(required_->text);
    for (const TwinPattern& twin : required_->twins) keys_.emplace_back(twin.shown);
  }

  void book(const fs::path& libraryFolder, int row, int totalWeight) {
    const std::string_view folderName = bookTable()[row].folder;
    const fs::path folder = findIgnoringCase(libraryFolder, folderName).value_or(libraryFolder / folderName);
    const PageListing listing = listPageFiles(folder);
    for (const SkippedEntry& entry : listing.skipped) sink_.pageSkipped(entry.path, entry.reason);
    for (std::size_t p = 0; p < listing.pages.size(); ++p) {
      const fs::path& file = listing.pages[p];
      if (forms_)
        formsPage(file, row, std::uint32_t(p));
      else
        page(file, row);
      ++pagesDone_;
      sink_.pageDone(pagesDone_ * 100 / totalWeight, hits_);
    }
  }

  int hits() const { return hits_; }

 private:
  void page(const fs::path& file, int row) {
    const std::string_view text = readFile(file, buffer_);
    const std::string_view tested = query_.loose ? foldInto(text, folded_) : text;
    for (Key& key : keys_) key.next = nullptr;  // a new page
    if (required_ ? !findKey(tested.data(), tested.data() + tested.size()).at : !mayMatchWithin(testedQuery_, tested))
      return;
    splitLines(text, lines_);
    if (query_.loose) splitLines(tested, foldedLines_);
    const LineRange searched = searchedLines(lines_.size());
    if (required_)
      testLinesHoldingKey(searched, file, row);
    else
      for (std::size_t k = searched.first; k < searched.end; ++k) test(k, file, row);
  }

  // A page of a forms search: with the index, read only when it holds a
  // verse that may match, and only those verses tested; else every verse.
  void formsPage(const fs::path& file, int row, std::uint32_t page) {
    std::vector<VerseKey>::const_iterator first{}, last{};
    if (candidates_) {
      if (page >= kMostIndexedPages) return;  // the index holds no such page
      first = std::lower_bound(candidates_->begin(), candidates_->end(), verseKey({row, page, 0}));
      last = std::lower_bound(first, candidates_->cend(), verseKey({row, page, 0}) + kMostIndexedLines);
      if (first == last) return;
    }
    splitLines(readFile(file, buffer_), lines_);
    const LineRange searched = searchedLines(lines_.size());
    const auto tested = [&](std::size_t k) {
      const std::string_view line = lines_[k];
      if (isVerseLine(line) && formsMatch(*forms_, verseText(line))) addHit(line, file, row);
    };
    if (!candidates_) {
      for (std::size_t k = searched.first; k < searched.end; ++k) tested(k);
      return;
    }
    for (auto verse = first; verse != last; ++verse) {
      const std::size_t k = verseLinePlace(*verse).line;
      if (k >= searched.first && k < searched.end) tested(k);
    }
  }

  // The first occurrence in [from, limit) of a text the required field may be
  // found as, and its size; at is nullptr when there is none.
  struct KeyHit {
    const char* at;
    std::size_t size;
  };
  KeyHit findKey(const char* from, const char* limit) {
    KeyHit first{limit, 0};
    for (Key& key : keys_) {
      if (!key.next || key.next < from) key.next = key.searcher(from, limit).first;  // the one before still holds
      if (key.next < first.at) first = {key.next, key.size};
    }
    return {first.at == limit ? nullptr : first.at, first.size};
  }

  // Looks for the required field across the searched lines in one pass and
  // tests only the lines that hold it, in ascending order: far less work than
  // a search of every line.
  void testLinesHoldingKey(LineRange searched, const fs::path& file, int row) {
    if (searched.first == searched.end) return;
    const std::vector<std::string_view>& lines = testedLines();
    const auto lineEnd = [&lines](std::size_t k) { return lines[k].data() + lines[k].size(); };
    const char* from = lines[searched.first].data();
    const char* const limit = lineEnd(searched.end - 1);
    std::size_t k = searched.first;
    while (from < limit) {
      const auto [hit, size] = findKey(from, limit);
      if (!hit) return;
      while (lineEnd(k) < hit + size) ++k;  // the first line ending after the hit
      if (hit < lines[k].data()) {  // the hit runs across a line break
        from = hit + 1;
        continue;
      }
      test(k, file, row);
      from = lineEnd(k);
      ++k;
    }
  }

  // The lines that the fields are looked for in: the page's or the folded page's.
  const std::vector<std::string_view>& testedLines() const { return query_.loose ? foldedLines_ : lines_; }

  void test(std::size_t k, const fs::path& file, int row) {
    const std::string_view line = lines_[k];
    if (isVerseLine(line) && matches(testedQuery_, testedLines()[k])) addHit(line, file, row);
  }

  void addHit(std::string_view line, const fs::path& file, int row) {
    const std::string name = file.filename().native();
    const auto chapter = chapterOfPageName(name);
    const std::vector<TextRange> parts =
        !sink_.showsMatchedParts() ? std::vector<TextRange>{}
        : forms_                    ? formsMatchedParts(*forms_, verseText(line))
                                    : matchedParts(query_, verseText(line));
    lineCount_ += appendVerseTextLines(line, wrapWidth_, parts, sink_);
    if (!chapter)
      throw LibraryError("'" + std::string(chapterField(name)) + "' is not a chapter number (page \"" +
                         file.string() + "\")");
    lineCount_ += appendReferenceLines(line, row, *chapter, sink_);
    sink_.hitAdded(++hits_);
    if (lineCount_ > kMaxResultLines && sink_.keepsLines()) throw TooManyResults{};
  }

  const Query& query_;
  const SearchedQuery testedQuery_;  // the fields as looked for in the tested lines
  const int wrapWidth_;
  SearchSink& sink_;
  // A field every hit holds, and the texts it may be found as, each searched
  // with a table prepared once per run; next caches a key's next occurrence.
  struct Key {
    explicit Key(std::string_view text) : size(text.size()), searcher(text.begin(), text.end()) {}
    std::size_t size;
    std::boyer_moore_horspool_searcher<std::string_view::const_iterator> searcher;
    const char* next = nullptr;
  };
  std::optional<FormsQuery> forms_;                     // for a forms search
  std::optional<std::vector<VerseKey>> candidates_;  // its verses that may match, by the index
  const SearchedField* required_;
  std::vector<Key> keys_;
  int hits_ = 0;
  int pagesDone_ = 0;
  int lineCount_ = 0;
  std::string buffer_;
  std::vector<std::string_view> lines_;
  std::string folded_;  // the folded page of a loose run, in a buffer that only grows
  std::vector<std::string_view> foldedLines_;
};

}  // namespace

SearchOutcome runSearch(const fs::path& libraryFolder, const BookChecks& checks, const Query& query,
                        int wrapWidth, SearchSink& sink) {
  sink.listCleared();
  int totalWeight = 0;
  for (int row = 0; row < kBookCount; ++row)
    if (checks[row]) totalWeight += bookTable()[row].chapterCount;

  Run run(query, wrapWidth, sink);
  SearchOutcome outcome;
  try {
    for (int row = 0; row < kBookCount; ++row)
      if (checks[row]) run.book(libraryFolder, row, totalWeight);
    outcome.status = SearchOutcome::Status::Completed;
    sink.runCompleted(totalWeight != 0);
  } catch (const TooManyResults&) {
    outcome.status = SearchOutcome::Status::TooManyResults;
    outcome.message = kTooManyResultsMessage;
  } catch (const LibraryError& error) {
    outcome.status = SearchOutcome::Status::FileError;
    outcome.message = error.what();
  }
  outcome.hits = run.hits();
  return outcome;
}

}  // namespace biblija
