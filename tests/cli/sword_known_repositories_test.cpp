// The repositories the user's InstallMgr keeps (InstallMgr/InstallMgr.conf in
// the user's SWORD folder, as SWORD's installmgr writes it), CrossWire's
// first, directly and through the plug-in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "sword/sword_install.h"
#include "sword/sword_loader.h"
#include "sword_fixture_library.h"

namespace fs = std::filesystem;

namespace biblija::sword {

// For the comparisons below, found beside the type.
bool operator==(const SwordRepository& a, const SwordRepository& b) {
  // The addresses must match to the character, so another scheme or a slash at the end makes two
  // repositories differ.
  return a.caption == b.caption && a.address == b.address;
}

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison as captions
// and addresses; without it the output would be the bytes of the objects.
void PrintTo(const SwordRepository& repository, std::ostream* out) {
  *out << repository.caption << " " << repository.address;
}

}  // namespace biblija::sword

namespace biblija::testing {
namespace {

using sword::SwordRepository;

// The address is the tool's own constant, so a test that expects this entry fails if an address
// from the user's list takes its place.
const SwordRepository kCrossWire{"CrossWire", sword::kCrossWireRepository};

// Both ways of asking agree; returns their answer.
std::vector<SwordRepository> known() {
  // EXPECT is used because ASSERT needs a function that returns void. When the two answers differ
  // the calling test fails, yet it still gets the direct one to compare.
  std::vector<SwordRepository> direct = sword::knownRepositories();
  EXPECT_EQ(sword::knownRepositoriesViaPlugin(), direct);
  return direct;
}

class SwordKnownRepositories : public ::testing::Test {
 protected:
  fs::path conf() const { return sword_.path() / "InstallMgr" / "InstallMgr.conf"; }
  // A stream does not make folders, so InstallMgr is made first. Binary mode keeps odd bytes as
  // given, and the temporary stream is closed at the end of its statement, so the file is complete
  // before known() reads it.
  void writeConf(const std::string& text) const {
    fs::create_directories(conf().parent_path());
    std::ofstream(conf(), std::ios::binary | std::ios::trunc) << text;
  }

  SwordFixtureLibrary sword_;
};

// Asked twice: with no InstallMgr folder made, then with the folder there but no file in it.
TEST_F(SwordKnownRepositories, WithoutAListOnlyCrossWire) {
  EXPECT_EQ(known(), std::vector<SwordRepository>{kCrossWire});
  fs::create_directories(sword_.path() / "InstallMgr");
  EXPECT_EQ(known(), std::vector<SwordRepository>{kCrossWire});
}

TEST_F(SwordKnownRepositories, TheListOfInstallMgrInitIsCrossWireAlone) {
  // `installmgr -init`: CrossWire over FTP, under the caption CrossWire.
  writeConf(
      "[General]\nPassiveFTP=true\nTimeoutMillis=10000\nUnverifiedPeerAllowed=false\n\n"
      "[Sources]\nFTPSource=CrossWire|ftp.crosswire.org|/pub/sword/raw|||\n");
  EXPECT_EQ(known(), std::vector<SwordRepository>{kCrossWire});
}

// Each caption once, over the safest way the list gives for it; every address once.
TEST_F(SwordKnownRepositories, TheUsersRepositoriesFollowCrossWireByCaptionEachOnce) {
  // Xiphos comes over FTP and HTTP and keeps HTTP, its path /sword/ losing the last slash. "Same
  // address" then gives that very address again and is dropped, while Local's path "sword" gains a
  // slash in front. The SFTP source and the entries without a host do not appear.
  writeConf(
      "[General]\nPassiveFTP=true\n\n"
      "[Sources]\n"
      "FTPSource=CrossWire|ftp.crosswire.org|/pub/sword/raw|||\n"
      "HTTPSSource=CrossWire|crosswire.org|/ftpmirror/pub/sword/raw|||\n"
      "FTPSource=Xiphos|ftp.xiphos.org|/pub/sword|||\n"
      "HTTPSource=Xiphos|ftp.xiphos.org|/sword/|||Xiphos\n"
      "HTTPSSource=CrossWire Beta|crosswire.org|/ftpmirror/pub/sword/betaraw|||\n"
      "FTPSource=IBT|ftp.ibt.org.ru|/pub/modsword/raw|||\n"
      "HTTPSource=Local|127.0.0.1:8080|sword|||\n"
      "HTTPSource=Same address|ftp.xiphos.org|/sword|||\n"
      "SFTPSource=Secure|sftp.example.org|/sword|||\n"
      "FTPSource=Hostless\n"
      "HTTPSource=||/nothing|||\n");
  // The order is by caption and not by place in the list: Xiphos is written before CrossWire Beta
  // but comes last.
  EXPECT_EQ(known(), (std::vector<SwordRepository>{
                         kCrossWire,
                         {"CrossWire Beta", "https://crosswire.org/ftpmirror/pub/sword/betaraw"},
                         {"IBT", "ftp://ftp.ibt.org.ru/pub/modsword/raw"},
                         {"Local", "http://127.0.0.1:8080/sword"},
                         {"Xiphos", "http://ftp.xiphos.org/sword"},
                     }));
}

TEST_F(SwordKnownRepositories, AnOddListGivesCrossWire) {
  // The second text is given its length because its fourth byte is zero, where a string made from
  // the bare literal would end. The fourth text is a well-formed source that stands before any
  // section and so does not count.
  for (const std::string& text :
       {std::string(), std::string("\x1f\x8b\x08\0\xff\xfe[Sources\n=|||\n\0\0", 16), std::string("[Sources]\n=\n|\n"),
        std::string("FTPSource=NoSection|example.org|/sword|||\n"), std::string(100000, '[')}) {
    writeConf(text);
    EXPECT_EQ(known(), std::vector<SwordRepository>{kCrossWire}) << text.size() << " bytes";
  }
  // The file has to go first, as a folder cannot be made in its place. Then the path exists but
  // cannot be read as a file.
  fs::remove(conf());
  fs::create_directory(conf());
  EXPECT_EQ(known(), std::vector<SwordRepository>{kCrossWire});
}

TEST_F(SwordKnownRepositories, AnUnreadableListGivesCrossWire) {
  // This list would add Xiphos if it were read, so CrossWire alone shows that the permissions took
  // effect.
  writeConf("[Sources]\nHTTPSource=Xiphos|ftp.xiphos.org|/sword|||\n");
  ::chmod(conf().c_str(), 0);
  // Root may read a file whatever its mode, and then there is nothing to test.
  if (::access(conf().c_str(), R_OK) == 0) GTEST_SKIP() << "this user reads every file";
  EXPECT_EQ(known(), std::vector<SwordRepository>{kCrossWire});
}

}  // namespace
}  // namespace biblija::testing
