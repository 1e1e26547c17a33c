#pragma once
// Where the result lines of biblija search and biblija show go: standard
// output as UTF-8, or gathered in Windows-1251 with CR LF line ends for
// --output. With --count the hits of each book are counted instead, and the
// counts are the lines.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "library/catalogue.h"
#include "search/search_sink.h"

namespace biblija::cli {

class TerminalSink : public SearchSink {
 public:
  TerminalSink(bool gather, bool count);

  void listCleared() override;
  void lineAppended(std::string_view line, int bookRow) override;
  bool keepsLines() const override { return !count_; }
  // Counts and the lines for --output are only written when the run is done.
  bool takesBackHits() const override { return gather_ || count_; }
  void pageSkipped(const std::filesystem::path& entry, std::string_view reason) override;
  void pageDone(int percent, int hits) override;
  void runCompleted(bool) override {}

  // The counts' lines, after a run that did not fail.
  void writeCounts();
  // Ends the progress line on standard error, when there is one.
  void endProgress();
  // Terminal output goes out in large blocks; gathered output stays for --output.
  void flush();
  // Whether any line went out to the terminal: a run that starts again
  // would show it twice.
  bool wroteAny() const { return wrote_; }
  const std::string& saved() const { return out_; }

 private:
  void write(std::string_view line);

  static constexpr std::size_t kFlushSize = 1 << 16;
  bool gather_;
  bool count_;
  bool progress_;
  bool wrote_ = false;
  std::array<int, kBookCount> hitsPerBook_{};
  std::string out_;  // UTF-8 lines for the terminal, or the Windows-1251 file
};

}  // namespace biblija::cli
