// Work off the window's thread: its reports and its end arrive on the
// owner's thread in order, a cancel reaches it, and an owner that goes away
// first waits for it.
#include "library_manager/background_work.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

namespace biblija::testing {
namespace {

TEST(BackgroundWork, ReportsAndTheEndArriveOnTheOwnersThreadInOrder) {
  BackgroundWork work;
  QStringList seen;
  bool ended = false;
  QThread* const owner = QThread::currentThread();
  work.start(
      [&] {
        for (int step = 1; step <= 3; ++step)
          work.post([&, step] {
            EXPECT_EQ(QThread::currentThread(), owner);
            seen << QString::number(step);
          });
      },
      [&](std::exception_ptr error) {
        EXPECT_EQ(QThread::currentThread(), owner);
        EXPECT_FALSE(error);
        seen << QStringLiteral("end");
        ended = true;
      });
  EXPECT_TRUE(work.running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000));
  EXPECT_EQ(seen, (QStringList{"1", "2", "3", "end"}));
  EXPECT_FALSE(work.running());
}

TEST(BackgroundWork, ACancelReachesTheWorkAndWhatItThrowsReachesTheEnd) {
  BackgroundWork work;
  std::exception_ptr thrown;
  bool ended = false;
  work.start(
      [&] {
        while (!work.cancelRequested()) QThread::yieldCurrentThread();
        throw std::runtime_error("stopped");
      },
      [&](std::exception_ptr error) {
        thrown = error;
        ended = true;
      });
  work.requestCancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000));
  ASSERT_TRUE(thrown);
  EXPECT_THROW(std::rethrow_exception(thrown), std::runtime_error);
  // The next piece starts uncancelled.
  bool cancelledAtStart = true;
  ended = false;
  work.start([&] { cancelledAtStart = work.cancelRequested(); }, [&](std::exception_ptr) { ended = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000));
  EXPECT_FALSE(cancelledAtStart);
}

TEST(BackgroundWork, AnOwnerThatGoesAwayStopsTheWorkAndWaitsForIt) {
  std::atomic<bool> finished = false;
  bool ended = false;
  {
    BackgroundWork work;
    work.start(
        [&] {
          while (!work.cancelRequested()) QThread::yieldCurrentThread();
          finished = true;
        },
        [&](std::exception_ptr) { ended = true; });
  }
  EXPECT_TRUE(finished);
  QCoreApplication::processEvents();
  EXPECT_FALSE(ended);  // nothing arrives from work whose owner is gone
}

}  // namespace
}  // namespace biblija::testing
