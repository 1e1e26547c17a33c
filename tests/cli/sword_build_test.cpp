// biblija build --from-sword and --list-sword run as processes, on modules the
// tests write themselves and on Debian's World English Bible and KJV.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

#include "biblija_process.h"
#include "library/cp1251.h"
#include "sword_fixture_library.h"
#include "sword_modules.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

// A verse line of a built chapter page, as Windows-1251 bytes.
std::string verseLine(int verse, const std::string& utf8) {
  // The number goes in twice, as the anchor's name and as the visible number, so verse 3 reads "3.
  // " and its text. The text must be one Windows-1251 can hold, because the conversion's result is
  // dereferenced as it comes.
  return "<p><a name=" + std::to_string(verse) + "></a>" + std::to_string(verse) + ". " + *utf8ToCp1251(utf8) +
         "</p>";
}

TEST(SwordBuild, ListsTheInstalledBiblesWithLanguageAndDescription) {
  const SwordFixtureLibrary sword;
  // Asked before any module is added, so the message for an empty list is what comes back.
  EXPECT_EQ(runBiblija({"build", "--list-sword"}).out, "No SWORD Bible module is installed.\n");
  sword.addBible("SrTest", "sr", "Свето писмо (проба)", {{"Gen 1:1", "У почетку.", ""}});
  sword.addBible("Eng", "en", "A test Bible", {{"Gen 1:1", "In the beginning.", ""}});
  sword.addCommentary("Notes");
  const ProcessResult result = runBiblija({"build", "--list-sword"});
  EXPECT_EQ(result.status, 0);
  // Eng comes first although it was added second. The name column is as wide as its longest entry
  // plus two spaces, so Eng is followed by five spaces and SrTest by two. Notes is a commentary
  // and must not appear.
  EXPECT_EQ(result.out,
            "Eng     en  A test Bible\n"
            "SrTest  sr  Свето писмо (проба)\n");
}

TEST(SwordBuild, MissingModuleNoBibleOrTextWindows1251CannotHoldIsAnErrorAndWritesNothing) {
  const SwordFixtureLibrary sword;
  sword.addCommentary("Notes");
  // Genesis 1:1 converts without trouble and only 2:1 holds Greek letters. The build therefore has
  // a good chapter in hand when it meets the bad one, and must still leave nothing on disk. The
  // first letter that does not fit, λ, is the one the message names.
  sword.addBible("Greek", "grc", "Mixed", {{"Gen 1:1", "У почетку.", ""},
                                          {"Gen 2:1", "Тако се доврши <hi>λόγος</hi> небо.", ""}});
  const std::pair<std::string, std::string> cases[] = {
      {"Nothing",
       "no SWORD module named 'Nothing' is installed; 'biblija build --list-sword' lists the installed Bibles"},
      {"Notes", "the SWORD module 'Notes' is not a Bible (it is of the type 'Commentaries')"},
      {"Greek",
       "SWORD module Greek: Gen.2.1 (book 1, chapter 2, verse 1) holds 'λ' (U+03BB), a character "
       "Windows-1251 cannot hold"},
  };
  for (const auto& [module, message] : cases) {
    // A new folder for each case, so that the emptiness check below speaks of this run alone.
    const TempDir dir;
    const ProcessResult result =
        runBiblija({"build", "--from-sword", module, "--output", (dir.path() / "Biblija").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "biblija build: " + message + "\n");
    // The output would be a folder inside this one, so the check also catches a temporary file or
    // folder left beside it.
    EXPECT_TRUE(fs::is_empty(dir.path())) << module;
  }
}

TEST(SwordBuild, FromTsvAndFromSwordTogetherIsAUsageError) {
  // Neither the text file nor the module exists here. The clash of options has to be noticed
  // before either is looked for, or another error would come first.
  const ProcessResult result =
      runBiblija({"build", "--from-tsv", "a.tsv", "--from-sword", "Eng", "--output", "Biblija"});
  // Status 2 marks a wrong command line, in contrast to the 1 of a build that fails.
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.err.starts_with("biblija build: --from-tsv and --from-sword cannot be given together\n"));
}

TEST(SwordBuild, BuildsPlainSpacedVersesAndWarnsOfWhatTheModuleLacks) {
  const SwordFixtureLibrary sword;
  // Each verse tries one thing: a note between two words, a verse linked to another by the third
  // field, a quotation closed right before the next sentence, a book outside the catalogue, and
  // words wrapped in lexical markup.
  sword.addBible(
      "SrTest", "sr", "Проба",
      {
          {"Gen 1:1", R"(У почетку<note type="study">Или: у почетак.</note>створи Бог небо и земљу.)", ""},
          {"Gen 1:2", "", "Gen 1:1"},
          {"Gen 1:3", R"(И рече Бог: <q who="God">“Нека буде свјетлост.”</q>И би свјетлост.)", ""},
          {"Tob 1:1", "Књига о Товији.", ""},
          {"John 3:16", R"(<w lemma="strong:G1063">Јер</w> <w lemma="strong:G2316">Богу</w> тако омиље свијет.)",
           ""},
      });
  const TempDir dir;
  const fs::path library = dir.path() / "Biblija";
  const ProcessResult result = runBiblija({"build", "--from-sword", "SrTest", "--output", library.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  // Five verses go in and three are counted: Genesis 1:1 and 1:3 and John 3:16. The linked Genesis
  // 1:2 adds no verse of its own and Tobit is left out, which leaves two books of one chapter
  // each.
  EXPECT_EQ(result.out, "Built \"" + library.string() + "\": 2 books, 2 chapters, 3 verses.\n");
  // The line break after Tob is part of the expected text, so the test fails if any further book
  // is listed after it.
  EXPECT_TRUE(contains(result.err,
                       "biblija build: warning: the module's books beyond the 66 of the catalogue are left out: "
                       "Tob\n"));
  EXPECT_TRUE(contains(result.err, "biblija build: warning: book 1 (Прва књига Мојсијева) lacks chapters 2-50 of its 50\n"));
  EXPECT_TRUE(contains(result.err, "biblija build: warning: book 2 (Друга књига Мојсијева) has no verses; its folder stays empty\n"));

  // The page is compared as raw bytes, which is why verseLine converts its text to Windows-1251
  // first.
  const std::string genesis = fileBytes((library / "01_1MO" / "011MO001.htm").string());
  // The note's words are gone, but a space stands where the note was. Without it the two words
  // around the note would run together.
  EXPECT_TRUE(contains(genesis, verseLine(1, "У почетку створи Бог небо и земљу.")));
  EXPECT_FALSE(contains(genesis, "<a name=2>"));  // linked to verse 1, whose text it shares
  // The source has no space between the closing quotation mark and the next sentence; the built
  // page must have one.
  EXPECT_TRUE(contains(genesis, verseLine(3, "И рече Бог: “Нека буде свјетлост.” И би свјетлост.")));
  EXPECT_TRUE(contains(fileBytes((library / "43_JVN" / "43JVN003.htm").string()),
                       verseLine(16, "Јер Богу тако омиље свијет.")));
}

// The library names the versification SWORD read the module by, which the
// search and the reader pass over; a library from a text file names none.
TEST(SwordBuild, TheLibraryNamesTheModulesVersificationAndIsStillAPlainLibrary) {
  const SwordFixtureLibrary sword;
  sword.addBible("SrSyn", "sr", "Синодални", {{"Ps 9:22", "Зашто, Господе, стојиш далеко?", ""}}, "Synodal");
  sword.addBible("Plain", "en", "No versification given", {{"Gen 1:1", "In the beginning.", ""}});
  sword.addBible("Odd", "en", "A versification SWORD does not know", {{"Gen 1:1", "In the beginning.", ""}});
  const fs::path mods = sword.path() / "mods.d";
  // The conf files of these two are edited after the fixture wrote them, which leaves the verse
  // data as it is. Plain loses its versification line, and Odd gets a name that SWORD has no table
  // for.
  for (const auto& [module, entry] : {std::pair{"Plain", ""}, std::pair{"Odd", "Versification=Nonsense\n"}}) {
    std::string conf = fileBytes((mods / (std::string(module) + ".conf")).string());
    // 19 is the length of the replaced line with its line break: 14 for the key and the equals
    // sign, 4 for KJVA and 1 for the break. An empty entry thus removes the line without leaving a
    // blank one.
    conf.replace(conf.find("Versification=KJVA\n"), 19, entry);  // the Old Testament lies alike in KJV and KJVA
    std::ofstream(mods / (std::string(module) + ".conf"), std::ios::binary | std::ios::trunc) << conf;
  }
  sword.addBible("Eng", "en", "KJVA", {{"Gen 1:1", "In the beginning.", ""}});
  // A module that names no versification and one that names an unknown one are both read as KJV,
  // and the library must record what was used, not what the conf file says.
  const std::pair<std::string, std::string> cases[] = {
      {"SrSyn", "Synodal\n"}, {"Eng", "KJVA\n"}, {"Plain", "KJV\n"}, {"Odd", "KJV\n"}};
  for (const auto& [module, versification] : cases) {
    const TempDir dir;
    const fs::path library = dir.path() / "Biblija";
    const ProcessResult build = runBiblija({"build", "--from-sword", module, "--output", library.string()});
    // An assertion, since all that follows reads the built library.
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(fileBytes((library / "versifikacija.txt").string()), versification) << module;
    // One entry more than the 67 of the library built from a text file at the end of this test;
    // the difference is versifikacija.txt.
    EXPECT_EQ(entries(library).size(), 68u);
    const ProcessResult search =
        runBiblija({"search", "--library", library.string(), "--must", module == "SrSyn" ? "Господе" : "beginning"});
    EXPECT_EQ(search.status, 0);
    EXPECT_EQ(search.err, "");  // nothing skipped
    // The psalm verse must be found under the module's own numbering, 9:22, with no conversion to
    // the numbers of another versification.
    EXPECT_TRUE(contains(search.out, module == "SrSyn" ? "глава 9, 22." : "глава 1, 1.")) << search.out;
  }

  // Its own file does not keep --force from replacing it, and a text file's library names none.
  const TempDir dir;
  const fs::path library = dir.path() / "Biblija";
  ASSERT_EQ(runBiblija({"build", "--from-sword", "SrSyn", "--output", library.string()}).status, 0);
  // The columns are book, chapter, verse and text, parted by tabs; book 19 is the Psalms.
  const fs::path tsv = dir.write("bible.tsv", "19\t9\t22\tЗашто, Господе?\n");
  const ProcessResult rebuilt =
      runBiblija({"build", "--from-tsv", tsv.string(), "--output", library.string(), "--force"});
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;
  // The file stems from the first build. It would still be here if --force wrote the new library
  // over the old one instead of replacing it.
  EXPECT_FALSE(fs::exists(library / "versifikacija.txt"));
  EXPECT_EQ(entries(library).size(), 67u);
}

TEST(SwordBuild, WorldEnglishBibleBuildsALibraryInWhichEnglishWordsAreFound) {
  // The module comes from a system package, so the test is skipped, not failed, on a machine
  // without it.
  if (!debianModuleInstalled(kWebModule)) GTEST_SKIP() << "sword-text-web is not installed";
  const TempDir dir;
  const std::string library = (dir.path() / "Biblija").string();
  const ProcessResult build = runBiblija({"build", "--from-sword", kWebModule, "--output", library});
  EXPECT_EQ(build.status, 0) << build.err;
  EXPECT_EQ(build.out, "Built \"" + library + "\": 66 books, 1189 chapters, 31095 verses.\n");
  // The whole error output is compared, so a warning about a missing chapter or an empty book
  // would fail the test as well. The totals above and this list depend on the installed module's
  // text and change with it.
  EXPECT_EQ(build.err,
            "biblija build: warning: the module's books beyond the 66 of the catalogue are left out: Tob, Jdt, "
            "EsthGr, Wis, Sir, Bar, 1Macc, 2Macc, 1Esd, PrMan, AddPs, 3Macc, 2Esd, 4Macc\n");
  EXPECT_EQ(fileBytes(library + "/versifikacija.txt"), "NRSVA\n");

  const ProcessResult search = runBiblija({"search", "--library", library, "--must", "only born Son"});
  EXPECT_EQ(search.status, 0) << search.err;
  // The words searched for stand in one verse, which the output wraps over two lines with the
  // reference below. The book's name is Serbian even though the text is English, as it comes from
  // the catalogue and not from the module.
  EXPECT_TRUE(contains(search.out,
                       " For God so loved the world, that he gave his only born Son, that\n"
                       "whoever believes in him should not perish, but have eternal life.\n"
                       "                       Свето Јеванђеље по Јовану, глава 3, 16.\n"))
      << search.out;
}

TEST(SwordBuild, KingJamesVersionIsRefusedAtItsFirstLetterWindows1251CannotHold) {
  if (!debianModuleInstalled(kKjvModule)) GTEST_SKIP() << "sword-text-kjv is not installed";
  const TempDir dir;
  const ProcessResult result =
      runBiblija({"build", "--from-sword", kKjvModule, "--output", (dir.path() / "Biblija").string()});
  EXPECT_EQ(result.status, 1);
  // Matthew is book 40, so the whole Old Testament has been passed by the time the letter turns
  // up. The folder must be empty all the same, so no book may be written before the last one is
  // known to convert.
  EXPECT_EQ(result.err,
            "biblija build: SWORD module engKJV2006eb: Matt.22.21 (book 40, chapter 22, verse 21) holds 'æ' "
            "(U+00E6), a character Windows-1251 cannot hold\n");
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace biblija::testing

namespace biblija::testing {
namespace {

// Reads the environment at each call. SWORD_PATH has to be set by then, because a path cannot be
// made from a null pointer; the tests below build their SwordFixtureLibrary before they call this.
fs::path swordLibrary() { return std::getenv("SWORD_PATH"); }
fs::path dataFolder(const std::string& module) { return swordLibrary() / "modules/texts/rawtext" / module; }

TEST(SwordBuild, ADamagedModuleIsAnErrorAndWritesNothing) {
  const SwordFixtureLibrary sword;
  const std::vector<FixtureVerse> verses{{"Gen 1:1", "In the beginning.", ""}, {"Gen 1:2", "And the earth.", ""}};
  sword.addBible("Cut", "en", "Truncated", verses);
  // Only the data file is cut. The index still describes whole verses, and "In the beginning."
  // alone takes 17 bytes where 5 are left.
  fs::resize_file(dataFolder("Cut") / "ot", 5);
  sword.addBible("Absurd", "en", "Offsets past the data", verses);
  {
    // Opened for reading and writing without truncation, so that the other entries stay as they
    // were. The inner block closes the stream, and with it writes the bytes out, before the
    // command runs.
    std::fstream index(dataFolder("Absurd") / "ot.vss", std::ios::in | std::ios::out | std::ios::binary);
    index.seekp(6 * 5);  // the entry of a verse: start and size
    // Read as little-endian numbers, the start is 0xFFFFFFF0 and the size 0xFFFF. Their sum does
    // not fit in 32 bits and would wrap round to 0xFFEF, and as a signed number the start is -16,
    // so a bounds check has to cope with both.
    index.write("\xF0\xFF\xFF\xFF\xFF\xFF", 6);
  }
  for (const std::string module : {"Cut", "Absurd"}) {
    const TempDir dir;
    const ProcessResult result =
        runBiblija({"build", "--from-sword", module, "--output", (dir.path() / "Biblija").string()});
    EXPECT_EQ(result.status, 1) << module;
    EXPECT_TRUE(contains(result.err, "/ot.vss\" points past the end of \"ot\"")) << result.err;
    EXPECT_TRUE(contains(result.err, "the module is damaged")) << result.err;
    // Exactly one line: the build gives its own message and nothing from the SWORD library is
    // mixed in.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(fs::is_empty(dir.path())) << module;
  }
}

// SWORD reads a driver's name in any letter case, a commentary driver with a
// Bible's Type as a Bible, and compressed blocks of a chapter or a verse from
// files of their own: each is checked as a plain zText module is.
TEST(SwordBuild, EveryWayOfStoringCompressedVersesIsChecked) {
  struct Case {
    const char* name;
    // Decides how much text is compressed together, and with it the middle letter of the file
    // names: b, c or v.
    int blockType;
    // Takes the place of the ModDrv line in the conf file and may bring a further line with it, as
    // the commentary driver does with its Type.
    const char* driver;
    const char* blocksFile;
  };
  const Case cases[] = {{"LowerCase", BOOKBLOCKS, "ModDrv=ztext", "ot.bzs"},
                        {"Commentary", BOOKBLOCKS, "ModDrv=zCom\nType=Biblical Texts", "ot.bzs"},
                        {"Chapters", CHAPTERBLOCKS, "ModDrv=zText", "ot.czs"},
                        {"Verses", VERSEBLOCKS, "ModDrv=zText", "ot.vzs"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SwordFixtureLibrary sword;
    const fs::path data = sword.addCompressedBible(c.name, {{"Gen 1:1", "In the beginning.", ""}}, c.blockType);
    const fs::path conf = swordLibrary() / "mods.d" / (std::string(c.name) + ".conf");
    std::string text = fileBytes(conf.string());
    // 12 is the length of the text being replaced. Only the conf file changes, so the data on disk
    // is still what the zText writer made.
    text.replace(text.find("ModDrv=zText"), 12, c.driver);
    std::ofstream(conf, std::ios::binary | std::ios::trunc) << text;
    {
      std::fstream blocks(data / c.blocksFile, std::ios::in | std::ios::out | std::ios::binary);
      blocks.seekp(8);  // the uncompressed size of the first block
      // In little-endian order this is 0x7FFFFFFF, or 2147483647, the largest signed 32-bit
      // number.
      blocks.write("\xFF\xFF\xFF\x7F", 4);
    }
    const TempDir dir;
    // The limit is 1 GiB, half of what the block claims to unpack to. A build that reserved the
    // claimed size before checking it would run out of memory and not reach its message.
    const ProcessResult result = runBiblijaWithMemoryLimit(
        {"build", "--from-sword", c.name, "--output", (dir.path() / "Biblija").string()}, 1ul << 30);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err, std::string(c.blocksFile) + "\" points past")) << result.err;
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
}

TEST(SwordBuild, DataSwordCannotReadIsAnErrorNamingTheVerseAndWritesNothing) {
  const SwordFixtureLibrary sword;
  const fs::path data = sword.addCompressedBible(
      "Packed", {{"Gen 1:1", "In the beginning.", ""}, {"Exod 1:1", "These are the names.", ""}});
  const TempDir dir;
  const std::vector<std::string> build{"build", "--from-sword", "Packed", "--output", (dir.path() / "B").string()};
  ASSERT_EQ(runBiblija(build).status, 0);  // whole, it builds
  // The good library has to go, or the last check would find it and the second build would meet an
  // existing folder.
  fs::remove_all(dir.path() / "B");
  {
    // The sizes stay right, the compressed bytes of the first block do not.
    std::fstream blocks(data / "ot.bzz", std::ios::in | std::ios::out | std::ios::binary);
    blocks.write(std::string(8, '\xFF').data(), 8);
  }
  const ProcessResult result = runBiblija(build);
  EXPECT_EQ(result.status, 1);
  // The index files still agree with the data file's length, so a check of offsets and sizes finds
  // nothing. The damage shows only when the text is unpacked, which is why the message names the
  // verse being read.
  EXPECT_TRUE(result.err.starts_with("biblija build: the SWORD module 'Packed' cannot be read at Gen.1.1: "))
      << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(SwordBuild, AConfFileThatIsNoRegularFileIsSkipped) {
  for (const bool fifo : {true, false}) {
    const SwordFixtureLibrary sword;
    sword.addBible("Eng", "en", "A test Bible", {{"Gen 1:1", "In the beginning.", ""}});
    const fs::path conf = swordLibrary() / "mods.d/trap.conf";
    if (fifo)
      ASSERT_EQ(::mkfifo(conf.c_str(), 0600), 0);
    else
      fs::create_symlink("/dev/zero", conf);
    // SWORD would wait for the FIFO, or read /dev/zero until the limit stops it.
    const unsigned long limit = 1ul << 30;
    const ProcessResult listed = runBiblijaWithMemoryLimit({"build", "--list-sword"}, limit);
    EXPECT_EQ(listed.status, 0) << listed.err;
    // The trap is passed over without a word in the list, and the module beside it is still found.
    EXPECT_EQ(listed.out, "Eng  en  A test Bible\n");
    const TempDir dir;
    const ProcessResult built = runBiblijaWithMemoryLimit(
        {"build", "--from-sword", "Eng", "--output", (dir.path() / "Biblija").string()}, limit);
    EXPECT_EQ(built.status, 0) << built.err;
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "Biblija/01_1MO/011MO001.htm"));
  }
}

TEST(SwordBuild, BytesOfAModuleAreReportedAsTheyAreAndNeverReachTheTerminal) {
  const SwordFixtureLibrary sword;
  // The description carries the escape sequence that clears a terminal, and the verse a byte that
  // can never occur in UTF-8.
  sword.addBible("Bad", "en", "Stray \x1B[2J bytes", {{"Gen 1:1", "In the \xFC beginning.", ""}});
  const ProcessResult listed = runBiblija({"build", "--list-sword"});
  // The escape byte is printed as the four visible characters \x1B; the harmless rest of the
  // sequence stays as it is.
  EXPECT_EQ(listed.out, "Bad  en  Stray \\x1B[2J bytes\n");
  const TempDir dir;
  const ProcessResult built =
      runBiblija({"build", "--from-sword", "Bad", "--output", (dir.path() / "Biblija").string()});
  EXPECT_EQ(built.status, 1);
  // Bytes are counted from 1: "In the " fills the first seven, so the stray one is the eighth.
  EXPECT_EQ(built.err,
            "biblija build: SWORD module Bad: Gen.1.1 (book 1, chapter 1, verse 1) holds text that is not valid "
            "UTF-8 (byte 0xFC at byte 8 of the verse)\n");
}

}  // namespace
}  // namespace biblija::testing
