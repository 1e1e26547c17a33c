// Transfers from SWORD repositories as the window makes them, directly and
// through the plug-in, over HTTP and FTP: the steps and bytes they tell, a
// cancel at any moment, also while the server says nothing, that leaves
// nothing behind in the user's SWORD folder, and a server too slow to wait for.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "biblija_process.h"
#include "fixture_repository.h"
#include "local_ftp_server.h"
#include "local_http_server.h"
#include "sword/server_repository.h"
#include "sword/sword_install.h"
#include "sword/sword_loader.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

using sword::InstallProgress;
using sword::SwordCancelled;

struct Transfers {
  const char* name;
  std::vector<sword::SwordModuleInfo> (*list)(const std::string& repository, const InstallProgress& progress);
  void (*install)(const std::string& repository, const std::string& module, const InstallProgress& progress);
};
const Transfers kTransfers[] = {
    {"direct", [](const std::string& repository, const InstallProgress& progress) {
       return sword::repositoryBibles(repository, progress);
     },
     [](const std::string& repository, const std::string& module, const InstallProgress& progress) {
       sword::installSwordModule(repository, module, progress);
     }},
    {"through the plug-in", [](const std::string& repository, const InstallProgress& progress) {
       return sword::repositoryBiblesViaPlugin(repository, progress);
     },
     [](const std::string& repository, const std::string& module, const InstallProgress& progress) {
       sword::installSwordModuleViaPlugin(repository, module, progress);
     }},
};

std::vector<std::string> filesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder).string());
  return files;
}

// No module, no .conf file, no work folder: the user's SWORD folder as it was.
void expectNothingLeftBehind(const FixtureRepository& repository) {
  EXPECT_EQ(filesUnder(repository.user()), std::vector<std::string>{});
  EXPECT_EQ(repository.userFolderLeftovers(), std::vector<std::string>{});
}

void emptyUserFolder(const FixtureRepository& repository) {
  for (const auto& entry : fs::directory_iterator(repository.user())) fs::remove_all(entry.path());
}

// What a transfer told, and a cancel question that answers yes from its
// `from`-th asking on (never when from is 0).
struct Watch {
  explicit Watch(int from = 0) : from(from) {}
  InstallProgress progress() {
    return {[this](const std::string& step) {
              steps.push_back(step);
              if (saidStop) ++stepsAfterStop;
            },
            [this](unsigned long total, unsigned long done) { bytes.emplace_back(total, done); },
            [this] {
              ++asked;
              saidStop = saidStop || (from > 0 && asked >= from);
              return saidStop;
            }};
  }

  int from;
  int asked = 0;
  bool saidStop = false;
  std::vector<std::string> steps;
  int stepsAfterStop = 0;
  std::vector<std::pair<unsigned long, unsigned long>> bytes;
};

TEST(SwordTransfer, AServedTransferListsInstallsAndTellsItsStepsAndBytes) {
  const FixtureRepository repository;
  const LocalHttpServer http(repository.folder());
  const LocalFtpServer ftp(repository.folder());
  for (const std::string& location : {http.address(), ftp.address()}) {
    for (const Transfers& transfers : kTransfers) {
      SCOPED_TRACE(std::string(transfers.name) + " from " + location);
      Watch listing;
      const std::vector<sword::SwordModuleInfo> bibles = transfers.list(location, listing.progress());
      ASSERT_EQ(bibles.size(), 4u);
      EXPECT_EQ(bibles.front().name, "SrTest");
      EXPECT_FALSE(listing.bytes.empty());

      Watch install;
      transfers.install(location, "SrTest", install.progress());
      EXPECT_TRUE(fs::is_regular_file(repository.user() / "mods.d" / "SrTest.conf"));
      EXPECT_EQ(entries(repository.user() / "modules/texts/rawtext/SrTest"),
                (std::vector<std::string>{"nt", "nt.vss", "ot", "ot.vss"}));
      ASSERT_FALSE(install.steps.empty());
      EXPECT_TRUE(install.steps.front().starts_with("Downloading (1 of ")) << install.steps.front();
      ASSERT_FALSE(install.bytes.empty());
      for (const auto& [total, done] : install.bytes)
        EXPECT_TRUE(total == 0 || done <= total) << done << " of " << total;
      EXPECT_TRUE(std::any_of(install.bytes.begin(), install.bytes.end(),
                              [](const auto& bytes) { return bytes.first > 0 && bytes.second == bytes.first; }));
      EXPECT_GT(install.asked, 0);
      emptyUserFolder(repository);
    }
  }
}

// A cancel at each moment a transfer asks for one, from a served and from a
// local repository: once the question has answered yes, the call throws
// SwordCancelled, no further download step begins, and nothing is installed.
TEST(SwordTransfer, ACancelAtAnyMomentStopsAndLeavesNothingBehind) {
  const FixtureRepository repository;
  const LocalHttpServer server(repository.folder());
  for (const Transfers& transfers : kTransfers) {
    for (const std::string& location : {server.address(), repository.folder().string()}) {
      Watch whole;
      transfers.install(location, "SrTest", whole.progress());
      emptyUserFolder(repository);
      ASSERT_GT(whole.asked, 0) << location;
      for (int from = 1; from <= whole.asked; ++from) {
        SCOPED_TRACE(std::string(transfers.name) + ", " + location + ", cancelled from question " +
                     std::to_string(from) + " of " + std::to_string(whole.asked));
        Watch watch(from);
        try {
          transfers.install(location, "SrTest", watch.progress());
          // The transfer can ask fewer questions than the first one did.
          EXPECT_FALSE(watch.saidStop) << "installed although cancelled";
          emptyUserFolder(repository);
        } catch (const SwordCancelled&) {
          EXPECT_TRUE(watch.saidStop);
          EXPECT_EQ(watch.stepsAfterStop, 0);
          expectNothingLeftBehind(repository);
        }
      }
    }
  }
}

TEST(SwordTransfer, ACancelledListingLeavesNothingBehind) {
  const FixtureRepository repository;
  const LocalHttpServer server(repository.folder());
  for (const Transfers& transfers : kTransfers) {
    SCOPED_TRACE(transfers.name);
    Watch watch(1);
    EXPECT_THROW(transfers.list(server.address(), watch.progress()), SwordCancelled);
    expectNothingLeftBehind(repository);
  }
}

// The server takes the request and never answers. The cancel must be seen
// while the transfer waits: SWORD sets no limit on that wait, so without it
// the call would never return. Should it not return within a minute, the
// server is ended so that the test fails instead of hanging.
void expectCancelWhileStalled(LocalHttpServer& server, const std::function<void(const InstallProgress&)>& call) {
  const InstallProgress progress{{}, {}, [&server] { return server.stalled(); }};
  std::future<void> transfer = std::async(std::launch::async, [&] { call(progress); });
  if (transfer.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
    ADD_FAILURE() << "the cancel was not seen while the server said nothing";
    server.breakOff();
  }
  EXPECT_THROW(transfer.get(), SwordCancelled);
  EXPECT_TRUE(server.stalled());
}

TEST(SwordTransfer, ACancelIsSeenWhileTheServerSaysNothing) {
  for (const Transfers& transfers : kTransfers) {
    SCOPED_TRACE(transfers.name);
    const FixtureRepository repository;
    {
      LocalHttpServer server(repository.folder(), "mods.d.tar.gz");
      expectCancelWhileStalled(server, [&](const InstallProgress& progress) {
        transfers.list(server.address(), progress);
      });
    }
    expectNothingLeftBehind(repository);
    {
      LocalHttpServer server(repository.folder(), "/modules/");
      expectCancelWhileStalled(server, [&](const InstallProgress& progress) {
        transfers.install(server.address(), "SrTest", progress);
      });
    }
    expectNothingLeftBehind(repository);
  }
}

// A server that sends a byte now and then is never silent for a minute, and
// would hold a download for months before it reached a size limit: it is
// given up once it stays below the slowest rate, here 1 KiB a second for 2
// seconds. Should it not be within a minute, the server is ended so that the
// test fails instead of hanging.
TEST(SwordTransfer, AServerThatTricklesIsGivenUpAndSaysWhy) {
  const FixtureRepository repository;
  const TempDir scratch;
  const std::vector<std::pair<std::string, std::function<void(sword::ServerRepository&)>>> downloads{
      {"mods.d.tar.gz", [](sword::ServerRepository& source) { source.read("mods.d.tar.gz", 1 << 20, {}); }},
      {"SrTest/ot.vss", [&](sword::ServerRepository& source) {
         source.copy("modules/texts/rawtext/SrTest/ot.vss", scratch.path() / "ot.vss", 1 << 20, {});
       }},
  };
  for (const auto& [file, download] : downloads) {
    SCOPED_TRACE(file);
    LocalHttpServer server(repository.folder(), {{file, HttpRule::Answer::Trickle}});
    sword::ServerRepository source(server.address(), {1024, 2});
    std::future<void> transfer = std::async(std::launch::async, [&] { download(source); });
    if (transfer.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
      ADD_FAILURE() << "the trickle was not given up";
      server.breakOff();
    }
    try {
      transfer.get();
      ADD_FAILURE() << "the trickle ended as a whole file";
    } catch (const sword::SwordError& error) {
      EXPECT_TRUE(contains(error.what(), "the server sent less than 1024 bytes a second for 2 seconds"))
          << error.what();
    }
  }
}

}  // namespace
}  // namespace biblija::testing
