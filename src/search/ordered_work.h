#pragma once
// Tasks done on several threads and their results taken in the tasks' order:
// the pages of a search, the chapters of a listing. The thread that takes the
// results works on tasks itself while the one it waits for is not done, so
// one thread alone does them all, in order.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace biblija {

template <typename Task, typename Result>
class OrderedWork {
 public:
  // work(task, worker, result): does a task into result (which holds an
  // earlier task's result, to be replaced) and never throws. worker tells
  // which thread calls it: 0 for the one that takes the results, 1 to
  // threads - 1 for the helpers, so that each may keep buffers of its own.
  using Work = std::function<void(Task& task, unsigned worker, Result& result)>;

  // Results are kept for this many tasks ahead of the one taken: enough to
  // keep every thread busy past a long task, few enough to stay small.
  static constexpr std::size_t kAhead = 4;

  OrderedWork(unsigned threads, const Result& blank, Work work) : work_(std::move(work)), slots_(kAhead, {blank}) {
    for (unsigned worker = 1; worker < threads; ++worker) helpers_.emplace_back([this, worker] { help(worker); });
  }

  // Stops the helpers after the tasks they are at.
  ~OrderedWork() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    helpers_.clear();  // joins them
  }
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  // Adds the next tasks: the first one's index is the number added before.
  void add(std::vector<Task>& tasks) {
    {
      const std::lock_guard lock(mutex_);
      for (Task& task : tasks) tasks_.push_back(std::move(task));
    }
    changed_.notify_all();
  }
  // No more tasks will be added.
  void finishAdding() {
    {
      const std::lock_guard lock(mutex_);
      adding_ = false;
    }
    changed_.notify_all();
  }

  // The result of task `index` (added already), done by now. Results are
  // taken one after another, each released before the next is waited for.
  const Result& waitFor(std::size_t index) {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[index % kAhead];
    // Once every task before it is taken, task index is either done, or a
    // helper is at it and the tasks after it are worth doing meanwhile.
    while (!(index < next_ && slot.done)) {
      if (canTake())
        doNext(lock, 0);
      else
        changed_.wait(lock);
    }
    return slot.result;
  }
  void release(std::size_t index) {
    {
      const std::lock_guard lock(mutex_);
      slots_[index % kAhead].done = false;
      released_ = index + 1;
    }
    changed_.notify_all();
  }

 private:
  struct Slot {
    Result result;
    bool done = false;
  };

  bool canTake() const { return next_ < tasks_.size() && next_ < released_ + kAhead; }

  // Does the next task; the lock is held before and after, not meanwhile.
  // The task is moved out under the lock: the deque may grow meanwhile.
  void doNext(std::unique_lock<std::mutex>& lock, unsigned worker) {
    const std::size_t index = next_++;
    Task task = std::move(tasks_[index]);
    Slot& slot = slots_[index % kAhead];
    lock.unlock();
    work_(task, worker, slot.result);
    lock.lock();
    slot.done = true;
    changed_.notify_all();
  }

  void help(unsigned worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || canTake() || (!adding_ && next_ == tasks_.size()); });
      if (stopping_ || !canTake()) return;  // else every task is taken
      doNext(lock, worker);
    }
  }

  const Work work_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task> tasks_;
  bool adding_ = true;
  bool stopping_ = false;
  std::size_t next_ = 0;      // the first task no thread has taken
  std::size_t released_ = 0;  // the results before it are taken
  std::vector<Slot> slots_;   // task i's result is in slots_[i % kAhead]
  std::vector<std::jthread> helpers_;
};

}  // namespace biblija
