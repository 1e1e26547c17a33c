// biblija sword-install against repositories that try to write or delete the
// reader's files, replace the reader's other modules, or exhaust the disk or
// the patience of the reader: served from a folder and over HTTP from
// 127.0.0.1. Whatever a repository holds, nothing outside the module's own
// folder and .conf file changes, and what fails says why with exit status 1.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

#include "biblija_process.h"
#include "fixture_repository.h"
#include "local_ftp_server.h"
#include "local_http_server.h"
#include "module_list_writer.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

using Kind = ListEntry::Kind;

// Every file, folder and link of the sandbox but the repository's, with its
// bytes or its target: what a repository must not be able to change.
std::map<std::string, std::string> readerFiles(const FixtureRepository& repository) {
  std::map<std::string, std::string> files;
  // The iterator is written out because skipping a folder needs a call on the iterator itself,
  // which a range-based loop does not give access to.
  for (auto it = fs::recursive_directory_iterator(repository.sandbox()); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->path() == repository.folder()) {
      // The repository's own files change from case to case, so its folder is neither recorded nor
      // entered.
      it.disable_recursion_pending();
      continue;
    }
    const std::string name = fs::relative(it->path(), repository.sandbox()).string();
    // Links have to be asked about first, since is_directory follows them and would report a link
    // to a folder as a folder. The target is recorded, so a link bent to another place counts as a
    // change.
    if (it->is_symlink())
      files[name] = "-> " + fs::read_symlink(it->path()).string();
    else if (it->is_directory())
      files[name] = "folder";
    else
      files[name] = fileBytes(it->path().string());
  }
  return files;
}

// The files a repository's module list and modules go for: one beside the
// user's SWORD folder, one above it.
void placeVictims(const FixtureRepository& repository) {
  // Call this before readerFiles takes its snapshot, or the two files would themselves count as
  // changes.
  std::ofstream(repository.sandbox() / "reader" / "victim.txt") << "the reader's own file\n";
  std::ofstream(repository.user().parent_path() / "victim.txt") << "another file of the reader's\n";
}

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads the file as it is at the moment, with whatever a test has written to it, and not the text
// the fixture began with.
std::string srTestConf(const FixtureRepository& repository) {
  return fileBytes((repository.folder() / "mods.d" / "SrTest.conf").string());
}

std::string withDataPath(std::string conf, const std::string& dataPath) {
  // The conf must have a DataPath line, or replace throws. The line break stays, because the
  // replaced length ends just before it.
  const std::size_t at = conf.find("DataPath=");
  conf.replace(at, conf.find('\n', at) - at, "DataPath=" + dataPath);
  return conf;
}

// SrTest's .conf with its DataPath line replaced, and more lines added.
std::string srTestConfWith(const FixtureRepository& repository, const std::string& dataPath,
                           const std::string& more = "") {
  // The added lines land at the end of the file, so they belong to its last section unless they
  // open one of their own.
  return withDataPath(srTestConf(repository), dataPath) + more;
}

// Names one repository in two ways, as a folder and as an HTTP address, so that a test can put
// both through the same checks. The rules bend only the answers of the server; the folder is read
// as it is.
struct Locations {
  explicit Locations(const FixtureRepository& repository, const std::vector<HttpRule>& rules = {})
      : server(repository.folder(), rules), all{repository.folder().string(), server.address()} {}
  // Has to be declared before the list of locations, because members are initialised in this order
  // and the list asks the server for its address.
  LocalHttpServer server;
  std::vector<std::string> all;
};

// Puts the location last: {"SrTest"} becomes sword-install SrTest --repository and the location.
ProcessResult swordInstall(const std::vector<std::string>& args, const std::string& location) {
  std::vector<std::string> command{"sword-install"};
  command.insert(command.end(), args.begin(), args.end());
  command.insert(command.end(), {"--repository", location});
  return runBiblija(command);
}

// The user's SWORD folder holds WebTest as the reader installed it before,
// or as another program did with its files in another folder.
void installWebTestForTheReader(const FixtureRepository& repository,
                                const std::string& folder = "modules/texts/rawtext/WebTest") {
  const std::string conf = fileBytes((repository.folder() / "mods.d/WebTest.conf").string());
  // The conf is rewritten to name the folder the files really go to, so the installed module is
  // consistent wherever a test places it.
  writeFile(repository.user() / "mods.d/WebTest.conf", withDataPath(conf, "./" + folder + "/"));
  // All parents are needed first, as copy makes at most the last folder. Because the target then
  // exists, the files land directly in it and not in a WebTest folder below it.
  fs::create_directories(repository.user() / folder);
  fs::copy(repository.folder() / "modules/texts/rawtext/WebTest", repository.user() / folder);
}

TEST(SwordHostileRepository, AModuleListWhoseEntriesReachOutsideIsRefused) {
  const std::string up5 = "../../../../../";
  // 139 characters, of which the last part alone has 124. A plain tar header has room for 100 in
  // its name field, so this name can only travel in a GNU or PAX extension, and the check has to
  // look at the name found there.
  const std::string longName = up5 + std::string(120, 'a') + ".txt";
  struct Case {
    const char* what;
    std::vector<ListEntry> entries;
    ListFormat format;
  };
  const FixtureRepository repository;
  const std::string absolute = (repository.sandbox() / "reader" / "absolute.txt").string();
  // The names climb, start at the root, pass through a link made by an earlier entry, or lie
  // beside mods.d; other entries are of a kind that a list of conf files has no use for.
  const std::vector<Case> cases{
      {"climbs with ..", {{"mods.d/" + up5 + "planted.txt", "x"}}, ListFormat::Ustar},
      {"overwrites a file", {{up5 + "reader/victim.txt", "overwritten"}, {"../victim.txt", "overwritten"}},
       ListFormat::Ustar},
      {"a GNU long name", {{longName, "x"}}, ListFormat::Gnu},
      {"a PAX name", {{longName, "x"}}, ListFormat::Pax},
      {"an absolute name", {{absolute, "x"}}, ListFormat::Gnu},
      {"plants a module", {{"../../mods.d/planted.conf", "[Planted]\nDataPath=./modules/texts/rawtext/p/\n"}},
       ListFormat::Ustar},
      {"plants a module deeper", {{"../../../mods.d/planted.conf", "[Planted]\n"}}, ListFormat::Ustar},
      {"through a link",
       {{"mods.d/up", up5, Kind::Symlink}, {"mods.d/up/planted.txt", "x"}},
       ListFormat::Gnu},
      {"a hard link", {{"mods.d/a.conf", "../../victim.txt", Kind::Hardlink}}, ListFormat::Gnu},
      {"a FIFO", {{"mods.d/a.conf", "", Kind::Fifo}}, ListFormat::Gnu},
      {"a file beside mods.d", {{"other/a.conf", "[A]\n"}}, ListFormat::Gnu},
      {"a hidden name", {{"mods.d/.conf", "[A]\n"}}, ListFormat::Gnu},
  };
  placeVictims(repository);
  const Locations locations(repository);
  // Taken once for all cases. A file that one case plants also fails the cases after it, so the
  // first failure is the one to look at.
  const auto before = readerFiles(repository);
  for (const Case& c : cases) {
    // Replaces the list inside the repository, which the snapshot leaves out, so this is not
    // itself seen as a change.
    writeModuleList(repository.folder() / "mods.d.tar.gz", c.entries, c.format);
    for (const std::string& location : locations.all) {
      SCOPED_TRACE(std::string(c.what) + " from " + location);
      const ProcessResult result = swordInstall({"--list"}, location);
      EXPECT_EQ(result.status, 1) << result.out;
      EXPECT_TRUE(contains(result.err, "the module list")) << result.err;
      // The refusal must come from unpacking, which shows that the list was fetched and its
      // entries were looked at.
      EXPECT_TRUE(contains(result.err, "cannot be unpacked")) << result.err;
      EXPECT_EQ(readerFiles(repository), before);
    }
  }
}

TEST(SwordHostileRepository, AModuleListThatIsNoListOrTooLargeSaysSoAndWritesLittle) {
  const FixtureRepository repository;
  const fs::path list = repository.folder() / "mods.d.tar.gz";
  // Read before the cases start, because each of them overwrites the list and the truncated one
  // needs half of a good one.
  const std::string whole = fileBytes(list.string());
  struct Case {
    const char* what;
    std::function<void()> write;
  };
  // The sizes are 268435456, which is 256 MiB, and 209715200, which is 200 MiB. The first stands
  // only in a header; the second is made of zeros that compress to very little.
  const std::vector<Case> cases{
      {"no gzip", [&] { writeFile(list, "[SrTest]\nDataPath=./modules/texts/rawtext/SrTest/\n"); }},
      {"truncated", [&] { writeFile(list, whole.substr(0, whole.size() / 2)); }},
      {"an HTML page", [&] { writeFile(list, "<html><body>Moved to another server.</body></html>\n"); }},
      {"a header claiming 256 MiB", [&] { writeModuleList(list, {{"mods.d/a.conf", "268435456", Kind::Claims}}); }},
      {"a gzip bomb", [&] { writeModuleList(list, {{"mods.d/a.conf", "209715200", Kind::Zeros}}); }},
      {"many large entries", [&] {
         std::vector<ListEntry> entries;
         // 200 files of 900000 bytes make 180 million bytes. Each one is smaller than the Wordy
         // conf that the next test expects to be accepted, so a limit for the single file does not
         // stop this list.
         for (int i = 0; i < 200; ++i) entries.push_back({"mods.d/m" + std::to_string(i) + ".conf", "900000", Kind::Zeros});
         writeModuleList(list, entries);
       }},
  };
  const Locations locations(repository);
  const auto before = readerFiles(repository);
  for (const Case& c : cases) {
    c.write();
    for (const std::string& location : locations.all) {
      SCOPED_TRACE(std::string(c.what) + " from " + location);
      const ProcessResult result = swordInstall({"--list"}, location);
      EXPECT_EQ(result.status, 1) << result.out;
      EXPECT_TRUE(contains(result.err, "the module list")) << result.err;
      // One line of ours, none of the SWORD library's.
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
      EXPECT_EQ(readerFiles(repository), before);
    }
  }
}

// A list of a few kB whose .conf files hold thousands of sections, or of
// lines, or a description of a MB, is read in memory far below the MB that
// each section once took: the other modules are listed, or the list is
// refused, within an address space of 256 MiB.
TEST(SwordHostileRepository, AModuleListOfFewBytesIsReadInLittleMemory) {
  const FixtureRepository repository;
  std::string sections;
  // 9000 sections from m1000001 to m1009000, at 11 bytes each, are 99000 bytes of text. At a MB
  // for each section they would take some 9 GB.
  for (int i = 1; i <= 9000; ++i) sections += "[m" + std::to_string(1000000 + i) + "]\n";
  std::string lines = "[Lines]\n";
  // 262000 lines of 4 bytes and the 8 of the heading make 1048008 bytes, a little less than the
  // 1048576 of a MiB. What is refused is the number of lines, not the size of the file.
  for (int i = 0; i < 262000; ++i) lines += "A=1\n";
  // The 100 bytes left free hold the other lines and keep the whole file just below a MiB.
  const std::string wordy = "[Wordy]\nModDrv=RawText\nDataPath=./modules/texts/rawtext/Wordy/\nDescription=" +
                            std::string((1 << 20) - 100, 'x') + "\n";
  struct Case {
    const char* what;
    std::string conf;
    int status;
    // Looked for in both outputs together: a module's name when the list is accepted, a part of
    // the error when it is not.
    const char* said;
  };
  const std::vector<Case> cases{
      {"thousands of sections", sections, 0, "SrTest"},
      {"a section of thousands of lines", lines, 1, "has more lines than any .conf file"},
      {"a description of a MB", wordy, 0, "Wordy"},
  };
  const fs::path extra = repository.folder() / "mods.d" / "extra.conf";
  for (const Case& c : cases) {
    writeFile(extra, c.conf);
    // A conf file takes effect only through the module list, so the list is packed anew after
    // every change in mods.d.
    repository.pack();
    const Locations locations(repository);
    for (const std::string& location : locations.all) {
      SCOPED_TRACE(std::string(c.what) + " from " + location);
      // Spelled out instead of using swordInstall, which runs the command without a memory limit.
      const ProcessResult result =
          runBiblijaWithMemoryLimit({"sword-install", "--list", "--repository", location}, 256ul << 20);
      EXPECT_EQ(result.status, c.status) << result.err;
      EXPECT_TRUE(contains(result.out + result.err, c.said)) << result.err;
      // The thousands of sections hold nothing but a name, and such a section is not listed as a
      // module.
      EXPECT_FALSE(contains(result.out, "m1000001"));
      // Wordy is listed, but its description of a MB must be shortened for the list to stay below
      // this.
      EXPECT_LT(result.out.size(), 4000u);
    }
  }
}

TEST(SwordHostileRepository, AServerThatNeverStopsSendingIsCutOffAtTheCap) {
  const FixtureRepository repository;
  placeVictims(repository);
  const auto before = readerFiles(repository);
  {
    // Here the very first download never ends, before anything is known of the repository's
    // modules.
    const LocalHttpServer server(repository.folder(), {{"mods.d.tar.gz", HttpRule::Answer::Endless}});
    const ProcessResult result = swordInstall({"--list"}, server.address());
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err, "is larger than")) << result.err;
    EXPECT_EQ(readerFiles(repository), before);
  }
  {
    // Here the list arrives whole and one of the data files never ends, so the files of the module
    // fetched so far have to be cleared away again.
    const LocalHttpServer server(repository.folder(), {{"SrTest/nt.vss", HttpRule::Answer::Endless}});
    const ProcessResult result = swordInstall({"SrTest"}, server.address());
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err, "is larger than")) << result.err;
    EXPECT_EQ(readerFiles(repository), before);
  }
}

TEST(SwordHostileRepository, AnAnswerOtherThanTheFileItselfIsNoFile) {
  const FixtureRepository repository;
  placeVictims(repository);
  const auto before = readerFiles(repository);
  // Followed, this redirect would copy a file of the reader's own machine into the module in place
  // of its index.
  const std::string victimAddress = "file://" + (repository.sandbox() / "reader" / "victim.txt").string();
  const std::vector<std::vector<HttpRule>> answers{
      {{"SrTest/ot.vss", HttpRule::Answer::Status, "302"}},
      {{"SrTest/ot.vss", HttpRule::Answer::Status, "300"}},
      {{"SrTest/ot.vss", HttpRule::Answer::Status, "404"}},
      {{"SrTest/ot.vss", HttpRule::Answer::Redirect, victimAddress}},
      {{"SrTest/ot.vss", HttpRule::Answer::Redirect, "/modules/texts/rawtext/SrTest/ot.vss"}},  // a loop
      {{"mods.d.tar.gz", HttpRule::Answer::Status, "302"}},
  };
  for (const std::vector<HttpRule>& rules : answers) {
    SCOPED_TRACE(rules[0].path + " " + rules[0].value);
    const LocalHttpServer server(repository.folder(), rules);
    // The rule for the module list fails the same command one step earlier than the others, which
    // concern a data file.
    const ProcessResult result = swordInstall({"SrTest"}, server.address());
    EXPECT_EQ(result.status, 1) << result.out;
    EXPECT_EQ(readerFiles(repository), before);
  }
  // A repository that moved on the same server is followed.
  const LocalHttpServer server(repository.folder(), {{"/old/mods.d.tar.gz", HttpRule::Answer::Redirect, "/mods.d.tar.gz"}});
  // The address ends in /old, so the list is asked for at /old/mods.d.tar.gz and found after one
  // redirect on the same host. This shows that the refusals above are not a ban on redirects as
  // such.
  const ProcessResult result = swordInstall({"--list"}, server.address() + "/old");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(contains(result.out, "SrTest")) << result.out;
}

// An answer that sends a file of an HTTP repository on to an FTP server
// that would serve it is refused for its protocol, not for want of a server.
TEST(SwordHostileRepository, ARedirectToFtpIsRefusedForItsProtocol) {
  const FixtureRepository repository;
  placeVictims(repository);
  const auto before = readerFiles(repository);
  // It serves the same folder, so the redirected download would succeed if the protocol were
  // allowed.
  const LocalFtpServer ftp(repository.folder());
  // One file from each stage: the module list, and a data file fetched after the list was
  // accepted.
  for (const std::string file : {"mods.d.tar.gz", "modules/texts/rawtext/SrTest/ot.vss"}) {
    SCOPED_TRACE(file);
    const std::string target = ftp.address() + "/" + file;
    const LocalHttpServer http(repository.folder(), {{file, HttpRule::Answer::Redirect, target}});
    const ProcessResult result = swordInstall({"SrTest"}, http.address());
    EXPECT_EQ(result.status, 1) << result.out;
    EXPECT_TRUE(contains(result.err, "redirected '" + http.address() + "/" + file + "' to '" + target +
                                         "': a download follows a redirect only to http or https"))
        << result.err;
    EXPECT_EQ(readerFiles(repository), before);
  }
}

TEST(SwordHostileRepository, FileLinesOutsideTheModuleFolderAreRefused) {
  const FixtureRepository repository;
  installWebTestForTheReader(repository);
  placeVictims(repository);
  // Kept from before the loop, so that each round adds its one File line to the unchanged text and
  // the lines do not pile up.
  const std::string conf = srTestConf(repository);
  // Two of the names climb out, two belong to the installed WebTest and one is absolute. Those of
  // WebTest lie inside the SWORD folder, so it is not enough to check that a file stays within
  // that folder.
  for (const std::string file : {"../../../../victim.txt", "./modules/../../../victim.txt",
                                  "./modules/texts/rawtext/WebTest/ot", "modules/texts/rawtext/WebTest/ot.vss",
                                  "/etc/hostname"}) {
    SCOPED_TRACE(file);
    writeFile(repository.folder() / "mods.d/SrTest.conf", conf + "File=" + file + "\n");
    repository.pack();
    const Locations locations(repository);
    const auto before = readerFiles(repository);
    for (const std::string& location : locations.all) {
      const ProcessResult result = swordInstall({"SrTest"}, location);
      EXPECT_EQ(result.status, 1) << result.out;
      EXPECT_TRUE(contains(result.err, "File=")) << result.err;
      EXPECT_EQ(readerFiles(repository), before);
    }
  }
}

TEST(SwordHostileRepository, NamesInAServersFolderListingStayInsideTheModuleFolder) {
  const FixtureRepository repository;
  placeVictims(repository);
  const fs::path data = repository.folder() / "modules/texts/rawtext/SrTest";
  std::string listing = "<html><body>\n";
  // The four real files stand among names that climb, also with the dots written as %2e, one that
  // decodes to a terminal escape, one from the root, a subfolder and a sorting link of the kind
  // server listings contain.
  for (const std::string name : {"ot", "ot.vss", "nt", "nt.vss", "a/../../../../../../planted.txt",
                                 "../../../../planted.txt", "%2e%2e/%2e%2e/%2e%2e/planted.txt", "ot%1B%5B2J",
                                 "/planted.txt", "sub/", "?C=N;O=D"})
    listing += "<a href=\"" + std::string(name) + "\">" + name + "</a>\n";
  // The server hands out this page as the listing of the module's folder.
  writeFile(data / "index.html", listing + "</body></html>\n");
  const LocalHttpServer server(repository.folder());
  const auto before = readerFiles(repository);

  const ProcessResult result = swordInstall({"SrTest"}, server.address());
  // Names that do not fit are passed over and the install still succeeds; they are no reason to
  // refuse the module.
  ASSERT_EQ(result.status, 0) << result.err;
  auto after = readerFiles(repository);
  // Removes from the second snapshot what the install was meant to add: new entries below the
  // user's mods.d and modules. An entry that was there before stays in, so a changed old file
  // still shows, as does a new one anywhere else.
  for (auto it = after.begin(); it != after.end();) {
    const bool ours = it->first.starts_with("reader/home/sword/user/mods.d") ||
                      it->first.starts_with("reader/home/sword/user/modules");
    it = ours && !before.count(it->first) ? after.erase(it) : std::next(it);
  }
  EXPECT_EQ(after, before);
  // The exact list shows that neither the subfolder nor index.html came along.
  EXPECT_EQ(entries(repository.user() / "modules/texts/rawtext/SrTest"),
            (std::vector<std::string>{"nt", "nt.vss", "ot", "ot.vss"}));
}

TEST(SwordHostileRepository, WithoutAModuleListNoFolderListingIsRead) {
  const FixtureRepository repository;
  placeVictims(repository);
  fs::remove(repository.folder() / "mods.d.tar.gz");
  // The second link names a real conf file, so a command that fell back on the listing would find
  // a module and end with status 0.
  writeFile(repository.folder() / "mods.d/index.html",
            "<a href=\"../../../../planted.conf\">x</a><a href=\"SrTest.conf\">SrTest.conf</a>");
  const Locations locations(repository);
  const auto before = readerFiles(repository);
  for (const std::string& location : locations.all) {
    SCOPED_TRACE(location);
    const ProcessResult result = swordInstall({"--list"}, location);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(readerFiles(repository), before);
  }
}

TEST(SwordHostileRepository, AModuleMayNotTakeTheFoldersOrFilesOfTheReadersOtherModules) {
  const FixtureRepository repository;
  installWebTestForTheReader(repository);
  placeVictims(repository);
  struct Case {
    const char* what;
    std::string confName;
    std::string conf;
    const char* message;
  };
  // Built in full before the loop, because the texts come from the repository's SrTest.conf, which
  // the loop removes.
  const std::vector<Case> cases{
      {"the driver's folder", "SrTest.conf", srTestConfWith(repository, "./modules/texts/rawtext"), "unusable DataPath"},
      {"the driver's folder with a slash", "SrTest.conf", srTestConfWith(repository, "./modules/texts/rawtext/"),
       "unusable DataPath"},
      {"the texts folder", "SrTest.conf", srTestConfWith(repository, "./modules/texts/"), "unusable DataPath"},
      {"climbing", "SrTest.conf", srTestConfWith(repository, "./modules/texts/rawtext/SrTest/../WebTest/"),
       "unusable DataPath"},
      {"too deep", "SrTest.conf", srTestConfWith(repository, "./modules/texts/rawtext/SrTest/deeper/"),
       "unusable DataPath"},
      {"another module's folder", "SrTest.conf", srTestConfWith(repository, "./modules/texts/rawtext/WebTest/"),
       "WebTest"},
      {"another module's .conf file", "WebTest.conf", srTestConf(repository), "WebTest"},
      {"another module's folder in other letters", "SrTest.conf",
       srTestConfWith(repository, "./modules/texts/rawtext/webTEST/"), "WebTest"},
      {"another module's .conf file in other letters", "webtest.conf", srTestConf(repository), "WebTest"},
      {"a second section", "SrTest.conf", srTestConf(repository) + "[WebTest]\nDataPath=./modules/texts/rawtext/x/\n",
       "more than one module"},
  };
  const fs::path mods = repository.folder() / "mods.d";
  const std::string webTest = fileBytes((mods / "WebTest.conf").string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round starts from the same mods.d. WebTest.conf is restored first, as the case before
    // may have replaced it, and SrTest.conf goes, so that the module is described only by the file
    // the case writes.
    writeFile(mods / "WebTest.conf", webTest);
    fs::remove(mods / "SrTest.conf");
    writeFile(mods / c.confName, c.conf);
    repository.pack();
    const Locations locations(repository);
    const auto before = readerFiles(repository);
    for (const std::string& location : locations.all) {
      // The module asked for is SrTest in every case, also where its section stands in a file
      // called WebTest.conf or webtest.conf.
      const ProcessResult result = swordInstall({"SrTest"}, location);
      EXPECT_EQ(result.status, 1) << location;
      EXPECT_TRUE(contains(result.err, c.message)) << result.err;
      EXPECT_EQ(readerFiles(repository), before) << location;
    }
    // Needed for webtest.conf, which the two steps at the start of a round would leave in place
    // for the next case.
    fs::remove(mods / c.confName);
  }
}

// Another program may have installed a module whose DataPath names a folder
// around the one a new module takes, or inside it: the new one is refused.
TEST(SwordHostileRepository, AModuleMayNotTakeAFolderAroundOrInsideAnotherModules) {
  // SrTest takes modules/texts/rawtext/SrTest. The first folder encloses it and the second lies
  // within it, so comparing the two paths for equality would miss both.
  for (const std::string folder : {"modules/texts/rawtext", "modules/texts/rawtext/SrTest/extra"}) {
    SCOPED_TRACE(folder);
    const FixtureRepository repository;
    installWebTestForTheReader(repository, folder);
    const Locations locations(repository);
    const auto before = readerFiles(repository);
    for (const std::string& location : locations.all) {
      const ProcessResult result = swordInstall({"SrTest"}, location);
      EXPECT_EQ(result.status, 1) << location;
      EXPECT_TRUE(contains(result.err, "where the installed SWORD module 'WebTest' keeps its own")) << result.err;
      EXPECT_EQ(readerFiles(repository), before) << location;
    }
  }
}

TEST(SwordHostileRepository, ADataPathWithoutItsSlashNamesTheModulesOwnFolder) {
  const FixtureRepository repository;
  installWebTestForTheReader(repository);
  // Read as the start of a file name, this path would make rawtext the module's folder, and that
  // is where WebTest lies too. The checks after the install therefore look at WebTest's files as
  // well as at SrTest.
  writeFile(repository.folder() / "mods.d/SrTest.conf", srTestConfWith(repository, "./modules/texts/rawtext/SrTest"));
  repository.pack();
  const auto webTest = fileBytes((repository.user() / "modules/texts/rawtext/WebTest/ot").string());
  const ProcessResult result = swordInstall({"SrTest"}, repository.folder().string());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(entries(repository.user() / "modules/texts/rawtext"), (std::vector<std::string>{"SrTest", "WebTest"}));
  EXPECT_EQ(fileBytes((repository.user() / "modules/texts/rawtext/WebTest/ot").string()), webTest);
  EXPECT_TRUE(fs::is_regular_file(repository.user() / "mods.d/WebTest.conf"));
}

TEST(SwordHostileRepository, AFolderRepositoryWithAFifoOrADeviceIsRefusedAtOnce) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "device");
    const FixtureRepository repository;
    const fs::path trap = repository.folder() / "modules/texts/rawtext/SrTest/nt.bzz";
    if (fifo)
      ASSERT_EQ(::mkfifo(trap.c_str(), 0600), 0);
    else
      fs::create_symlink("/dev/zero", trap);
    // Opening a FIFO waits for a writer and /dev/zero has no end, so the kind of file has to be
    // checked before anything is read from it.
    const ProcessResult result = swordInstall({"SrTest"}, repository.folder().string());
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err, "is not a regular file")) << result.err;
    // Not even an empty mods.d or modules folder may have been made.
    EXPECT_EQ(entries(repository.user()), std::vector<std::string>{});
  }
}

TEST(SwordHostileRepository, AFolderRepositoryHoldsOnlyItsOwnModules) {
  const FixtureRepository repository;
  // The reader's own SWORD folder in the home folder, which SWORD reads with every library.
  const fs::path home = std::getenv("HOME");
  // Creates the folders down to rawtext; the copy then makes Private itself. All of this is
  // written below HOME, so HOME must name a folder of the test's own at this point.
  fs::create_directories(home / ".sword/modules/texts/rawtext");
  fs::copy(repository.folder() / "modules/texts/rawtext/WebTest", home / ".sword/modules/texts/rawtext/Private");
  std::string conf = fileBytes((repository.folder() / "mods.d/WebTest.conf").string());
  // 9 and 15 are the lengths of the two replaced texts. The section and the data path must both
  // change for Private to be a complete module of its own.
  conf.replace(conf.find("[WebTest]"), 9, "[Private]");
  conf.replace(conf.find("rawtext/WebTest"), 15, "rawtext/Private");
  writeFile(home / ".sword/mods.d/private.conf", conf);
  const ProcessResult listed = swordInstall({"--list"}, repository.folder().string());
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_FALSE(contains(listed.out, "Private")) << listed.out;
  // Asking by name has to fail too, since a module could be left out of the list and still be
  // found by the install.
  const ProcessResult installed = swordInstall({"Private"}, repository.folder().string());
  EXPECT_EQ(installed.status, 1);
  EXPECT_TRUE(contains(installed.err, "has no module named 'Private'")) << installed.err;
  EXPECT_FALSE(fs::exists(repository.user() / "mods.d/private.conf"));
}

TEST(SwordHostileRepository, ADamagedModuleIsRefusedBeforeItIsInstalled) {
  const FixtureRepository repository;
  {
    std::fstream index(repository.folder() / "modules/texts/rawtext/SrTest/nt.vss",
                       std::ios::in | std::ios::out | std::ios::binary);
    index.seekp(6 * 5);
    // The entry now starts at 0xFFFFFFF0, far beyond the end of the data file. The files
    // themselves can be fetched without error, so only a check of their contents finds it.
    index.write("\xF0\xFF\xFF\xFF\xFF\xFF", 6);
  }
  const Locations locations(repository);
  for (const std::string& location : locations.all) {
    const ProcessResult result = swordInstall({"SrTest"}, location);
    EXPECT_EQ(result.status, 1) << location;
    EXPECT_TRUE(contains(result.err, "the module is damaged")) << result.err;
    // Both halves are looked for, because a conf file without data, or data without a conf file,
    // would also be a trace of the refused module.
    EXPECT_FALSE(fs::exists(repository.user() / "mods.d/SrTest.conf"));
    EXPECT_FALSE(fs::exists(repository.user() / "modules/texts/rawtext/SrTest"));
  }
}

TEST(SwordHostileRepository, AReinstallReplacesTheOldVersionWhole) {
  const FixtureRepository repository;
  const Locations locations(repository);
  for (const std::string& location : locations.all) {
    SCOPED_TRACE(location);
    writeFile(repository.folder() / "mods.d/SrTest.conf", srTestConfWith(repository, "./modules/texts/rawtext/SrTest/"));
    repository.pack();
    ASSERT_EQ(swordInstall({"SrTest"}, location).status, 0);
    // Plays the part of a file that the new version no longer has. Copying the new files over the
    // old ones would leave it there.
    writeFile(repository.user() / "modules/texts/rawtext/SrTest/stale", "from the old version");
    // The added line makes the new conf differ from the installed one, so the comparison below can
    // tell which of them is in place.
    const std::string newer = srTestConf(repository) + "Version=2.0\n";
    writeFile(repository.folder() / "mods.d/SrTest.conf", newer);
    repository.pack();
    const ProcessResult result = swordInstall({"SrTest"}, location);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(fileBytes((repository.user() / "mods.d/SrTest.conf").string()), newer);
    EXPECT_FALSE(fs::exists(repository.user() / "modules/texts/rawtext/SrTest/stale"));
    // Whatever the install used to exchange the two versions must be gone once it has succeeded.
    EXPECT_EQ(repository.userFolderLeftovers(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace biblija::testing
