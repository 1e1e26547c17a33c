// Runs the whole search (its fast paths included) over a small library made
// from the input and compares the result lines with a plain scan of every
// searched line.
//
// Input: byte 0 the wrap width (6 to 69), byte 1 the checked books of five
// (one bit each); then six query fields, each ended by 0x1F; the rest is cut
// into pages at 0x1E, dealt to the five books in turn.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

#include "collected_lines.h"
#include "fuzz_check.h"
#include "query_fields.h"
#include "plain_scan.h"

namespace {

using namespace biblija;

constexpr int kRows[] = {0, 7, 18, 39, 65};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int width = 6 + data[0] % 64;
  std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::array<std::string, 6> fields = takeQueryFields(rest);
  const Query query{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};

  char dirTemplate[] = "/tmp/search-run-fuzz-XXXXXX";
  if (!::mkdtemp(dirTemplate)) std::abort();
  const std::filesystem::path library(dirTemplate);
  BookChecks checks{};
  int chapter[5] = {};
  for (int i = 0; i < 5; ++i) {
    checks[kRows[i]] = (data[1] >> i) & 1;
    std::filesystem::create_directory(library / bookTable()[kRows[i]].folder);
  }
  for (int page = 0; !rest.empty() && page < 50; ++page) {
    const std::size_t end = std::min(rest.find('\x1E'), rest.size());
    const int book = page % 5;
    std::string code(bookTable()[kRows[book]].folder);
    code.erase(2, 1);
    char name[16];
    std::snprintf(name, sizeof name, "%s%03d.htm", code.c_str(), ++chapter[book]);
    std::FILE* file = std::fopen((library / bookTable()[kRows[book]].folder / name).c_str(), "wb");
    std::fwrite(rest.data(), 1, end, file);
    std::fclose(file);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }

  CollectedLines sink;
  const SearchOutcome outcome = runSearch(library, checks, query, width, sink);
  const std::vector<std::string> expected = plain::scan(library, checks, query, width);
  std::filesystem::remove_all(library);
  if (outcome.status == SearchOutcome::Status::TooManyResults) return 0;
  fuzzCheck(outcome.status == SearchOutcome::Status::Completed && sink.lines == expected,
            "the search run and the plain scan differ");
  return 0;
}
