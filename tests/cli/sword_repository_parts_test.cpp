// The parts the SWORD installer reads a repository with, each on its own:
// the names a folder listing gives, the folder a DataPath names, and the
// swap of a module's files into the library, made to fail at every step.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <map>

#include "biblija_process.h"
#include "sword/folder_listing.h"
#include "sword/library_swap.h"
#include "sword/module_conf.h"
#include "sword/sword_bible.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

TEST(SwordRepositoryParts, AListingGivesOnlyPlainFileNames) {
  const std::string apache =
      "<html><a href=\"?C=N;O=D\">Name</a><a href=\"/pub/sword/\">Parent Directory</a>\n"
      "<a href=\"nt.bzs\">nt.bzs</a> <A HREF='nt.bzv'>nt.bzv</A> <a href=nt.bzz>nt.bzz</a>\n"
      "<a href=\"sub/\">sub/</a><a href=\"../x\">x</a><a href=\"a/../../x\">x</a><a href=\"%2e%2e%2fx\">x</a>\n"
      "<a href=\"ot%1B%5B2J\">x</a><a href=\"http://elsewhere/ot\">x</a><a href=\"nt.bzs\">again</a>"
      "<a href=\".hidden\">x</a><a href=\"%zz\">x</a><a href=\"a%20b\">a b</a></html>";
  EXPECT_EQ(sword::plainNamesInListing(apache), (std::vector<std::string>{"nt.bzs", "nt.bzv", "nt.bzz", "a b"}));
  EXPECT_EQ(sword::plainNamesInListing("ot.bzs\r\not.bzv\r\n../up\r\n\r\nnt/x\n.\n"),
            (std::vector<std::string>{"ot.bzs", "ot.bzv"}));
}

TEST(SwordRepositoryParts, ADataPathMustNameAModulesOwnFolder) {
  const std::map<std::string, std::string> cases{
      {"./modules/texts/ztext/kjv/", "modules/texts/ztext/kjv"},
      {"./modules/texts/ztext/kjv", "modules/texts/ztext/kjv"},
      {"modules/texts/rawtext/web/", "modules/texts/rawtext/web"},
      {"./modules/texts/ztext/", ""},
      {"./modules/texts/ztext", ""},
      {"./modules/texts/ztext/kjv/more/", ""},
      {"./modules/texts/ztext/../kjv/", ""},
      {"./modules/texts/ztext/./", ""},
      {"./modules//ztext/kjv/", ""},
      {"/modules/texts/ztext/kjv/", ""},
      {"./other/texts/ztext/kjv/", ""},
      {"", ""},
  };
  for (const auto& [dataPath, folder] : cases) EXPECT_EQ(sword::moduleFolder(dataPath), fs::path(folder)) << dataPath;
}

// A library with the old version of a module, the new one staged beside it.
struct Swap {
  Swap() {
    dir.write("library/mods.d/m.conf", "old conf");
    dir.write("library/modules/texts/ztext/m/ot.bzz", "old data");
    dir.write("library/mods.d/other.conf", "another module");
    dir.write("staged/mods.d/m.conf", "new conf");
    dir.write("staged/modules/texts/ztext/m/nt.bzz", "new data");
  }
  std::map<std::string, std::string> library() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path() / "library"))
      if (entry.is_regular_file())
        files[fs::relative(entry.path(), dir.path() / "library").string()] = fileBytes(entry.path().string());
    return files;
  }
  void run(const sword::RenameFile& rename) const {
    sword::swapIntoLibrary(dir.path() / "library", dir.path() / "staged", dir.path() / "aside",
                           {"mods.d/m.conf", "modules/texts/ztext/m"}, {"modules/texts/ztext/m", "mods.d/m.conf"},
                           rename);
  }
  TempDir dir;
};

TEST(SwordRepositoryParts, TheSwapPutsTheNewVersionInPlaceOrLeavesTheOldOneWhole) {
  const std::map<std::string, std::string> oldVersion = Swap().library();
  for (int failing = 1; failing <= 4; ++failing) {
    SCOPED_TRACE("step " + std::to_string(failing) + " fails");
    const Swap swap;
    int step = 0;
    EXPECT_THROW(swap.run([&](const char* from, const char* to) {
      if (++step != failing) return std::rename(from, to);
      errno = EXDEV;
      return -1;
    }), sword::SwordError);
    EXPECT_EQ(swap.library(), oldVersion);
  }
  const Swap swap;
  swap.run(std::rename);
  EXPECT_EQ(swap.library(), (std::map<std::string, std::string>{{"mods.d/m.conf", "new conf"},
                                                                {"mods.d/other.conf", "another module"},
                                                                {"modules/texts/ztext/m/nt.bzz", "new data"}}));
}

}  // namespace
}  // namespace biblija::testing
