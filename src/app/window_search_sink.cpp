#include "window_search_sink.h"

#include "controls/TALProgressBar.h"
#include "controls/TmyLabel3d.h"
#include "result_list_view.h"

namespace biblija {
namespace {

constexpr qint64 kFrameMilliseconds = 16;

}  // namespace

WindowSearchSink::WindowSearchSink(ResultModel& model, ResultListView& list, TALProgressBar& progress,
                                   TmyLabel3d& status)
    : model_(model), list_(list), progress_(progress), status_(status) {}

void WindowSearchSink::listCleared() {
  progress_.setPosition(0);
  pending_.clear();
  model_.clear();
  showNow();
}

void WindowSearchSink::lineAppended(std::string_view line, int bookRow) {
  pending_.push_back({QByteArray(line.data(), qsizetype(line.size())), bookRow});
}

void WindowSearchSink::hitAdded(int) { showIfFrameDue(); }

void WindowSearchSink::pageDone(int percent, int hits) {
  progress_.setPosition(percent);  // the bar ignores values above 100 and paints at once
  status_.setCaption(QStringLiteral("Пронађених стихова: ") + QString::number(hits));
  showIfFrameDue();
}

void WindowSearchSink::runCompleted(bool anyWeight) {
  if (anyWeight) progress_.setPosition(100);
}

void WindowSearchSink::finish() { showNow(); }

void WindowSearchSink::showIfFrameDue() {
  if (sinceShown_.isValid() && sinceShown_.elapsed() < kFrameMilliseconds) return;
  showNow();
}

void WindowSearchSink::showNow() {
  model_.append(std::move(pending_));
  list_.showNewRowsNow();
  status_.repaint();
  sinceShown_.start();
}

}  // namespace biblija
