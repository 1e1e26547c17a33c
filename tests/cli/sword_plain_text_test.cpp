// Raw SWORD text made ready for plain rendering, and plain verse text.
#include <gtest/gtest.h>

#include <string>

#include "sword/sword_plain_text.h"

namespace biblija::sword {
namespace {

// "#" in the tables stands for the boundary mark.
std::string withMarks(std::string text) {
  // The search starts from the front again after each replacement, so it ends because the mark
  // itself holds no "#".
  for (std::size_t at; (at = text.find('#')) != std::string::npos;) text.replace(at, 1, kBoundaryMark);
  return text;
}

// A note goes with its content and leaves one mark; one never closed takes the rest of the text
// with it. Tag names count whole, so <notes> and <quote> stay, as does a "<q" without its ">".
TEST(SwordPlainText, NotesBecomeMarksQuotationAndTitleTagsGetThemOnBothSidesStrongsNumbersGo) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<w>God</w><note placement="foot"><reference>1:1 </reference>Elohim</note><w>created</w>)",
       "<w>God</w>#<w>created</w>"},
      {"only born<note type=\"x\"/>Son", "only born#Son"},
      {"Бог<RF>напомена<Rf>небо", "Бог#небо"},
      {R"(right.”</q><w>Then</w> <q who="Jesus">“Go)", R"(right.”#</q>#<w>Then</w> #<q who="Jesus">#“Go)"},
      {"<q sID=\"a\"/>word", "#<q sID=\"a\"/>#word"},
      {"end.<title>Heading</title>Next", "end.#<title>#Heading#</title>#Next"},
      {R"(<w lemma="strong:G1063" morph="robinson:CONJ">For</w> <w src="2"/>)", "<w>For</w> <w/>"},
      {"God<WH0430> created<WH1254><WTV>", "God created"},
      {R"(God<sync type="Strongs" value="H430" /> created)", "God created"},
      {"<notes>a</notes> <quote>b</quote> <WORD>", "<notes>a</notes> <quote>b</quote> <WORD>"},
      {"end<note>never closed", "end#"},
      {"a < b <q", "a < b <q"},
      {"", ""},
  };
  for (const auto& [raw, marked] : cases) EXPECT_EQ(prepareRawText(raw), withMarks(marked)) << raw;
}

TEST(SwordPlainText, MarksBecomeBlanksOnlyBetweenWords) {
  // A mark gives a blank in "born#Son" and "said,#“Let", but none before closing punctuation,
  // after an opening bracket, beside a dash or at either end. Runs of white space shrink to one
  // blank, and a control character counts as one. The literal with \x01 is split because the b
  // after it would be read as another hex digit.
  const std::pair<std::string, std::string> cases[] = {
      {"only born#Son", "only born Son"},
      {"Christ,#the son", "Christ, the son"},
      {"saying, ‘I am he#,’ and", "saying, ‘I am he,’ and"},
      {"Omega,#”says", "Omega,” says"},
      {"Christ#).", "Christ)."},
      {"said,#“Let", "said, “Let"},
      {"(#word", "(word"},
      {"word#—another", "word—another"},
      {"and# salt", "and salt"},
      {"##Word##", "Word"},
      {"Бог#небо и земљу.#", "Бог небо и земљу."},
      {"  Yahweh, how\nmany \t are\r\n they! ", "Yahweh, how many are they!"},
      {"a\x01" "b", "a b"},
      {"", ""},
  };
  // Just the input goes through withMarks, so a mark left in the result fails the comparison.
  for (const auto& [rendered, plain] : cases) EXPECT_EQ(plainVerseText(withMarks(rendered)), plain) << rendered;
}

}  // namespace
}  // namespace biblija::sword
