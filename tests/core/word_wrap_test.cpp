#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "search/word_wrap.h"

namespace biblija {
namespace {

using Lines = std::vector<std::string>;

Lines wrap(std::string_view text, int width) {
  Lines lines;
  wrapVerseText(text, width, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// The classic rule, pass by pass, as an oracle: its lines, and whether they
// reach the end of the text.
struct Classic {
  Lines lines;
  bool complete = false;
};
Classic classicWrap(const std::string& t, int w) {
  Classic out;
  const long length = long(t.size());
  long e = w, s = 1;
  for (long pass = 0; pass < length / w + 2; ++pass) {
    if (e < length) {
      while (e > 0 && t[e - 1] != ' ') --e;
      out.lines.push_back(e - 1 >= s ? t.substr(s - 1, e - s) : "");
    } else {
      out.complete = true;
      if (s <= length) out.lines.push_back(t.substr(s - 1));
    }
    s = e + 1;
    e += w - 5;
  }
  if (length == 0) out.complete = true;
  return out;
}

// Whether the lines are the text exactly, with at most one blank dropped at
// each break: every place where the text read so far may end is followed.
bool readsAsTheText(const Lines& lines, std::string_view text) {
  std::set<std::size_t> ends{0};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    std::set<std::size_t> next;
    for (std::size_t at : ends) {
      if (text.substr(at, lines[k].size()) == lines[k]) next.insert(at + lines[k].size());
      if (k > 0 && at < text.size() && text[at] == ' ' && text.substr(at + 1, lines[k].size()) == lines[k])
        next.insert(at + 1 + lines[k].size());
    }
    ends = std::move(next);
  }
  return ends.contains(text.size());
}

TEST(WordWrap, ShortTextStaysOnOneLine) {
  EXPECT_EQ(wrap(" Исус заплака.", 72), Lines{" Исус заплака."});
  EXPECT_EQ(wrap(std::string(" ") + std::string(71, 'x'), 72).size(), 1u);
  EXPECT_EQ(wrap("", 72), Lines{});
}

TEST(WordWrap, BreaksAtTheLastBlankThatFits) {
  // The first line holds up to W - 1 characters, the next ones up to W - 6,
  // the last up to W - 5.
  EXPECT_EQ(wrap(" aaa bbb ccc ddd", 10), (Lines{" aaa bbb", "ccc", "ddd"}));
  EXPECT_EQ(wrap(" aaaa bb cc dd ee ff", 10), (Lines{" aaaa bb", "cc", "dd", "ee ff"}));
  EXPECT_EQ(wrap(" aaaa bbbb ccccc", 11), (Lines{" aaaa bbbb", "ccccc"}));
}

TEST(WordWrap, BreaksAWordThatDoesNotFit) {
  // The classic rule stalls here and drops everything after the first blank.
  EXPECT_EQ(classicWrap(" abcdefghijklmnop", 10).complete, false);
  EXPECT_EQ(wrap(" abcdefghijklmnop", 10), (Lines{"", "abcd", "efgh", "ijkl", "mnop"}));
}

TEST(WordWrap, GoesOnWhereThePassesRunOut) {
  const std::string text = " a b c d e f g h i j k l m n o p q r s t";
  const Classic classic = classicWrap(text, 10);
  ASSERT_FALSE(classic.complete);
  const Lines lines = wrap(text, 10);
  ASSERT_GT(lines.size(), classic.lines.size());
  EXPECT_TRUE(std::equal(classic.lines.begin(), classic.lines.end(), lines.begin()));
  EXPECT_EQ(lines.back(), "s t");
}

TEST(WordWrap, NarrowWidthsKeepTheWholeText) {
  for (int width : {-1, 0, 1, 2, 5}) {
    EXPECT_EQ(wrap(" a long text", width), Lines{" a long text"}) << width;
    EXPECT_EQ(wrap("", width), Lines{}) << width;
  }
}

// On random texts: wherever the classic rule shows the whole text the lines
// are its lines; always, no character but the break blanks is lost or added,
// and no line is longer than the rule allows.
TEST(WordWrap, KeepsClassicLinesAndLosesNothing) {
  std::mt19937 random(1865);
  int classicIncomplete = 0;
  for (int round = 0; round < 20000; ++round) {
    const int width = 6 + int(random() % 70);
    std::string text = " ";
    const int words = int(random() % 40);
    for (int i = 0; i < words; ++i) {
      text += std::string(1 + random() % (random() % 8 == 0 ? 3 * width : 9), char('a' + random() % 26));
      text += random() % 12 == 0 ? "  " : " ";
    }
    if (random() % 2) text.pop_back();
    const Lines lines = wrap(text, width);
    const Classic classic = classicWrap(text, width);
    if (classic.complete)
      ASSERT_EQ(lines, classic.lines) << text << " / " << width;
    else
      ++classicIncomplete;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool last = i + 1 == lines.size();
      // A word broken for want of a blank takes at least one character.
      const int middle = std::max(width - 6, 1);
      const int limit = lines.size() == 1 ? width : i == 0 ? width - 1 : last ? width - 5 : middle;
      ASSERT_LE(lines[i].size(), std::size_t(limit)) << text << " / " << width << " / line " << i;
    }
    ASSERT_TRUE(readsAsTheText(lines, text)) << text << " / " << width;
  }
  EXPECT_GT(classicIncomplete, 0);  // the random texts do reach the mended cases
}

}  // namespace
}  // namespace biblija
