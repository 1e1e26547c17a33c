#pragma once
// What a search run reports to whoever shows it (the window, the terminal).
#include <filesystem>
#include <string_view>
#include <vector>

#include "search/matched_parts.h"

namespace biblija {

class SearchSink {
 public:
  virtual ~SearchSink() = default;
  // The run starts: the result list is emptied and the progress goes to 0.
  virtual void listCleared() = 0;
  // One result line (Windows-1251) appended to the list. `bookRow` is the
  // catalogue row of the hit for its reference line, -1 for the other lines.
  virtual void lineAppended(std::string_view line, int bookRow) = 0;
  // Whether the sink shows which parts of the verse text matched; only then
  // does the run work them out.
  virtual bool showsMatchedParts() const { return false; }
  // The parts of the verse text line just appended that matched a must or
  // may field, relative to that line.
  virtual void matchedPartsOfLine(const std::vector<TextRange>& parts) { (void)parts; }
  // Whether the sink keeps the result lines; only then does a run stop once
  // they are more than kMaxResultLines (a sink that counts hits takes them all).
  virtual bool keepsLines() const { return true; }
  // Whether the sink can forget the hits it was told, the reader none the
  // wiser, should the run stop for a stale word index (the run then starts
  // again with listCleared). A run told so checks each page against the
  // index as it searches it, rather than every page before the first hit.
  virtual bool takesBackHits() const { return false; }
  // A hit is complete (its text lines, reference and empty line appended).
  virtual void hitAdded(int hits) { (void)hits; }
  // An entry of a book folder that is no page (see listPageFiles) is left
  // out, and the run goes on; `reason` is English.
  virtual void pageSkipped(const std::filesystem::path& entry, std::string_view reason) {
    (void)entry;
    (void)reason;
  }
  // A chapter page is done: percent = pages done * 100 / total weight
  // (may exceed 100 when a folder holds more pages than its book's chapters).
  virtual void pageDone(int percent, int hits) = 0;
  // The run went through every checked book; `anyWeight` tells whether any
  // book was checked, in which case the progress shows 100.
  virtual void runCompleted(bool anyWeight) = 0;
};

}  // namespace biblija
