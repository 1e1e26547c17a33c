/*
 * Loads a library's word index on a worker thread and hands the result to the thread this object
 * lives on. prepare() starts a run around a Work block shared with the worker, and finished()
 * moves its load into ready_ once the thread has ended. stop() raises the flag, waits and drops
 * the run. Progress and completion come back through the event loop, so the members change on the
 * object's own thread only.
 */
#include "app/window_word_index.h"

#include <QThread>

#include "controls/program_settings.h"

namespace biblija {
namespace {

// Thrown from the progress of an index being made to end the making before
// anything is kept.
struct Stopped {};

}  // namespace

struct WindowWordIndex::Work {
  std::filesystem::path library;
  std::atomic_bool stop = false;
  WordIndexLoad load;  // when the thread has ended
};

WindowWordIndex::WindowWordIndex(QObject* parent) : QObject(parent) {}

WindowWordIndex::~WindowWordIndex() { stop(); }

bool WindowWordIndex::isReady(const std::filesystem::path& library) const { return ready_ && readyFor_ == library; }

void WindowWordIndex::prepare(const std::filesystem::path& library) {
  if (isReady(library) || (work_ && work_->library == library)) return;
  stop();
  auto work = std::make_shared<Work>();
  work->library = library;
  work_ = work;
  thread_ = QThread::create([this, work, settings = programSettingsFolder()] {
    const auto progress = [this, work](int percent) {
      if (work->stop) throw Stopped{};
      // Queued to the object's thread. A call still waiting after stop() finds another work_, or
      // none, and emits nothing.
      QMetaObject::invokeMethod(
          this, [this, work, percent] { if (work_ == work) emit progressed(percent); }, Qt::QueuedConnection);
    };
    try {
      work->load = loadWordIndex(work->library, settings, progress);
    } catch (const Stopped&) {
    }
  });
  connect(thread_, &QThread::finished, this, &WindowWordIndex::finished);
  thread_->start();
}

void WindowWordIndex::finished() {
  // A thread stopped before its end was told has left nothing to take.
  if (!thread_ || !thread_->isFinished()) return;
  thread_->deleteLater();
  thread_ = nullptr;
  // Set whatever the load's status, so a library without an index also counts as ready and
  // prepare() does not try it again.
  ready_ = std::make_shared<WordIndexLoad>(std::move(work_->load));
  readyFor_ = work_->library;
  work_.reset();
  emit prepared();
}

void WindowWordIndex::stop() {
  if (!thread_) return;
  work_->stop = true;
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  work_.reset();
}

void WindowWordIndex::forget() {
  stop();
  ready_.reset();
  readyFor_.clear();
}

QString WindowWordIndex::takeNotice() {
  if (told_ || !ready_) return {};
  QString notice;
  if (ready_->status == WordIndexLoad::Status::NoDictionary)
    notice = QStringLiteral("Нема речника hunspell-sr за облике речи.");
  else if (ready_->status == WordIndexLoad::Status::Failed)
    notice = QStringLiteral("Индекс облика речи није направљен.");
  // Stays false after a good index, so a later failure can still be told.
  told_ = !notice.isEmpty();
  return notice;
}

}  // namespace biblija
