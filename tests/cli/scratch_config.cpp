// The biblija processes of these tests keep what they remember (the loose
// search's pronunciation pairs) in a settings folder of this test run, never
// in the user's: XDG_CONFIG_HOME points there from before the first test.
#include <cstdlib>

#include "temp_dir.h"

namespace biblija::testing {
namespace {

struct ScratchConfig {
  ScratchConfig() { ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1); }
  TempDir folder;
};

const ScratchConfig scratchConfig;

}  // namespace
}  // namespace biblija::testing
