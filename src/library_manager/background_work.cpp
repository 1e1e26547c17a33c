/*
 * Runs one function on a new thread and brings its reports, its end and its exception back to the
 * owner's thread through queued calls. The thread pointer doubles as the running flag, so each
 * start must wait until the previous end was handled.
 */
#include "library_manager/background_work.h"

#include <QThread>
#include <utility>

namespace biblija {

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork() {
  if (!thread_) return;
  requestCancel();
  thread_->wait();
  delete thread_;
}

void BackgroundWork::start(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
  Q_ASSERT(!thread_);
  cancel_ = false;
  error_ = nullptr;
  thread_ = QThread::create([this, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      error_ = std::current_exception();
    }
  });
  // Queued: finished comes from the work's thread, done must run on ours.
  connect(
      thread_, &QThread::finished, this,
      [this, done = std::move(done)] {
        thread_->wait();
        delete thread_;
        // Cleared before done runs, so that done may itself call start.
        thread_ = nullptr;
        done(std::exchange(error_, nullptr));
      },
      Qt::QueuedConnection);
  thread_->start();
}

void BackgroundWork::post(std::function<void()> report) {
  QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
}

}  // namespace biblija
