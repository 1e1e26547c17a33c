#include "cli/terminal_sink.h"

#include <cstdio>
#include <unistd.h>

#include "builder/message_text.h"
#include "cli/standard_output.h"
#include "library/cp1251.h"

namespace biblija::cli {

TerminalSink::TerminalSink(bool gather, bool count)
    : gather_(gather), count_(count), progress_(isatty(STDERR_FILENO)) {}

void TerminalSink::listCleared() {
  out_.clear();
  hitsPerBook_.fill(0);
}

void TerminalSink::lineAppended(std::string_view line, int bookRow) {
  if (!count_) {
    write(line);
  } else if (bookRow >= 0) {
    ++hitsPerBook_[std::size_t(bookRow)];
  }
}

void TerminalSink::writeCounts() {
  if (!count_) return;
  int total = 0;
  for (int row = 0; row < kBookCount; ++row) {
    const int hits = hitsPerBook_[std::size_t(row)];
    if (hits == 0) continue;
    write(bookTable()[row].displayName + "\t" + std::to_string(hits));
    total += hits;
  }
  write("\xD3\xEA\xF3\xEF\xED\xEE\t" + std::to_string(total));  // "Укупно"
}

void TerminalSink::write(std::string_view line) {
  if (gather_) {
    out_.append(line);
    out_.append("\r\n");
  } else {
    appendCp1251AsUtf8(out_, line);
    out_ += '\n';
    if (out_.size() >= kFlushSize) flush();
  }
}

void TerminalSink::pageSkipped(const std::filesystem::path& entry, std::string_view reason) {
  endProgress();
  builder::printMessage(stderr, "biblija search", "skipped \"" + entry.string() + "\": " + std::string(reason));
}

void TerminalSink::pageDone(int percent, int hits) {
  if (progress_) std::fprintf(stderr, "\r%3d %%  %d hits", percent > 100 ? 100 : percent, hits);
}

void TerminalSink::endProgress() {
  if (progress_) std::fputs("\r\033[K", stderr);
}

void TerminalSink::flush() {
  if (gather_) return;
  wrote_ = wrote_ || !out_.empty();
  writeStandardOutput(out_);
  out_.clear();
}

}  // namespace biblija::cli
