#include "app/window_search_sink.h"

#include <QFile>

#include "app/result_list_view.h"
#include "controls/TALProgressBar.h"
#include "controls/TmyLabel3d.h"
#include "selection/check_list_box.h"
#include "selection/result_model.h"

namespace biblija {
namespace {

// 25 pictures a second: a search over the whole library takes a few dozen
// milliseconds, and painting the list, the bar and the label costs a few
// milliseconds each time.
constexpr qint64 kRefreshMilliseconds = 40;

}  // namespace

WindowSearchSink::WindowSearchSink(ResultModel& model, ResultListView& list, TALProgressBar& progress,
                                   TmyLabel3d& status, CheckListBox& books)
    : model_(model), list_(list), progress_(progress), status_(status), books_(books) {}

void WindowSearchSink::listCleared() {
  progress_.setPosition(0);
  pagePending_ = false;
  percent_ = 0;
  hits_ = 0;
  model_.clear();
  hitsPerBook_.fill(0);
  books_.setHitCounts(hitsPerBook_);
  skipped_.clear();
  status_.setToolTip({});
  // The emptied list shows with the first hit or page, at once.
  sinceShown_.invalidate();
}

void WindowSearchSink::lineAppended(std::string_view line, int bookRow) {
  model_.stage(line, bookRow);
  if (bookRow >= 0) ++hitsPerBook_[std::size_t(bookRow)];
}

void WindowSearchSink::matchedPartsOfLine(const std::vector<TextRange>& parts) {
  model_.setMatchedPartsOfLastLine(parts);
}

void WindowSearchSink::hitAdded(int) { showIfDue(); }

void WindowSearchSink::pageSkipped(const std::filesystem::path& entry, std::string_view) {
  skipped_.append(QFile::decodeName(entry.c_str()));
  pagePending_ = true;  // the status line counts it
  status_.setToolTip(QStringLiteral("Ово нису странице глава:\n") + skipped_.join(u'\n'));
}

void WindowSearchSink::pageDone(int percent, int hits) {
  pagePending_ = true;
  percent_ = percent;
  hits_ = hits;
  showIfDue();
}

void WindowSearchSink::runCompleted(bool anyWeight) {
  showNow();
  if (anyWeight) progress_.setPosition(100);
}

void WindowSearchSink::finish() {
  if (model_.hasStaged() || pagePending_ || !sinceShown_.isValid()) showNow();
}

void WindowSearchSink::showIfDue() {
  if (sinceShown_.isValid() && sinceShown_.elapsed() < kRefreshMilliseconds) return;
  showNow();
}

void WindowSearchSink::showNow() {
  if (pagePending_) {
    progress_.setPosition(percent_);  // the bar ignores values above 100 and paints at once
    status_.setCaption(skipped_.isEmpty() ? QStringLiteral("Пронађених стихова: ") + QString::number(hits_)
                                          : QStringLiteral("Стихова: %1, прескочених страна: %2")
                                                .arg(hits_)
                                                .arg(skipped_.size()));
    status_.repaint();
    pagePending_ = false;
  }
  model_.publishStaged();
  list_.showNewRowsNow();
  books_.setHitCounts(hitsPerBook_);
  sinceShown_.start();
}

}  // namespace biblija
