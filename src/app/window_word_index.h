#pragma once
// The forms search's word index for the window: read, or made the first
// time, on a thread of its own so that the window goes on meanwhile, and
// kept in memory for the library it belongs to until another is in place.
#include <atomic>
#include <filesystem>
#include <memory>

#include <QObject>
#include <QString>

#include "language/word_index_store.h"

class QThread;

namespace biblija {

class WindowWordIndex : public QObject {
  Q_OBJECT

 public:
  explicit WindowWordIndex(QObject* parent = nullptr);
  // Stops an index being made and waits for its thread: nothing is kept then.
  ~WindowWordIndex() override;

  // Whether the index of the library is at hand, or known to be none.
  bool isReady(const std::filesystem::path& library) const;
  // The index of the library isReady for; nullptr without one, when each
  // word stands for itself alone.
  std::shared_ptr<const WordIndex> index() const { return ready_ ? ready_->index : nullptr; }
  // Starts reading or making the library's index unless it is ready or under way.
  void prepare(const std::filesystem::path& library);
  // Another library is in place: an index under way is stopped, the one at hand forgotten.
  void forget();
  // Why the index at hand is none, the first time only; else empty.
  QString takeNotice();

 signals:
  void progressed(int percent);  // while an index is made
  void prepared();               // an index asked for is at hand

 private:
  void stop();
  void finished();

  struct Work;
  std::shared_ptr<Work> work_;  // under way
  QThread* thread_ = nullptr;
  std::shared_ptr<WordIndexLoad> ready_;
  std::filesystem::path readyFor_;
  bool told_ = false;
};

}  // namespace biblija
