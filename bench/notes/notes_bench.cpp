// The notes store with 100,000 notes and as many highlights: what opening a
// chapter's marks costs (the reader's budget is 5 ms), and what reading every
// entry and filtering the notes' text cost (the notes mode's list).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "library/catalogue.h"
#include "many_entries.h"
#include "notes/notes_store.h"

namespace {

namespace fs = std::filesystem;
using namespace biblija;
using namespace biblija::notes;

constexpr std::size_t kEntries = 100'000;

// A database in a scratch folder, filled once for all benchmarks.
class FullStore {
 public:
  FullStore() : folder_(fs::temp_directory_path() / ("notes-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
    store = std::make_unique<NotesStore>(folder_ / "beleske.sqlite");
    store->merge(bench::manyEntries(kEntries));
  }
  ~FullStore() {
    store.reset();
    fs::remove_all(folder_);
  }
  std::unique_ptr<NotesStore> store;

 private:
  fs::path folder_;
};

FullStore& fullStore() {
  static FullStore full;
  return full;
}

// The marks of one chapter, as the reader asks for them when a page opens.
void ChapterMarksOfAPage(benchmark::State& state) {
  NotesStore& store = *fullStore().store;
  int book = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.chapter(book, 1));
    book = book % kBookCount + 1;
  }
}
BENCHMARK(ChapterMarksOfAPage)->Unit(benchmark::kMillisecond);

// Every entry, as the notes mode lists them.
void EveryEntry(benchmark::State& state) {
  NotesStore& store = *fullStore().store;
  for (auto _ : state) benchmark::DoNotOptimize(store.everything());
}
BENCHMARK(EveryEntry)->Unit(benchmark::kMillisecond);

// The notes mode's filter field, by the loose rule.
void FilteredNotes(benchmark::State& state) {
  NotesStore& store = *fullStore().store;
  for (auto _ : state) benchmark::DoNotOptimize(store.notesMatching("LJUBAVI I MIRU 7"));
}
BENCHMARK(FilteredNotes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
