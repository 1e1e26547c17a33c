#pragma once
// Where the result lines of biblija search and biblija show go: standard
// output as UTF-8, or gathered in Windows-1251 with CR LF line ends for
// --output. With --count the hits of each book are counted instead, and the
// counts are the lines.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "library/catalogue.h"
#include "search/search_sink.h"

namespace biblija::cli {

class TerminalSink : public SearchSink {
 public:
  TerminalSink(bool gather, bool count);

  void listCleared() override;
  void lineAppended(std::string_view line, int bookRow) override;
  bool keepsLines() const override { return !count_; }
  void pageSkipped(const std::filesystem::path& entry, std::string_view reason) override;
  void pageDone(int percent, int hits) override;
  void runCompleted(bool) override {}

  // The counts' lines, after a run that did not fail.
  void writeCounts();
  // Ends the progress line on standard error, when there is one.
  void endProgress();
  // Terminal output goes out in large blocks; gathered output stays for --output.
  void flush();
  // Keeps every line until flush: for a run that may have to start again
  // (a forms search whose word index turns out stale), nothing is shown twice.
  void holdLines() { hold_ = true; }
  const std::string& saved() const { return out_; }

 private:
  void write(std::string_view line);

  static constexpr std::size_t kFlushSize = 1 << 16;
  bool gather_;
  bool count_;
  bool progress_;
  bool hold_ = false;
  std::vector<std::string> held_;  // blocks of UTF-8 lines kept by holdLines, out_ the last
  std::array<int, kBookCount> hitsPerBook_{};
  std::string out_;  // UTF-8 lines for the terminal, or the Windows-1251 file
};

}  // namespace biblija::cli
