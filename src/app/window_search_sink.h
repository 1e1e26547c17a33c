#pragma once
// Shows a running search in the window: result lines into the result list,
// progress into ProgressBar1, the running count of hits into Label1. The
// search never returns to the event loop while it runs, so the list and the
// label are painted from here, at most once per frame: often enough to watch,
// rarely enough not to slow the search down.
#include <vector>

#include <QElapsedTimer>

#include "result_model.h"
#include "search/search_sink.h"

class TALProgressBar;
class TmyLabel3d;

namespace biblija {

class ResultListView;

class WindowSearchSink : public biblija::SearchSink {
 public:
  WindowSearchSink(ResultModel& model, ResultListView& list, TALProgressBar& progress, TmyLabel3d& status);

  void listCleared() override;
  void lineAppended(std::string_view line, int bookRow) override;
  void hitAdded(int hits) override;
  void pageDone(int percent, int hits) override;
  void runCompleted(bool anyWeight) override;

  // After the run, however it ended: the list and the label as they are.
  void finish();

 private:
  void showIfFrameDue();
  void showNow();

  ResultModel& model_;
  ResultListView& list_;
  TALProgressBar& progress_;
  TmyLabel3d& status_;
  std::vector<ResultLine> pending_;  // lines not yet in the model
  QElapsedTimer sinceShown_;
};

}  // namespace biblija
