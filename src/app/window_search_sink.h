#pragma once
// Shows a running search in the window: result lines with their matched
// parts into the result list, progress into ProgressBar1, the running count
// of hits (and of entries that are no pages) into Label1 and each book's
// hits into the book list. The
// search never returns to the event loop while it runs, so the window is
// painted from here, at most once per refresh interval: often enough to
// watch, rarely enough not to slow the search down. Every line and the last
// finished page's figures are on the screen when the run ends.
#include <array>

#include <QElapsedTimer>
#include <QStringList>

#include "library/catalogue.h"

#include "search/search_sink.h"

class TALProgressBar;
class TmyLabel3d;

namespace biblija {

class CheckListBox;
class ResultListView;
class ResultModel;

class WindowSearchSink : public biblija::SearchSink {
 public:
  WindowSearchSink(ResultModel& model, ResultListView& list, TALProgressBar& progress, TmyLabel3d& status,
                   CheckListBox& books);

  void listCleared() override;
  void lineAppended(std::string_view line, int bookRow) override;
  bool showsMatchedParts() const override { return true; }
  // The list is emptied before a forms search runs again with a new index.
  bool takesBackHits() const override { return true; }
  void matchedPartsOfLine(const std::vector<TextRange>& parts) override;
  void hitAdded(int hits) override;
  void pageSkipped(const std::filesystem::path& entry, std::string_view reason) override;
  void pageDone(int percent, int hits) override;
  void runCompleted(bool anyWeight) override;

  // After the run, however it ended: the list, the bar and the label as the
  // run left them.
  void finish();

  // How many entries of the book folders were no pages, this run.
  int skippedPages() const { return int(skipped_.size()); }

 private:
  void showIfDue();
  void showNow();

  ResultModel& model_;
  ResultListView& list_;
  TALProgressBar& progress_;
  TmyLabel3d& status_;
  CheckListBox& books_;
  std::array<int, kBookCount> hitsPerBook_{};
  QStringList skipped_;  // their paths, for the status line's tool tip
  // The figures of the last finished page, not yet shown.
  bool pagePending_ = false;
  int percent_ = 0;
  int hits_ = 0;
  QElapsedTimer sinceShown_;
};

}  // namespace biblija
