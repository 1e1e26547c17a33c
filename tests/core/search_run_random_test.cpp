// The whole search run against a plain scan of every searched line, on random
// libraries and queries: the run's fast paths must find exactly the same lines.
#include <gtest/gtest.h>

#include <random>

#include "collected_lines.h"
#include "plain_scan.h"
#include "temp_dir.h"

namespace biblija {
namespace {

class RandomLibrary {
 public:
  explicit RandomLibrary(unsigned seed) : random_(seed) {}

  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[random_() % from.size()];
  }
  bool chance(int inN) { return random_() % inN == 0; }

  // A few words of a small alphabet, so that fields and lines meet often.
  std::string words() {
    static const std::vector<std::string> tokens = {"a", "b", "ab", "ba", " ", " ", "<", "</p>", "1", "\xE9"};
    std::string text;
    for (int n = int(random_() % 8); n > 0; --n) text += pick(tokens);
    return text;
  }

  std::string line() {
    const int verse = 1 + int(random_() % 12);
    if (chance(4)) return chance(2) ? "<p>" + words() + "</p>" : words();
    return "<p><a name=" + std::to_string(verse) + "></a>" + std::to_string(verse) + ". " + words() + "</p>";
  }

  // Head, body and foot lines, all of them random (head and foot are never
  // searched), with any of the three line ends.
  std::string page() {
    static const std::vector<std::string> ends = {"\r\n", "\n", "\r"};
    const int count = int(kPageHeadLines + kPageFootLines) - 2 + int(random_() % 10);
    std::string text;
    for (int k = 0; k < count; ++k) text += line() + pick(ends);
    return text;
  }

  Query query() {
    static const std::vector<std::string> fields = {"a", "b", "ab", "ba", "a b", "bab", " ", "1", "\xE9",
                                                    "<p><a ", "</p>\r\n<p>", "b</p>"};
    Query q;
    for (std::string* field : {&q.edit1, &q.edit2, &q.edit3, &q.edit4, &q.edit31, &q.edit41})
      if (chance(3)) *field = pick(fields);
    return q;
  }

  std::mt19937 random_;
};

TEST(SearchRunAgainstPlainScan, RandomLibrariesAndQueries) {
  const std::vector<int> rows = {0, 7, 18, 39, 65};
  testing::TempDir dir;
  RandomLibrary random(1189);
  for (int round = 0; round < 60; ++round) {
    const std::filesystem::path library = dir.path() / std::to_string(round);
    BookChecks checks{};
    for (int row : rows) {
      checks[row] = !random.chance(4);
      std::string code(bookTable()[row].folder);
      code.erase(2, 1);
      std::filesystem::create_directories(library / bookTable()[row].folder);
      for (int chapter = 1 + int(random.random_() % 3); chapter > 0; --chapter)
        dir.write(std::to_string(round) + "/" + std::string(bookTable()[row].folder) + "/" + code + "00" +
                      std::to_string(chapter) + ".htm",
                  random.page());
    }
    for (int query = 0; query < 40; ++query) {
      const Query q = random.query();
      const int width = 6 + int(random.random_() % 40);
      const std::vector<std::string> expected = plain::scan(library, checks, q, width);
      for (unsigned threads : {1u, 3u}) {  // in order, however many threads match the pages
        CollectedLines sink;
        ASSERT_EQ(runSearch(library, checks, q, width, sink, threads).status, SearchOutcome::Status::Completed);
        ASSERT_EQ(sink.lines, expected) << "round " << round << ", " << threads << " threads: " << q.edit1 << "|"
                                        << q.edit2 << "|" << q.edit3 << "|" << q.edit4 << "|" << q.edit31 << "|"
                                        << q.edit41;
      }
    }
    std::filesystem::remove_all(library);
  }
}

}  // namespace
}  // namespace biblija
