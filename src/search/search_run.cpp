#include "search/search_run.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <vector>
#include <sched.h>

#include "library/file_names.h"
#include "library/library_error.h"
#include "library/library_paths.h"
#include "library/page.h"
#include "search/forms_query.h"
#include "search/hit_lines.h"
#include "search/loose_fold.h"
#include "search/matched_parts.h"
#include "search/ordered_work.h"
#include "search/page_record.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

struct TooManyResults {};
struct StaleWordIndex {};

// Pages of a book that a thread matches in one go: few enough to keep the
// threads busy to the end, enough to make the hand-over rare.
constexpr std::size_t kPagesPerTask = 8;

// Pages whose stamps a thread checks in one go, before a forms run with a
// word index reads any: a stat each, far cheaper than a read.
constexpr std::size_t kPagesPerCheck = 64;

struct PageTask {
  fs::path folder;
  std::vector<std::string> names;  // of pages in folder
  int row;                         // the book's catalogue row
  std::uint32_t firstPage;         // names[0]'s place among the book's pages
  bool checkOnly = false;          // the pages' stamps checked, not the pages read
};

using OrderedPages = OrderedWork<PageTask, PageRecord>;

// The matching of pages, one at a time, with buffers of its own: each thread
// of a run has one. A loose run folds each page and tests the folded lines
// with its folded fields by the exact rule; folding keeps every line break,
// so line k of the folded page is line k of the page. A forms run tests
// verses by the forms' rule, only the verses its index names when it has one.
class PageMatcher {
 public:
  // The fields of a forms run and the verses that may match, shared by every
  // thread's matcher.
  struct Forms {
    FormsQuery query;
    std::optional<CandidateVerses> candidates;  // nullopt: any verse may
    const WordIndex* index;                     // of the candidates
    bool checkedFirst = false;                  // every page's stamp, before any is read
  };

  PageMatcher(const Query& query, const SearchedQuery& testedQuery, const Forms* forms, int wrapWidth)
      : query_(query),
        testedQuery_(testedQuery),
        forms_(forms),
        wrapWidth_(wrapWidth),
        required_(requiredField(testedQuery_)) {
    if (!required_) return;
    keys_.emplace_back(required_->text);
    for (const TwinPattern& twin : required_->twins) keys_.emplace_back(twin.shown);
  }

  // Where a page stands: its folder, its name, its book's catalogue row.
  struct Place {
    const fs::path& folder;
    const std::string& name;
    int row;
  };

  // Tells sink the hits of the pages; what fails goes into its error.
  void match(const PageTask& task, PageRecord& sink) {
    sink.clear();
    try {
      const OpenFolder folder(task.folder);
      if (task.checkOnly) return checkStamps(folder, task);
      for (std::size_t k = 0; k < task.names.size(); ++k) {
        if (forms_)
          formsPage(folder, task.names[k], task.row, task.firstPage + std::uint32_t(k), sink);
        else
          page(folder, task.names[k], task.row, sink);
        sink.pageEnded();
      }
    } catch (...) {
      sink.error = std::current_exception();
    }
  }

 private:
  void page(const OpenFolder& folder, const std::string& name, int row, SearchSink& sink) {
    const std::string_view text = readFileIn(folder, name, buffer_);
    const std::string_view tested = query_.loose ? foldInto(text, folded_) : text;
    for (Key& key : keys_) key.next = nullptr;  // a new page
    if (required_ ? !findKey(tested.data(), tested.data() + tested.size()).at : !mayMatchWithin(testedQuery_, tested))
      return;
    splitLines(text, lines_);
    if (query_.loose) splitLines(tested, foldedLines_);
    const LineRange searched = searchedLines(lines_.size());
    const Place place{folder.path(), name, row};
    if (required_)
      testLinesHoldingKey(searched, place, sink);
    else
      for (std::size_t k = searched.first; k < searched.end; ++k) test(k, place, sink);
  }

  // The index tells of a page only while the page is as it was made from.
  void checkStamp(const OpenFolder& folder, const std::string& name, int row, std::uint32_t page) const {
    const std::optional<PageStamp> indexed = forms_->index->pageStamp(row, page);
    struct stat status {};
    if (!indexed || !statIn(folder, name, status) || pageStamp(name, status) != *indexed) throw StaleWordIndex{};
  }
  void checkStamps(const OpenFolder& folder, const PageTask& task) const {
    for (std::size_t k = 0; k < task.names.size(); ++k)
      checkStamp(folder, task.names[k], task.row, task.firstPage + std::uint32_t(k));
  }

  // A page of a forms run: with the index, read only when it holds a verse
  // that may match, and only those verses tested; else every verse. A page
  // read is checked as it was read; one left unread, looked up, unless every
  // page was checked before.
  void formsPage(const OpenFolder& folder, const std::string& name, int row, std::uint32_t page, SearchSink& sink) {
    std::vector<VerseKey>::const_iterator first{}, last{};
    const auto& candidates = forms_->candidates;
    if (candidates) {
      const VerseKey pageStart = verseKey({row, page, 0});
      first = std::lower_bound(candidates->verses.begin(), candidates->verses.end(), pageStart);
      last = std::lower_bound(first, candidates->verses.cend(), pageStart + kMostIndexedLines);
      if (first == last) {
        if (!forms_->checkedFirst) checkStamp(folder, name, row, page);
        return;
      }
    }
    struct stat status {};
    splitLines(readFileIn(folder, name, buffer_, &status), lines_);
    if (candidates && pageStamp(name, status) != forms_->index->pageStamp(row, page)) throw StaleWordIndex{};
    const LineRange searched = searchedLines(lines_.size());
    const Place place{folder.path(), name, row};
    // Verses the index names exactly need no test: the page is as it was indexed.
    const bool tested = !candidates || !candidates->exact;
    const auto test = [&](std::size_t k) {
      const std::string_view line = lines_[k];
      if (isVerseLine(line) && (!tested || formsMatch(forms_->query, verseText(line)))) addHit(line, place, sink);
    };
    if (!candidates) {
      for (std::size_t k = searched.first; k < searched.end; ++k) test(k);
      return;
    }
    for (auto verse = first; verse != last; ++verse) {
      const std::size_t k = verseLinePlace(*verse).line;
      if (k >= searched.first && k < searched.end) test(k);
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
  void testLinesHoldingKey(LineRange searched, const Place& place, SearchSink& sink) {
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
      test(k, place, sink);
      from = lineEnd(k);
      ++k;
    }
  }

  // The lines that the fields are looked for in: the page's or the folded page's.
  const std::vector<std::string_view>& testedLines() const { return query_.loose ? foldedLines_ : lines_; }

  void test(std::size_t k, const Place& place, SearchSink& sink) {
    const std::string_view line = lines_[k];
    if (isVerseLine(line) && matches(testedQuery_, testedLines()[k])) addHit(line, place, sink);
  }

  void addHit(std::string_view line, const Place& place, SearchSink& sink) {
    const std::string& name = place.name;
    const auto chapter = chapterOfPageName(name);
    const std::vector<TextRange> parts = !sink.showsMatchedParts() ? std::vector<TextRange>{}
                                         : forms_ ? formsMatchedParts(forms_->query, verseText(line))
                                                  : matchedParts(query_, verseText(line));
    appendVerseTextLines(line, wrapWidth_, parts, sink);
    if (!chapter)
      throw LibraryError("'" + std::string(chapterField(name)) + "' is not a chapter number (page \"" +
                         (place.folder / name).string() + "\")");
    appendReferenceLines(line, place.row, *chapter, sink);
    sink.hitAdded(0);  // numbered as the hits reach the run's sink
  }

  const Query& query_;
  const SearchedQuery& testedQuery_;  // the fields as looked for in the tested lines
  const Forms* forms_;                // of a forms run, else nullptr
  const int wrapWidth_;
  // A field every hit holds, and the texts it may be found as, each searched
  // with a table prepared once per matcher; next caches a key's next occurrence.
  struct Key {
    explicit Key(std::string_view text) : size(text.size()), searcher(text.begin(), text.end()) {}
    std::size_t size;
    std::boyer_moore_horspool_searcher<std::string_view::const_iterator> searcher;
    const char* next = nullptr;
  };
  const SearchedField* required_;
  std::vector<Key> keys_;
  std::string buffer_;
  std::vector<std::string_view> lines_;
  std::string folded_;  // the folded page of a loose run, in a buffer that only grows
  std::vector<std::string_view> foldedLines_;
};

// A checked book as listed: its pages are in tasks [firstTask, endTask) of
// the run, or listing it failed.
struct ListedBook {
  std::vector<SkippedEntry> skipped;
  std::size_t firstTask = 0;
  std::size_t endTask = 0;
  std::exception_ptr error;
};

// A book's pages in tasks of `size` pages.
std::vector<PageTask> tasksOf(const fs::path& folder, std::vector<std::string> names, int row, std::size_t size,
                              bool checkOnly) {
  std::vector<PageTask> tasks;
  for (std::size_t first = 0; first < names.size(); first += size) {
    const auto begin = names.begin() + std::ptrdiff_t(first);
    const auto end = begin + std::ptrdiff_t(std::min(size, names.size() - first));
    tasks.push_back({folder, {std::make_move_iterator(begin), std::make_move_iterator(end)}, row,
                     std::uint32_t(first), checkOnly});
  }
  return tasks;
}

struct ListedBooks {
  std::size_t checkTasks = 0;  // the run's first tasks
  std::size_t checksTaken = 0;  // the first of them, whose results are taken
  std::vector<ListedBook> books;
  std::vector<PageTask> held;  // the pages' tasks, to be added after the checks
};

// Takes the result of the next check task: a stale index stops the run.
void takeCheck(ListedBooks& listed, OrderedPages& pages) {
  const std::size_t task = listed.checksTaken++;
  const std::exception_ptr error = pages.waitFor(task).error;
  pages.release(task);
  if (error) std::rethrow_exception(error);
}

// Lists the checked books in order and adds their pages, up to the first
// book that cannot be listed. With checkStamps, tasks that check the stamps
// of all those pages come first, so that every page is known to be as the
// index was made from before any hit is told; the pages' own tasks are held
// for the caller to add. The checks' results tell no hits: taken while the
// books are listed, they leave the threads free to go on checking. Throws
// StaleWordIndex for a page not as indexed.
ListedBooks listBooks(const fs::path& libraryFolder, const BookChecks& checks, bool checkStamps, OrderedPages& pages) {
  ListedBooks listed;
  std::size_t taskCount = 0;
  for (int row = 0; row < kBookCount; ++row) {
    if (!checks[row]) continue;
    ListedBook& book = listed.books.emplace_back();
    book.firstTask = book.endTask = taskCount;
    try {
      const std::string_view folderName = bookTable()[row].folder;
      const fs::path folder = findIgnoringCase(libraryFolder, folderName).value_or(libraryFolder / folderName);
      PageNameListing listing = listPageNames(folder);
      book.skipped = std::move(listing.skipped);
      std::vector<PageTask> stampChecks;
      if (checkStamps) stampChecks = tasksOf(folder, listing.names, row, kPagesPerCheck, true);
      std::vector<PageTask> tasks = tasksOf(folder, std::move(listing.names), row, kPagesPerTask, false);
      taskCount += tasks.size();
      book.endTask = taskCount;
      if (checkStamps) {
        listed.checkTasks += stampChecks.size();
        pages.add(stampChecks);
        listed.held.insert(listed.held.end(), std::make_move_iterator(tasks.begin()),
                           std::make_move_iterator(tasks.end()));
        while (listed.checksTaken + OrderedPages::kAhead < listed.checkTasks) takeCheck(listed, pages);
      } else {
        pages.add(tasks);
      }
    } catch (const StaleWordIndex&) {
      throw;
    } catch (...) {
      book.error = std::current_exception();
      break;
    }
  }
  for (ListedBook& book : listed.books) {
    book.firstTask += listed.checkTasks;
    book.endTask += listed.checkTasks;
  }
  return listed;
}

// The hits of the pages, handed to the run's sink in the pages' order, with
// the counts a run keeps.
class HitsInOrder {
 public:
  HitsInOrder(SearchSink& sink, int totalWeight) : sink_(sink), totalWeight_(totalWeight) {}

  void book(const ListedBook& book, OrderedPages& pages) {
    if (book.error) std::rethrow_exception(book.error);
    for (const SkippedEntry& entry : book.skipped) sink_.pageSkipped(entry.path, entry.reason);
    for (std::size_t task = book.firstTask; task < book.endTask; ++task) {
      pages.waitFor(task).replay(sink_, [this](int lines) { hitCompleted(lines); }, [this] { pageCompleted(); });
      pages.release(task);
    }
  }

  int hits() const { return hits_; }

 private:
  void hitCompleted(int lines) {
    lineCount_ += lines;
    sink_.hitAdded(++hits_);
    if (lineCount_ > kMaxResultLines && sink_.keepsLines()) throw TooManyResults{};
  }

  void pageCompleted() {
    ++pagesDone_;
    sink_.pageDone(pagesDone_ * 100 / totalWeight_, hits_);
  }

  SearchSink& sink_;
  const int totalWeight_;
  int hits_ = 0;
  int pagesDone_ = 0;
  int lineCount_ = 0;
};

}  // namespace

unsigned searchThreadCount() {
  cpu_set_t cores;
  if (::sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return unsigned(std::max(1, CPU_COUNT(&cores)));
}

SearchOutcome runSearch(const fs::path& libraryFolder, const BookChecks& checks, const Query& query,
                        int wrapWidth, SearchSink& sink, unsigned threads) {
  sink.listCleared();
  int totalWeight = 0;
  for (int row = 0; row < kBookCount; ++row)
    if (checks[row]) totalWeight += bookTable()[row].chapterCount;

  threads = std::max(threads, 1u);
  const SearchedQuery testedQuery = searchedQuery(query);
  std::optional<PageMatcher::Forms> forms;
  if (query.forms)
    forms.emplace(PageMatcher::Forms{{}, std::nullopt, query.wordIndex.get(), query.wordIndex && !sink.takesBackHits()});
  // The forms' fields and the verses the index names; worked out while the
  // pages are checked, when they are checked first.
  const auto lookUpForms = [&forms, &query] {
    forms->query = formsQuery(query);
    if (query.wordIndex) forms->candidates = candidateVerses(forms->query, *query.wordIndex);
  };
  if (forms && !forms->checkedFirst) lookUpForms();
  std::vector<PageMatcher> matchers;
  matchers.reserve(threads);
  for (unsigned k = 0; k < threads; ++k)
    matchers.emplace_back(query, testedQuery, forms ? &*forms : nullptr, wrapWidth);
  OrderedPages pages(threads, PageRecord(sink.showsMatchedParts()),
                     [&matchers](PageTask& task, unsigned matcher, PageRecord& record) {
                       matchers[matcher].match(task, record);
                     });
  HitsInOrder hits(sink, totalWeight);
  SearchOutcome outcome;
  try {
    ListedBooks listed = listBooks(libraryFolder, checks, forms && forms->checkedFirst, pages);
    if (forms && forms->checkedFirst) lookUpForms();
    pages.add(listed.held);
    pages.finishAdding();
    while (listed.checksTaken < listed.checkTasks) takeCheck(listed, pages);
    for (const ListedBook& book : listed.books) hits.book(book, pages);
    outcome.status = SearchOutcome::Status::Completed;
    sink.runCompleted(totalWeight != 0);
  } catch (const TooManyResults&) {
    outcome.status = SearchOutcome::Status::TooManyResults;
    outcome.message = kTooManyResultsMessage;
  } catch (const StaleWordIndex&) {
    outcome.status = SearchOutcome::Status::StaleWordIndex;
  } catch (const LibraryError& error) {
    outcome.status = SearchOutcome::Status::FileError;
    outcome.message = error.what();
  }
  outcome.hits = hits.hits();
  return outcome;
}

}  // namespace biblija
