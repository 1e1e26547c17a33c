// The modules a repository's .conf file defines, as SWORD's own parser
// reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biblija_process.h"
#include "sword/module_conf.h"
#include "temp_dir.h"

namespace biblija::testing {
namespace {

// A .conf file is read only up to its second module, and that point is
// where SWORD's parser sees a section of another name begin: not a line
// continued from the one before, not a comment, not the same name again.
TEST(SwordModuleConf, AFileDefinesTheModulesSwordReadsInIt) {
  const std::string head = "[A]\nModDrv=RawText\nDataPath=./modules/texts/rawtext/a/\n";
  struct Case {
    const char* what;
    std::string conf;
    std::vector<std::string> names;
    bool several;
  };
  const std::vector<Case> cases{
      {"one module", head + "Lang=de\n", {"A"}, false},
      {"a continued line", head + "About=see \\\n [B] below\n", {"A"}, false},
      {"a comment", head + "# [B]\n", {"A"}, false},
      {"its name again", head + "[A]\nLang=de\n", {"A"}, false},
      {"a second module", head + "[B]\nDataPath=./modules/texts/rawtext/b/\n", {"A"}, true},
      {"many more", head + "  [B]\n[C]\n[D]\n", {"A"}, true},
      {"behind a byte order mark", "\xEF\xBB\xBF" + head + "[B]\n", {"A", "B"}, true},
  };
  const TempDir work;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<sword::ModuleConf> modules = sword::readModuleConfs({{"a.conf", c.conf}}, work.path());
    std::vector<std::string> names;
    for (const sword::ModuleConf& module : modules) {
      names.push_back(module.info.name);
      EXPECT_EQ(contains(module.problem, "defines more than one module"), c.several) << module.problem;
      EXPECT_EQ(module.bytes, c.several ? "" : c.conf);
    }
    EXPECT_EQ(names, c.names);
  }
}

}  // namespace
}  // namespace biblija::testing
