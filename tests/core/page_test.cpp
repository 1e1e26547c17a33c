/*
 * Checks the way from a page file to its verses: reading a file with a limit on size, splitting
 * the text into lines, choosing the lines that are searched, and taking verse number and verse
 * text out of a line. The steps are tested separately, but share one rule: the text ends at the
 * first NUL.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "library/library_error.h"
#include "library/page.h"
#include "temp_dir.h"

namespace biblija {
namespace {

// The returned views point into text and own nothing, so the caller's characters have to outlive
// them. String literals do.
std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> lines;
  splitLines(text, lines);
  return lines;
}

using Lines = std::vector<std::string_view>;

TEST(PageLines, BreaksAtEveryKindOfLineEnd) {
  EXPECT_EQ(split("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(split("a\r\n"), (Lines{"a"}));
  // The first "\r" ends "b" and the "\r\n" after it ends an empty line. A line end at the very end
  // of the text adds no further line.
  EXPECT_EQ(split("a\n\nb\r\r\n"), (Lines{"a", "", "b", ""}));
  EXPECT_EQ(split("\r\n"), (Lines{""}));
  EXPECT_EQ(split(""), Lines{});
  // The length 7 is given because a plain literal would stop at the NUL before the splitting ever
  // saw it.
  EXPECT_EQ(split(std::string_view("a\nb\0c\nd", 7)), (Lines{"a", "b"}));  // NUL ends the text
}

// The reason readFile gives for refusing file, or "" when it read it.
std::string refusal(const std::filesystem::path& file) {
  std::string buffer;
  try {
    readFile(file, buffer);
    return "";
  } catch (const LibraryError& error) {
    const std::string message = error.what();
    // The reason is what follows the last ": ", so a reason must not contain that pair itself,
    // though the path before it may.
    return message.substr(message.rfind(": ") + 2);
  }
}

TEST(PageFile, OnlyARegularFileOfBoundedTextIsRead) {
  namespace fs = std::filesystem;
  const testing::TempDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.htm").c_str(), 0600), 0);  // opening it must not wait for a writer
  // The link leads to a device that never ends, so the kind of file has to be judged after
  // following the link.
  fs::create_symlink("/dev/zero", dir.path() / "zero.htm");
  fs::create_directory(dir.path() / "folder.htm");
  // One byte over the limit is refused; the next test reads a file of exactly the limit.
  const fs::path tooLong = dir.write("long.htm", std::string(kMaxPageSize + 1, 'x'));
  const struct {
    fs::path file;
    std::string_view reason;
  } cases[] = {
      {dir.path() / "fifo.htm", "not a regular file"},
      {dir.path() / "zero.htm", "not a regular file"},
      {dir.path() / "folder.htm", "not a regular file"},
      {tooLong, "it holds more than 8 MiB"},
      {dir.path() / "missing.htm", "No such file or directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.file), c.reason) << c.file;
}

TEST(PageFile, TheTextEndsAtTheFirstNulHoweverLargeTheFile) {
  namespace fs = std::filesystem;
  const testing::TempDir dir;
  // A page of some lines, then a NUL and far more than a page may hold.
  const fs::path sparse = dir.write("sparse.htm", std::string("a\r\nb\r\n\0tail", 11));
  // The size is 3 GiB, too much for a 32-bit int, hence the cast before the shift. The added part
  // reads as NULs.
  fs::resize_file(sparse, std::uintmax_t(3) << 30);  // costs no disk
  const fs::path exact = dir.write("exact.htm", std::string(kMaxPageSize, 'x'));
  std::string buffer;
  EXPECT_EQ(readFile(sparse, buffer), "a\r\nb\r\n");
  // The buffer must stay near the page limit, which shows that reading stopped soon after the NUL.
  EXPECT_LT(buffer.size(), 2 * kMaxPageSize);
  EXPECT_EQ(readFile(exact, buffer).size(), kMaxPageSize);
  EXPECT_THROW(readWholeFile(sparse, buffer, kMaxPageSize), LibraryError);  // without the NUL rule: too large
}

TEST(PageLines, HeadAndFootAreNeverSearched) {
  EXPECT_EQ(searchedLines(24).end - searchedLines(24).first, 0u);
  EXPECT_EQ(searchedLines(25).first, 8u);
  EXPECT_EQ(searchedLines(25).end, 9u);
  EXPECT_EQ(searchedLines(40).end, 24u);
  EXPECT_EQ(searchedLines(0).end, 0u);
}

TEST(VerseLine, OnlyTheExactOpeningCounts) {
  EXPECT_TRUE(isVerseLine("<p><a "));
  EXPECT_TRUE(isVerseLine("<p><a name=1></a>1. x</p>"));
  EXPECT_FALSE(isVerseLine("<P><A name=1></a>"));
  EXPECT_FALSE(isVerseLine("<p><a\tname=1>"));
  EXPECT_FALSE(isVerseLine("<p><a"));
  EXPECT_FALSE(isVerseLine(" <p><a "));
}

TEST(VerseLine, FieldsOfTheWorkedExample) {
  const std::string_view line = "<p><a name=7></a>7. Text of the verse</p>";
  ASSERT_EQ(line.size(), 41u);
  // The opening up to "</a>" takes 17 characters, and the field is the three after it. The blank
  // belongs to both results: it ends the field "7. " and begins the text.
  EXPECT_EQ(verseField(line), "7. ");
  EXPECT_EQ(verseText(line), " Text of the verse");
}

// The field has at most three characters after "</a>", whatever they are, so "100" leaves no room
// for a blank. The text begins at the blank after the number, and without one it is empty.
TEST(VerseLine, FieldEdgeCases) {
  const struct {
    std::string_view line, field, text;
  } cases[] = {
      {"<p><a ", "<a ", ""},                                          // no "</a>"
      {"<p><a name=12></a>12", "12", ""},                             // field cut at line end, no blank
      {"<p><a name=100></a>100 Words<b>here</b></p>", "100", " Words"},  // first "<" at 18+ ends it
      {"<p><a name=5></a><x>5. a</p>", "<x>", ""},                    // "<" before the blank: empty
      {"<p><a name=12></a>12. no end", "12.", " no end"},             // no "<": runs to the end
      {"<p><a name=5></a>5. A &amp; B</p>", "5. ", " A &amp; B"},      // entities stay
  };
  for (const auto& c : cases) {
    EXPECT_EQ(verseField(c.line), c.field) << c.line;
    EXPECT_EQ(verseText(c.line), c.text) << c.line;
  }
}

}  // namespace
}  // namespace biblija
