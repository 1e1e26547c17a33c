// The tests that run biblija as a user without privileges work wherever the
// build lies, in a folder only its owner may enter (as /root is) too.
#include <filesystem>

#include <gtest/gtest.h>

#include "biblija_process.h"
#include "temp_dir.h"

namespace biblija::testing {
namespace {

namespace fs = std::filesystem;

TEST(UnprivilegedRun, RunsABuildThatLiesInAFolderOnlyItsOwnerMayEnter) {
  const TempDir dir;
  const fs::path build = dir.path() / "build";
  fs::create_directories(build);
  fs::copy_file(BIBLIJA_EXE, build / "biblija");
  fs::permissions(build, fs::perms::owner_all, fs::perm_options::replace);

  const ProcessResult result = runBiblijaUnprivileged({"--version"}, build / "biblija");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(contains(result.out, "biblija")) << result.out;
}

}  // namespace
}  // namespace biblija::testing
