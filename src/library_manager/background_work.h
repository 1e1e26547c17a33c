#pragma once
// Work that runs on a thread of its own, one piece at a time, while the
// window stays responsive. The work asks cancelRequested() between its steps
// and hands its reports to post(); both the reports and the end run on the
// owner's thread.
#include <QObject>
#include <atomic>
#include <exception>
#include <functional>

class QThread;

namespace biblija {

class BackgroundWork : public QObject {
  Q_OBJECT

 public:
  explicit BackgroundWork(QObject* parent = nullptr);
  // Asks running work to stop and waits for it: nothing it posts arrives after.
  ~BackgroundWork() override;

  // Runs work off this thread, then done on it, with what work threw (null
  // when it ended well). Only when nothing runs.
  void start(std::function<void()> work, std::function<void(std::exception_ptr)> done);
  bool running() const { return thread_ != nullptr; }

  void requestCancel() { cancel_ = true; }
  // Safe from the work's thread.
  bool cancelRequested() const { return cancel_; }

  // From the work's thread: runs report on this object's thread.
  void post(std::function<void()> report);

 private:
  QThread* thread_ = nullptr;
  std::atomic<bool> cancel_ = false;
  std::exception_ptr error_;
};

}  // namespace biblija
