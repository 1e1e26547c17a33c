#pragma once
// What no affix rule of the dictionary links, written down by hand: the
// suppletive and irregular forms of a few words (човјек and људи, брат and
// браћа, бити and бјеше), the auxiliaries бити and хтјети, and the function
// words that are no form of a content word ("да" is not "дати").
#include <string>
#include <string_view>
#include <vector>

namespace biblija {

// A word (as the dictionary writes its entry) and forms of it that the
// dictionary does not make of it; Windows-1251, small letters.
struct LinkedForms {
  std::string word;
  std::vector<std::string> forms;
  bool auxiliary;  // бити and хтјети, whose forms serve as auxiliaries
};
const std::vector<LinkedForms>& linkedForms();

// Whether the dictionary's entry of this word (its stem) is an auxiliary.
bool isAuxiliaryWord(std::string_view stem);

// Whether a word form (small letters) is a function word, which belongs to
// no other word's forms.
bool isFunctionWord(std::string_view form);

// The table as text, so that kept data made with another table is made again.
std::string formsTableText();

}  // namespace biblija
